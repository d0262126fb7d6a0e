// The arrow catalogue: per type a solid list, an open list (the chevron) and the base
// that closes the chevron; the outline style is the base followed by the open list.
// Offsets are from the arrow's centre (x, y); every call is in the one colour.
#include "draw/glyphs/arrows.h"

#include "draw/glyphs/glyph_ops.h"

namespace vesk {

namespace {

using namespace glyph;

// ---- VESK_ARROW_UP, VESK_ARROW_DOWN, VESK_ARROW_LEFT, VESK_ARROW_RIGHT -----------------------------------

constexpr std::array kUpSolid{P(m, 0, -2), B(m, -1, -1, 3, 1), B(m, -2, 0, 5, 1),
                              B(m, -3, 1, 7, 1), B(m, -4, 2, 9, 1)};
// Two-pixel arms step one column outward per row: the tip at y -3 covers x -1 and 0, and the arms
// at y 3 end at x -7 and x 6. The axis thus lies between x -1 and 0, not on x 0 as in the solid
// triangle.
constexpr std::array kUpOpen{
    B(m, -1, -3, 2, 1), B(m, -2, -2, 2, 1), B(m, 0, -2, 2, 1), B(m, -3, -1, 2, 1),
    B(m, 1, -1, 2, 1),  B(m, -4, 0, 2, 1),  B(m, 2, 0, 2, 1),  B(m, -5, 1, 2, 1),
    B(m, 3, 1, 2, 1),   B(m, -6, 2, 2, 1),  B(m, 4, 2, 2, 1),  B(m, -7, 3, 2, 1),
    B(m, 5, 3, 2, 1)};
// Overlaps the arms by a pixel on each side: at y 2 it fills x -5 to 4 between arms at -6 to -5
// and 4 to 5, so the row has no gap.
constexpr std::array kUpBase{B(m, -5, 2, 10, 1), B(m, -6, 3, 12, 1)};

// kUpSolid with each y negated. That is enough because the boxes are one pixel high; a taller box
// would also have to move up by its height minus one.
constexpr std::array kDownSolid{P(m, 0, 2), B(m, -1, 1, 3, 1), B(m, -2, 0, 5, 1),
                                B(m, -3, -1, 7, 1), B(m, -4, -2, 9, 1)};
constexpr std::array kDownOpen{
    B(m, -1, 3, 2, 1), B(m, -2, 2, 2, 1),  B(m, 0, 2, 2, 1),  B(m, -3, 1, 2, 1),
    B(m, 1, 1, 2, 1),  B(m, -4, 0, 2, 1),  B(m, 2, 0, 2, 1),  B(m, -5, -1, 2, 1),
    B(m, 3, -1, 2, 1), B(m, -6, -2, 2, 1), B(m, 4, -2, 2, 1), B(m, -7, -3, 2, 1),
    B(m, 5, -3, 2, 1)};
constexpr std::array kDownBase{B(m, -5, -2, 10, 1), B(m, -6, -3, 12, 1)};

// The up triangle with x and y exchanged: columns of 1, 3, 5, 7 and 9 pixels from the tip at x -2
// to x 2.
constexpr std::array kLeftSolid{P(m, -2, 0), B(m, -1, -1, 1, 3), B(m, 0, -2, 1, 5),
                                B(m, 1, -3, 1, 7), B(m, 2, -4, 1, 9)};
// Each arm is two parallel diagonals one pixel apart, drawn from the open end to the tip. Both
// spans are 5, which keeps the lines at 45 degrees; moving one end alone would change the slope.
constexpr std::array kLeftOpen{L(m, 2, -6, -3, -1), L(m, 2, -5, -3, 0), L(m, 2, 4, -3, -1),
                               L(m, 2, 5, -3, 0)};
// The second line stands at x 3, one column beyond the ends of the arms, and is one pixel longer
// at each end than the first.
constexpr std::array kLeftBase{L(m, 2, -6, 2, 5), L(m, 3, -7, 3, 6)};

constexpr std::array kRightSolid{P(m, 2, 0), B(m, 1, -1, 1, 3), B(m, 0, -2, 1, 5),
                                 B(m, -1, -3, 1, 7), B(m, -2, -4, 1, 9)};
constexpr std::array kRightOpen{L(m, -2, -6, 3, -1), L(m, -2, -5, 3, 0), L(m, -2, 4, 3, -1),
                                L(m, -2, 5, 3, 0)};
constexpr std::array kRightBase{L(m, -2, -6, -2, 5), L(m, -3, -7, -3, 6)};

// ---- The narrow arrows ---------------------------------------------------------------

constexpr std::array kUpNarrowSolid{B(m, 0, -2, 1, 2), B(m, -1, 0, 3, 2), B(m, -2, 2, 5, 2)};
// The arms move out one column for every two rows, so this arrow is steeper than the wide one: y
// -3 and -2 share x 0, y -1 and 0 use x -1 and 1. Row 3 is left to the base.
constexpr std::array kUpNarrowOpen{P(m, 0, -3),  P(m, 0, -2), P(m, -1, -1), P(m, 1, -1),
                                   P(m, -1, 0),  P(m, 1, 0),  P(m, -2, 1),  P(m, 2, 1),
                                   P(m, -2, 2),  P(m, 2, 2)};
constexpr std::array kUpNarrowBase{L(m, -2, 3, 2, 3)};

// Not kUpNarrowSolid with y negated: a box's y is its top edge and these boxes are two rows high.
// The one at y 2 covers rows 2 and 3, so both solid arrows fill rows -2 to 3.
constexpr std::array kDownNarrowSolid{B(m, 0, 2, 1, 2), B(m, -1, 0, 3, 2), B(m, -2, -2, 5, 2)};
// kUpNarrowOpen with each y negated, listed from the top row down, so the tip comes last.
constexpr std::array kDownNarrowOpen{P(m, -2, -2), P(m, 2, -2), P(m, -2, -1), P(m, 2, -1),
                                     P(m, -1, 0),  P(m, 1, 0),  P(m, -1, 1),  P(m, 1, 1),
                                     P(m, 0, 2),   P(m, 0, 3)};
constexpr std::array kDownNarrowBase{L(m, -2, -3, 2, -3)};

constexpr std::array kLeftNarrowSolid{B(m, -2, 0, 2, 1), B(m, 0, -1, 2, 3), B(m, 2, -2, 2, 5)};
constexpr std::array kLeftNarrowOpen{P(m, -3, 0), P(m, -2, 0), P(m, -1, -1), P(m, -1, 1),
                                     P(m, 0, -1), P(m, 0, 1),  P(m, 1, -2),  P(m, 1, 2),
                                     P(m, 2, -2), P(m, 2, 2)};
constexpr std::array kLeftNarrowBase{L(m, 3, -2, 3, 2)};

// The left arrow turned round within the same columns, x -2 to 3: the two-column tip starts at x
// 2, and the five-pixel columns are -2 and -1.
constexpr std::array kRightNarrowSolid{B(m, 2, 0, 2, 1), B(m, 0, -1, 2, 3), B(m, -2, -2, 2, 5)};
constexpr std::array kRightNarrowOpen{P(m, -2, -2), P(m, -2, 2), P(m, -1, -2), P(m, -1, 2),
                                      P(m, 0, -1),  P(m, 0, 1),  P(m, 1, -1),  P(m, 1, 1),
                                      P(m, 2, 0),   P(m, 3, 0)};
constexpr std::array kRightNarrowBase{L(m, -3, -2, -3, 2)};

// ---- Double arrows: two triangles, tip first in each -----------------------------------

constexpr std::array kDoubleUpSolid{
    B(m, -1, -4, 2, 1), B(m, -2, -3, 4, 1), B(m, -3, -2, 6, 1), B(m, -4, -1, 8, 1),
    B(m, -1, 1, 2, 1),  B(m, -2, 2, 4, 1),  B(m, -3, 3, 6, 1),  B(m, -4, 4, 8, 1)};
// Each chevron traces the edge of its solid triangle: at y -1 the arms cover x -4 to -3 and 2 to
// 3, the two ends of the solid row of eight. Row 0 stays empty between the chevrons.
constexpr std::array kDoubleUpOpen{
    B(m, -1, -4, 2, 1), B(m, -2, -3, 2, 1), B(m, 0, -3, 2, 1), B(m, -3, -2, 2, 1),
    B(m, 1, -2, 2, 1),  B(m, -4, -1, 2, 1), B(m, 2, -1, 2, 1), B(m, -1, 1, 2, 1),
    B(m, -2, 2, 2, 1),  B(m, 0, 2, 2, 1),   B(m, -3, 3, 2, 1), B(m, 1, 3, 2, 1),
    B(m, -4, 4, 2, 1),  B(m, 2, 4, 2, 1)};
// Five pixels from x -2 fill the four-pixel gap between the arms and overlap the right arm at x 2,
// closing the row to the solid's width of eight.
constexpr std::array kDoubleUpBase{B(m, -2, 4, 5, 1), B(m, -2, -1, 5, 1)};

constexpr std::array kDoubleDownSolid{
    B(m, -1, -1, 2, 1), B(m, -2, -2, 4, 1), B(m, -3, -3, 6, 1), B(m, -4, -4, 8, 1),
    B(m, -1, 4, 2, 1),  B(m, -2, 3, 4, 1),  B(m, -3, 2, 6, 1),  B(m, -4, 1, 8, 1)};
constexpr std::array kDoubleDownOpen{
    B(m, -1, -1, 2, 1), B(m, -2, -2, 2, 1), B(m, 0, -2, 2, 1), B(m, -3, -3, 2, 1),
    B(m, 1, -3, 2, 1),  B(m, -4, -4, 2, 1), B(m, 2, -4, 2, 1), B(m, -1, 4, 2, 1),
    B(m, -2, 3, 2, 1),  B(m, 0, 3, 2, 1),   B(m, -3, 2, 2, 1), B(m, 1, 2, 2, 1),
    B(m, -4, 1, 2, 1),  B(m, 2, 1, 2, 1)};
// Lies on the wide rows, y -4 and y 1, since the tips are at y -1 and y 4.
constexpr std::array kDoubleDownBase{B(m, -2, -4, 5, 1), B(m, -2, 1, 5, 1)};

// The right-hand triangle comes first. Heights are odd, 1 to 9 around y 0, unlike the even widths
// of the vertical doubles, and column 0 stays empty.
constexpr std::array kDoubleLeftSolid{
    P(m, 1, 0),         B(m, 2, -1, 1, 3),  B(m, 3, -2, 1, 5),  B(m, 4, -3, 1, 7),
    B(m, 5, -4, 1, 9),  P(m, -5, 0),        B(m, -4, -1, 1, 3), B(m, -3, -2, 1, 5),
    B(m, -2, -3, 1, 7), B(m, -1, -4, 1, 9)};
constexpr std::array kDoubleLeftOpen{
    P(m, -5, 0),  P(m, -4, -1), P(m, -4, 0),  P(m, -4, 1),  P(m, -3, -2), P(m, -3, -1),
    P(m, -3, 1),  P(m, -3, 2),  P(m, -2, -3), P(m, -2, -2), P(m, -2, 2),  P(m, -2, 3),
    P(m, -1, -4), P(m, -1, -3), P(m, -1, 3),  P(m, -1, 4),  P(m, 1, 0),   P(m, 2, -1),
    P(m, 2, 0),   P(m, 2, 1),   P(m, 3, -2),  P(m, 3, -1),  P(m, 3, 1),   P(m, 3, 2),
    P(m, 4, -3),  P(m, 4, -2),  P(m, 4, 2),   P(m, 4, 3),   P(m, 5, -4),  P(m, 5, -3),
    P(m, 5, 3),   P(m, 5, 4)};
// Height 8 from y -4 stops at y 3; the chevron's own pixel at y 4 completes the column of nine.
// The base therefore relies on being joined with the open list.
constexpr std::array kDoubleLeftBase{B(m, 5, -4, 1, 8), B(m, -1, -4, 1, 8)};

constexpr std::array kDoubleRightSolid{
    P(m, -1, 0),        B(m, -2, -1, 1, 3), B(m, -3, -2, 1, 5), B(m, -4, -3, 1, 7),
    B(m, -5, -4, 1, 9), P(m, 5, 0),         B(m, 4, -1, 1, 3),  B(m, 3, -2, 1, 5),
    B(m, 2, -3, 1, 7),  B(m, 1, -4, 1, 9)};
// Listed column by column from left to right, so each chevron starts at its wide column and ends
// at its tip.
constexpr std::array kDoubleRightOpen{
    P(m, -5, -4), P(m, -5, -3), P(m, -5, 3),  P(m, -5, 4),  P(m, -4, -3), P(m, -4, -2),
    P(m, -4, 2),  P(m, -4, 3),  P(m, -3, -2), P(m, -3, -1), P(m, -3, 1),  P(m, -3, 2),
    P(m, -2, -1), P(m, -2, 0),  P(m, -2, 1),  P(m, -1, 0),  P(m, 1, -4),  P(m, 1, -3),
    P(m, 1, 3),   P(m, 1, 4),   P(m, 2, -3),  P(m, 2, -2),  P(m, 2, 2),   P(m, 2, 3),
    P(m, 3, -2),  P(m, 3, -1),  P(m, 3, 1),   P(m, 3, 2),   P(m, 4, -1),  P(m, 4, 0),
    P(m, 4, 1),   P(m, 5, 0)};
constexpr std::array kDoubleRightBase{B(m, -5, -4, 1, 8), B(m, 1, -4, 1, 8)};

// ---- Pairs: the solid vertical pairs point the other way from their chevrons -----------

constexpr std::array kPairVerticalASolid{
    B(m, -1, -1, 2, 1), B(m, -2, -2, 4, 1), B(m, -3, -3, 6, 1), B(m, -4, -4, 8, 1),
    B(m, -1, 1, 2, 1),  B(m, -2, 2, 4, 1),  B(m, -3, 3, 6, 1),  B(m, -4, 4, 8, 1)};
// Tips at y -4 and y 4 point apart, while the solid triangles have theirs at y -1 and y 1. This
// list traces the edge of kPairVerticalBSolid, not of the solid in its own pair.
constexpr std::array kPairVerticalAOpen{
    B(m, -1, -4, 2, 1), B(m, -2, -3, 2, 1), B(m, 0, -3, 2, 1), B(m, -3, -2, 2, 1),
    B(m, 1, -2, 2, 1),  B(m, -4, -1, 2, 1), B(m, 2, -1, 2, 1), B(m, -1, 4, 2, 1),
    B(m, -2, 3, 2, 1),  B(m, 0, 3, 2, 1),   B(m, -3, 2, 2, 1), B(m, 1, 2, 2, 1),
    B(m, -4, 1, 2, 1),  B(m, 2, 1, 2, 1)};
// Closes the wide rows of the chevrons, y -1 and y 1, so the outline style points apart too,
// unlike the solid style.
constexpr std::array kPairVerticalABase{B(m, -2, -1, 5, 1), B(m, -2, 1, 5, 1)};

constexpr std::array kPairVerticalBSolid{
    B(m, -1, -4, 2, 1), B(m, -2, -3, 4, 1), B(m, -3, -2, 6, 1), B(m, -4, -1, 8, 1),
    B(m, -1, 4, 2, 1),  B(m, -2, 3, 4, 1),  B(m, -3, 2, 6, 1),  B(m, -4, 1, 8, 1)};
// The reverse of pair A: the tips face each other at y -1 and y 1, along the edge of
// kPairVerticalASolid.
constexpr std::array kPairVerticalBOpen{
    B(m, -1, -1, 2, 1), B(m, -2, -2, 2, 1), B(m, 0, -2, 2, 1), B(m, -3, -3, 2, 1),
    B(m, 1, -3, 2, 1),  B(m, -4, -4, 2, 1), B(m, 2, -4, 2, 1), B(m, -1, 1, 2, 1),
    B(m, -2, 2, 2, 1),  B(m, 0, 2, 2, 1),   B(m, -3, 3, 2, 1), B(m, 1, 3, 2, 1),
    B(m, -4, 4, 2, 1),  B(m, 2, 4, 2, 1)};
constexpr std::array kPairVerticalBBase{B(m, -2, -4, 5, 1), B(m, -2, 4, 5, 1)};

// Even heights, 2 to 8, put the axis between y -1 and y 0; the columns span x -4 to 4 with 0
// empty.
constexpr std::array kPairHorizontalOutSolid{
    B(m, -4, -1, 1, 2), B(m, -3, -2, 1, 4), B(m, -2, -3, 1, 6), B(m, -1, -4, 1, 8),
    B(m, 4, -1, 1, 2),  B(m, 3, -2, 1, 4),  B(m, 2, -3, 1, 6),  B(m, 1, -4, 1, 8)};
// Centred on y 0 with a single tip pixel, so it reaches x -5 and 5, one column beyond the solid on
// each side.
constexpr std::array kPairHorizontalOutOpen{
    P(m, -5, 0),  P(m, -4, -1), P(m, -4, 0),  P(m, -4, 1),  P(m, -3, -2), P(m, -3, -1),
    P(m, -3, 1),  P(m, -3, 2),  P(m, -2, -3), P(m, -2, -2), P(m, -2, 2),  P(m, -2, 3),
    P(m, -1, -4), P(m, -1, -3), P(m, -1, 3),  P(m, -1, 4),  P(m, 5, 0),   P(m, 4, -1),
    P(m, 4, 0),   P(m, 4, 1),   P(m, 3, -2),  P(m, 3, -1),  P(m, 3, 1),   P(m, 3, 2),
    P(m, 2, -3),  P(m, 2, -2),  P(m, 2, 2),   P(m, 2, 3),   P(m, 1, -4),  P(m, 1, -3),
    P(m, 1, 3),   P(m, 1, 4)};
constexpr std::array kPairHorizontalOutBase{B(m, -1, -4, 1, 8), B(m, 1, -4, 1, 8)};

constexpr std::array kPairHorizontalInSolid{
    B(m, -1, -1, 1, 2), B(m, -2, -2, 1, 4), B(m, -3, -3, 1, 6), B(m, -4, -4, 1, 8),
    B(m, 1, -1, 1, 2),  B(m, 2, -2, 1, 4),  B(m, 3, -3, 1, 6),  B(m, 4, -4, 1, 8)};
// The tips share x -1 and 1 with the solid, but the wide columns lie at x -5 and 5, one further
// out than the solid's.
constexpr std::array kPairHorizontalInOpen{
    P(m, -1, 0),  P(m, -2, -1), P(m, -2, 0),  P(m, -2, 1),  P(m, -3, -2), P(m, -3, -1),
    P(m, -3, 1),  P(m, -3, 2),  P(m, -4, -3), P(m, -4, -2), P(m, -4, 2),  P(m, -4, 3),
    P(m, -5, -4), P(m, -5, -3), P(m, -5, 3),  P(m, -5, 4),  P(m, 1, 0),   P(m, 2, -1),
    P(m, 2, 0),   P(m, 2, 1),   P(m, 3, -2),  P(m, 3, -1),  P(m, 3, 1),   P(m, 3, 2),
    P(m, 4, -3),  P(m, 4, -2),  P(m, 4, 2),   P(m, 4, 3),   P(m, 5, -4),  P(m, 5, -3),
    P(m, 5, 3),   P(m, 5, 4)};
constexpr std::array kPairHorizontalInBase{B(m, -5, -4, 1, 8), B(m, 5, -4, 1, 8)};

// ---- VESK_ARROW_DROP_DOWN: one picture for every style ---------------------------------------

constexpr std::array kDropDown{P(m, 0, 2), B(m, -1, 1, 3, 1), B(m, -2, 0, 5, 1),
                               B(m, -3, -1, 7, 1)};

// ---- Dispatch ------------------------------------------------------------------------

// Outline: the base first, then exactly the open style's calls.
constexpr auto kUpOutline = join(kUpBase, kUpOpen);
// The joined lists must be constexpr objects of static storage, because paint takes them by
// reference as template arguments and reads each Op at compile time. Their sizes follow from the
// two parts, so a longer list needs no change here.
constexpr auto kDownOutline = join(kDownBase, kDownOpen);
constexpr auto kLeftOutline = join(kLeftBase, kLeftOpen);
constexpr auto kRightOutline = join(kRightBase, kRightOpen);
constexpr auto kUpNarrowOutline = join(kUpNarrowBase, kUpNarrowOpen);
constexpr auto kDownNarrowOutline = join(kDownNarrowBase, kDownNarrowOpen);
constexpr auto kLeftNarrowOutline = join(kLeftNarrowBase, kLeftNarrowOpen);
constexpr auto kRightNarrowOutline = join(kRightNarrowBase, kRightNarrowOpen);
constexpr auto kDoubleUpOutline = join(kDoubleUpBase, kDoubleUpOpen);
constexpr auto kDoubleDownOutline = join(kDoubleDownBase, kDoubleDownOpen);
constexpr auto kDoubleLeftOutline = join(kDoubleLeftBase, kDoubleLeftOpen);
constexpr auto kDoubleRightOutline = join(kDoubleRightBase, kDoubleRightOpen);
constexpr auto kPairVerticalAOutline = join(kPairVerticalABase, kPairVerticalAOpen);
constexpr auto kPairHorizontalOutOutline = join(kPairHorizontalOutBase, kPairHorizontalOutOpen);
constexpr auto kPairVerticalBOutline = join(kPairVerticalBBase, kPairVerticalBOpen);
constexpr auto kPairHorizontalInOutline = join(kPairHorizontalInBase, kPairHorizontalInOpen);

// kArrows fills these by position and the three share one pointer type, so swapping two in a row
// would compile and draw the wrong style.
struct Styles {
    Painter solid, outline, open;  // VESK_ARROW_STYLE_SOLID, _OUTLINE, _OPEN
};

// The row number is the arrow type, so a new row in the middle would shift the types after it. The
// pairs alternate vertical and horizontal here, unlike the order of their lists above.
constexpr Styles kArrows[] = {
    {paint<kUpSolid>, paint<kUpOutline>, paint<kUpOpen>},
    {paint<kDownSolid>, paint<kDownOutline>, paint<kDownOpen>},
    {paint<kLeftSolid>, paint<kLeftOutline>, paint<kLeftOpen>},
    {paint<kRightSolid>, paint<kRightOutline>, paint<kRightOpen>},
    {paint<kUpNarrowSolid>, paint<kUpNarrowOutline>, paint<kUpNarrowOpen>},
    {paint<kDownNarrowSolid>, paint<kDownNarrowOutline>, paint<kDownNarrowOpen>},
    {paint<kLeftNarrowSolid>, paint<kLeftNarrowOutline>, paint<kLeftNarrowOpen>},
    {paint<kRightNarrowSolid>, paint<kRightNarrowOutline>, paint<kRightNarrowOpen>},
    {paint<kDoubleUpSolid>, paint<kDoubleUpOutline>, paint<kDoubleUpOpen>},
    {paint<kDoubleDownSolid>, paint<kDoubleDownOutline>, paint<kDoubleDownOpen>},
    {paint<kDoubleLeftSolid>, paint<kDoubleLeftOutline>, paint<kDoubleLeftOpen>},
    {paint<kDoubleRightSolid>, paint<kDoubleRightOutline>, paint<kDoubleRightOpen>},
    {paint<kPairVerticalASolid>, paint<kPairVerticalAOutline>, paint<kPairVerticalAOpen>},
    {paint<kPairHorizontalOutSolid>, paint<kPairHorizontalOutOutline>, paint<kPairHorizontalOutOpen>},
    {paint<kPairVerticalBSolid>, paint<kPairVerticalBOutline>, paint<kPairVerticalBOpen>},
    {paint<kPairHorizontalInSolid>, paint<kPairHorizontalInOutline>, paint<kPairHorizontalInOpen>},
};
// Guards the number of rows, not their order: a missing row stops the build, two swapped rows do
// not.
static_assert(std::size(kArrows) == VESK_ARROW_PAIR_HORIZONTAL_IN + 1);

}  // namespace

void drawArrow(const DrawTarget &target, int x, int y, int type, int style, int colour) {
    // One upper bound then rejects both ends: with a 32-bit int, -1 becomes 4294967295, far past
    // the table.
    const unsigned glyph = static_cast<unsigned>(type);  // negative types are huge
    // Tested before the table because this type lies beyond its sixteen rows. The style is not
    // looked at, so even an unknown one draws the glyph.
    if (glyph == VESK_ARROW_DROP_DOWN) {
        paint<kDropDown>(target, x, y, colour, colour);
    } else if (glyph < std::size(kArrows)) {
        const Styles &styles = kArrows[glyph];
        switch (style) {
            // A Painter takes a main and a second colour. The arrow lists use only the main ink,
            // so the repeated argument merely completes the signature.
            case VESK_ARROW_STYLE_SOLID: styles.solid(target, x, y, colour, colour); break;
            case VESK_ARROW_STYLE_OUTLINE: styles.outline(target, x, y, colour, colour); break;
            case VESK_ARROW_STYLE_OPEN: styles.open(target, x, y, colour, colour); break;
            // An unknown style ends here without a host call, just as type 16 and types above 17
            // match neither branch.
            default: break;
        }
    }
}

}  // namespace vesk
