// The icon catalogue, one call list per type in catalogue order. Offsets are from (x, y):
// the top-left corner of the icon's 14 by 14 cell, or the centre of VESK_ICON_PLUS and of the
// two grips. m is the main colour, s the second colour.
#include "draw/glyphs/icons.h"

#include "draw/glyphs/glyph_ops.h"

namespace vesk {

namespace {

using namespace glyph;

// The length is deduced from the list, so a call can be added or dropped without changing a count.
// The deduction compiles only while the entries all have one type.
constexpr std::array kMovieCamera{
    L(m, 4, 2, 6, 2),  L(m, 8, 2, 10, 2), L(m, 3, 3, 3, 5),  L(m, 11, 3, 11, 5),
    B(s, 4, 3, 3, 3),  B(s, 8, 3, 3, 3),  P(m, 7, 3),        L(s, 7, 4, 7, 5),
    B(m, 4, 6, 7, 1),  B(m, 4, 10, 7, 1), B(m, 4, 6, 1, 5),  B(m, 10, 6, 1, 5),
    B(s, 5, 7, 5, 3),  B(m, 11, 8, 2, 1), B(m, 13, 7, 1, 3)};

constexpr std::array kBone{
    P(m, 5, 2),       P(m, 4, 3),       P(m, 3, 4),  B(m, 6, 3, 1, 2), B(m, 4, 5, 2, 1),
    P(m, 7, 5),       P(m, 6, 6),       P(m, 8, 6),  P(m, 7, 7),       B(m, 9, 7, 2, 1),
    B(m, 8, 8, 1, 2), P(m, 9, 10),      P(m, 10, 9), P(m, 11, 8),      P(s, 5, 3),
    B(s, 4, 4, 2, 1), P(s, 6, 5),       P(s, 7, 6),  P(s, 8, 7),       B(s, 9, 8, 2, 1),
    P(s, 9, 9)};

constexpr std::array kCube{
    B(m, 5, 2, 7, 1), P(m, 4, 3),       P(m, 10, 3),      B(m, 4, 4, 5, 1),
    B(m, 3, 4, 1, 7), B(m, 4, 10, 5, 1), B(m, 9, 4, 1, 7), B(m, 11, 3, 1, 7),
    P(m, 10, 9),      B(s, 5, 3, 5, 1), B(s, 10, 4, 1, 5), B(s, 4, 5, 5, 5)};

constexpr std::array kSpotlight{
    P(m, 11, 2),      P(m, 10, 3),      B(m, 4, 4, 5, 1), B(m, 3, 4, 1, 5), B(m, 9, 4, 1, 5),
    B(m, 4, 8, 5, 1), B(s, 4, 5, 5, 3), P(m, 10, 9),      P(m, 11, 10)};

constexpr std::array kCheck{
    P(m, 11, 3),      B(m, 10, 4, 2, 1), B(m, 9, 5, 2, 1), B(m, 2, 6, 2, 1), B(m, 8, 6, 2, 1),
    B(m, 7, 7, 2, 1), B(m, 2, 7, 3, 1),  B(m, 3, 8, 5, 1), B(m, 4, 9, 3, 1), P(m, 5, 10)};

constexpr std::array kDot{B(m, 5, 4, 3, 1), B(m, 4, 5, 5, 3), B(m, 5, 8, 3, 1)};

constexpr std::array kSquare{F(3, 2, 9, 9)};

// A staggered lattice of 13 points: rows two apart from y 2 to 10, with x at 3, 7, 11 in one row
// and 5, 9 in the next, so 3 + 2 + 3 + 2 + 3.
constexpr std::array kDotLattice{
    P(m, 3, 2), P(m, 7, 2),  P(m, 11, 2), P(m, 5, 4),  P(m, 9, 4),  P(m, 3, 6),  P(m, 7, 6),
    P(m, 11, 6), P(m, 5, 8), P(m, 9, 8),  P(m, 3, 10), P(m, 7, 10), P(m, 11, 10)};

// The eight arms meet at (6, 6). The diagonals are single points and leave that pixel out, because
// the upright and the level line already cover it.
constexpr std::array kStarSquare{
    F(2, 2, 9, 9), L(m, 6, 3, 6, 9), L(m, 3, 6, 9, 6), P(m, 3, 3), P(m, 4, 4),
    P(m, 5, 5),    P(m, 7, 5),       P(m, 8, 4),       P(m, 9, 3), P(m, 5, 7),
    P(m, 4, 8),    P(m, 3, 9),       P(m, 9, 9),       P(m, 8, 8), P(m, 7, 7)};

constexpr std::array kCrossSquare{F(2, 2, 9, 9), L(m, 6, 3, 6, 9), L(m, 3, 6, 10, 6)};

constexpr std::array kSolidSquare{B(m, 2, 2, 9, 9)};

// The letter comes last: it paints over the square.
constexpr std::array kTSquare{B(m, 3, 2, 9, 9), B(s, 5, 4, 5, 1), B(s, 7, 4, 1, 5)};

constexpr std::array kPadlock{B(m, 5, 2, 3, 1), B(m, 4, 3, 1, 3), B(m, 8, 3, 1, 3),
                              B(m, 3, 6, 7, 5)};

constexpr std::array kSwirl{
    B(m, 1, 4, 2, 1), B(m, 3, 3, 6, 1), B(m, 9, 4, 2, 1), P(m, 11, 5),      P(m, 1, 7),
    B(m, 2, 6, 2, 1), B(m, 4, 5, 1, 4), B(m, 5, 5, 3, 1), B(m, 6, 6, 4, 1), B(m, 6, 7, 2, 1),
    B(m, 5, 8, 3, 1), B(m, 5, 9, 2, 1), B(m, 9, 7, 2, 1), P(m, 10, 8),      P(m, 9, 9),
    B(m, 3, 10, 6, 1), P(m, 2, 9)};

// Both bars run from -2 to 2 and cross on (x, y) itself, which gives the 5 by 5 entry in kSizes.
constexpr std::array kPlus{B(m, -2, 0, 5, 1), B(m, 0, -2, 1, 5)};

// Four ridges at offsets -8, -3, 2 and 7 across the grip, each a main-colour line 11
// pixels long and a second-colour line one pixel further on.
constexpr int kRidges[] = {-8, -3, 2, 7};

// Builds a grip's calls at compile time. Ridge i fills slots 2 * i and 2 * i + 1, so four ridges
// fill the eight slots exactly; the array size and the loop bound must change together with
// kRidges. For i = 1 and a horizontal grip, slot 2 runs from (-5, -3) to (5, -3) and slot 3 from
// (-5, -2) to (5, -2). The vertical grip swaps x and y.
constexpr std::array<Op, 8> gripRidges(bool horizontal) {
    std::array<Op, 8> ops{};
    for (int i = 0; i < 4; ++i) {
        const int r = kRidges[i];
        ops[2 * i] = horizontal ? L(m, -5, r, 5, r) : L(m, r, -5, r, 5);
        ops[2 * i + 1] = horizontal ? L(s, -5, r + 1, 5, r + 1) : L(s, r + 1, -5, r + 1, 5);
    }
    return ops;
}
constexpr auto kGripHorizontal = gripRidges(true);
constexpr auto kGripVertical = gripRidges(false);

constexpr std::array kTwoFrames{F(3, 2, 4, 4), F(6, 5, 4, 4)};

constexpr std::array kTwoBlocks{B(m, 3, 2, 4, 4), B(m, 6, 5, 4, 4)};

// The position in this table is the icon type: drawIcon indexes it directly, so entry 14 has to be
// the plus and entries 15 and 16 the grips. A new icon goes in at the place of its VESK_ICON_*
// number.
constexpr Painter kIcons[] = {
    paint<kMovieCamera>, paint<kBone>,         paint<kCube>,          paint<kSpotlight>,
    paint<kCheck>,       paint<kDot>,          paint<kSquare>,        paint<kDotLattice>,
    paint<kStarSquare>,  paint<kCrossSquare>,  paint<kSolidSquare>,   paint<kTSquare>,
    paint<kPadlock>,     paint<kSwirl>,        paint<kPlus>,          paint<kGripHorizontal>,
    paint<kGripVertical>, paint<kTwoFrames>,   paint<kTwoBlocks>};
// Holds the table to 18 + 1 = 19 entries. It compares the count alone: two entries in swapped
// places would still compile and draw each other's icon.
static_assert(std::size(kIcons) == VESK_ICON_TWO_BLOCKS + 1);

struct Size {
    int width, height;
};

// Nominal sizes: the 14 by 14 cell, or the extent of a centred icon.
constexpr Size kCell{14, 14};
// Runs parallel to kIcons: fourteen cells for types 0 to 13, then the plus, the horizontal grip,
// the vertical grip, and two more cells.
constexpr Size kSizes[] = {kCell, kCell, kCell, kCell, kCell,   kCell,    kCell,
                           kCell, kCell, kCell, kCell, kCell,   kCell,    kCell,
                           {5, 5}, {10, 21}, {21, 10}, kCell, kCell};
// inCatalogue measures kIcons only, yet iconWidth and iconHeight read kSizes after it. Equal
// lengths keep those reads inside the table.
static_assert(std::size(kSizes) == std::size(kIcons));

// One comparison checks both ends of the range: 18 passes, 19 fails, and -1 becomes 4294967295 and
// fails too.
constexpr bool inCatalogue(int type) {
    return static_cast<unsigned>(type) < std::size(kIcons);  // negative types are huge
}

}  // namespace

void drawIcon(const DrawTarget &target, int x, int y, int type, int mainColour,
              int secondColour) {
    // The range test comes before the table is read, since type is used as the index as it stands.
    if (inCatalogue(type)) kIcons[type](target, x, y, mainColour, secondColour);
}

int iconWidth(int type) { return inCatalogue(type) ? kSizes[type].width : 0; }
int iconHeight(int type) { return inCatalogue(type) ? kSizes[type].height : 0; }

}  // namespace vesk
