/*
 * Checks drawArrow from two sides: the pixels left on the simulated raster and the calls that
 * reach the host. kPictures holds the expected pixels as text, pixelsOf turns one row of it into a
 * set of offsets, and the pixel test compares that set with what painted reads back from the
 * canvas. The other tests read the host's call log, which shows what pixels cannot: the primitive
 * used, the order of calls and coordinates off the raster. Canvas and log both keep their contents
 * from one draw to the next, so a test that compares after several draws clears the one it reads
 * in between.
 */
#include <climits>
#include <sstream>

#include "glyph_fixture.h"
#include "draw/glyphs/arrows.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

// ---- Every picture, pixel by pixel ------------------------------------------------------

enum Axis { kByRows, kByColumns };
// Marks a picture that holds whatever the style. It is never passed to drawArrow: the pixel test
// replaces it with a list of real style numbers.
constexpr int kAnyStyle = -100;

// One expected picture. The axis decides what the number before each colon means: a dy whose runs
// go along dx, or a dx whose runs go along dy. Runs include both ends, so "-1: -3..-2 and 1..2" by
// rows means (-3,-1), (-2,-1), (1,-1) and (2,-1), and by columns the same pairs swapped.
struct ArrowPicture {
    int type, style;
    Axis axis;
    const char *runs;  // "line: a..b and c; ..." along rows (dy: dx) or columns (dx: dy)
};

// The pixels each picture must paint, relative to the centre: runs along rows (dy: dx)
// for up- and down-pointing types, along columns (dx: dy) for the others.
const ArrowPicture kPictures[] = {
    {VESK_ARROW_UP, VESK_ARROW_STYLE_SOLID, kByRows,
     "-2: 0; -1: -1..1; 0: -2..2; 1: -3..3; 2: -4..4"},
    {VESK_ARROW_UP, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-3: -1..0; -2: -2..1; -1: -3..-2 and 1..2; 0: -4..-3 and 2..3; 1: -5..-4 and 3..4; 2: -6..5; 3: -7..6"},
    {VESK_ARROW_UP, VESK_ARROW_STYLE_OPEN, kByRows,
     "-3: -1..0; -2: -2..1; -1: -3..-2 and 1..2; 0: -4..-3 and 2..3; 1: -5..-4 and 3..4; 2: -6..-5 and 4..5; 3: -7..-6 and 5..6"},
    {VESK_ARROW_DOWN, VESK_ARROW_STYLE_SOLID, kByRows,
     "-2: -4..4; -1: -3..3; 0: -2..2; 1: -1..1; 2: 0"},
    {VESK_ARROW_DOWN, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-3: -7..6; -2: -6..5; -1: -5..-4 and 3..4; 0: -4..-3 and 2..3; 1: -3..-2 and 1..2; 2: -2..1; 3: -1..0"},
    {VESK_ARROW_DOWN, VESK_ARROW_STYLE_OPEN, kByRows,
     "-3: -7..-6 and 5..6; -2: -6..-5 and 4..5; -1: -5..-4 and 3..4; 0: -4..-3 and 2..3; 1: -3..-2 and 1..2; 2: -2..1; 3: -1..0"},
    {VESK_ARROW_LEFT, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-2: 0; -1: -1..1; 0: -2..2; 1: -3..3; 2: -4..4"},
    {VESK_ARROW_LEFT, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-3: -1..0; -2: -2..1; -1: -3..-2 and 1..2; 0: -4..-3 and 2..3; 1: -5..-4 and 3..4; 2: -6..5; 3: -7..6"},
    {VESK_ARROW_LEFT, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-3: -1..0; -2: -2..1; -1: -3..-2 and 1..2; 0: -4..-3 and 2..3; 1: -5..-4 and 3..4; 2: -6..-5 and 4..5"},
    {VESK_ARROW_RIGHT, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-2: -4..4; -1: -3..3; 0: -2..2; 1: -1..1; 2: 0"},
    {VESK_ARROW_RIGHT, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-3: -7..6; -2: -6..5; -1: -5..-4 and 3..4; 0: -4..-3 and 2..3; 1: -3..-2 and 1..2; 2: -2..1; 3: -1..0"},
    {VESK_ARROW_RIGHT, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-2: -6..-5 and 4..5; -1: -5..-4 and 3..4; 0: -4..-3 and 2..3; 1: -3..-2 and 1..2; 2: -2..1; 3: -1..0"},
    {VESK_ARROW_UP_NARROW, VESK_ARROW_STYLE_SOLID, kByRows,
     "-2: 0; -1: 0; 0: -1..1; 1: -1..1; 2: -2..2; 3: -2..2"},
    {VESK_ARROW_UP_NARROW, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-3: 0; -2: 0; -1: -1 and 1; 0: -1 and 1; 1: -2 and 2; 2: -2 and 2; 3: -2..2"},
    {VESK_ARROW_UP_NARROW, VESK_ARROW_STYLE_OPEN, kByRows,
     "-3: 0; -2: 0; -1: -1 and 1; 0: -1 and 1; 1: -2 and 2; 2: -2 and 2"},
    {VESK_ARROW_DOWN_NARROW, VESK_ARROW_STYLE_SOLID, kByRows,
     "-2: -2..2; -1: -2..2; 0: -1..1; 1: -1..1; 2: 0; 3: 0"},
    {VESK_ARROW_DOWN_NARROW, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-3: -2..2; -2: -2 and 2; -1: -2 and 2; 0: -1 and 1; 1: -1 and 1; 2: 0; 3: 0"},
    {VESK_ARROW_DOWN_NARROW, VESK_ARROW_STYLE_OPEN, kByRows,
     "-2: -2 and 2; -1: -2 and 2; 0: -1 and 1; 1: -1 and 1; 2: 0; 3: 0"},
    {VESK_ARROW_LEFT_NARROW, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-2: 0; -1: 0; 0: -1..1; 1: -1..1; 2: -2..2; 3: -2..2"},
    {VESK_ARROW_LEFT_NARROW, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-3: 0; -2: 0; -1: -1 and 1; 0: -1 and 1; 1: -2 and 2; 2: -2 and 2; 3: -2..2"},
    {VESK_ARROW_LEFT_NARROW, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-3: 0; -2: 0; -1: -1 and 1; 0: -1 and 1; 1: -2 and 2; 2: -2 and 2"},
    {VESK_ARROW_RIGHT_NARROW, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-2: -2..2; -1: -2..2; 0: -1..1; 1: -1..1; 2: 0; 3: 0"},
    {VESK_ARROW_RIGHT_NARROW, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-3: -2..2; -2: -2 and 2; -1: -2 and 2; 0: -1 and 1; 1: -1 and 1; 2: 0; 3: 0"},
    {VESK_ARROW_RIGHT_NARROW, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-2: -2 and 2; -1: -2 and 2; 0: -1 and 1; 1: -1 and 1; 2: 0; 3: 0"},
    {VESK_ARROW_DOUBLE_UP, VESK_ARROW_STYLE_SOLID, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..2; -1: -4..3; 1: -1..0; 2: -2..1; 3: -3..2; 4: -4..3"},
    {VESK_ARROW_DOUBLE_UP, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..-2 and 1..2; -1: -4..3; 1: -1..0; 2: -2..1; 3: -3..-2 and 1..2; 4: -4..3"},
    {VESK_ARROW_DOUBLE_UP, VESK_ARROW_STYLE_OPEN, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..-2 and 1..2; -1: -4..-3 and 2..3; 1: -1..0; 2: -2..1; 3: -3..-2 and 1..2; 4: -4..-3 and 2..3"},
    {VESK_ARROW_DOUBLE_DOWN, VESK_ARROW_STYLE_SOLID, kByRows,
     "-4: -4..3; -3: -3..2; -2: -2..1; -1: -1..0; 1: -4..3; 2: -3..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_DOUBLE_DOWN, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-4: -4..3; -3: -3..-2 and 1..2; -2: -2..1; -1: -1..0; 1: -4..3; 2: -3..-2 and 1..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_DOUBLE_DOWN, VESK_ARROW_STYLE_OPEN, kByRows,
     "-4: -4..-3 and 2..3; -3: -3..-2 and 1..2; -2: -2..1; -1: -1..0; 1: -4..-3 and 2..3; 2: -3..-2 and 1..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_DOUBLE_LEFT, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-5: 0; -4: -1..1; -3: -2..2; -2: -3..3; -1: -4..4; 1: 0; 2: -1..1; 3: -2..2; 4: -3..3; 5: -4..4"},
    {VESK_ARROW_DOUBLE_LEFT, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-5: 0; -4: -1..1; -3: -2..-1 and 1..2; -2: -3..-2 and 2..3; -1: -4..4; 1: 0; 2: -1..1; 3: -2..-1 and 1..2; 4: -3..-2 and 2..3; 5: -4..4"},
    {VESK_ARROW_DOUBLE_LEFT, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-5: 0; -4: -1..1; -3: -2..-1 and 1..2; -2: -3..-2 and 2..3; -1: -4..-3 and 3..4; 1: 0; 2: -1..1; 3: -2..-1 and 1..2; 4: -3..-2 and 2..3; 5: -4..-3 and 3..4"},
    {VESK_ARROW_DOUBLE_RIGHT, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-5: -4..4; -4: -3..3; -3: -2..2; -2: -1..1; -1: 0; 1: -4..4; 2: -3..3; 3: -2..2; 4: -1..1; 5: 0"},
    {VESK_ARROW_DOUBLE_RIGHT, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-5: -4..4; -4: -3..-2 and 2..3; -3: -2..-1 and 1..2; -2: -1..1; -1: 0; 1: -4..4; 2: -3..-2 and 2..3; 3: -2..-1 and 1..2; 4: -1..1; 5: 0"},
    {VESK_ARROW_DOUBLE_RIGHT, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-5: -4..-3 and 3..4; -4: -3..-2 and 2..3; -3: -2..-1 and 1..2; -2: -1..1; -1: 0; 1: -4..-3 and 3..4; 2: -3..-2 and 2..3; 3: -2..-1 and 1..2; 4: -1..1; 5: 0"},
    {VESK_ARROW_PAIR_VERTICAL_A, VESK_ARROW_STYLE_SOLID, kByRows,
     "-4: -4..3; -3: -3..2; -2: -2..1; -1: -1..0; 1: -1..0; 2: -2..1; 3: -3..2; 4: -4..3"},
    {VESK_ARROW_PAIR_VERTICAL_A, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..-2 and 1..2; -1: -4..3; 1: -4..3; 2: -3..-2 and 1..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_PAIR_VERTICAL_A, VESK_ARROW_STYLE_OPEN, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..-2 and 1..2; -1: -4..-3 and 2..3; 1: -4..-3 and 2..3; 2: -3..-2 and 1..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_PAIR_HORIZONTAL_OUT, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-4: -1..0; -3: -2..1; -2: -3..2; -1: -4..3; 1: -4..3; 2: -3..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_PAIR_HORIZONTAL_OUT, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-5: 0; -4: -1..1; -3: -2..-1 and 1..2; -2: -3..-2 and 2..3; -1: -4..4; 1: -4..4; 2: -3..-2 and 2..3; 3: -2..-1 and 1..2; 4: -1..1; 5: 0"},
    {VESK_ARROW_PAIR_HORIZONTAL_OUT, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-5: 0; -4: -1..1; -3: -2..-1 and 1..2; -2: -3..-2 and 2..3; -1: -4..-3 and 3..4; 1: -4..-3 and 3..4; 2: -3..-2 and 2..3; 3: -2..-1 and 1..2; 4: -1..1; 5: 0"},
    {VESK_ARROW_PAIR_VERTICAL_B, VESK_ARROW_STYLE_SOLID, kByRows,
     "-4: -1..0; -3: -2..1; -2: -3..2; -1: -4..3; 1: -4..3; 2: -3..2; 3: -2..1; 4: -1..0"},
    {VESK_ARROW_PAIR_VERTICAL_B, VESK_ARROW_STYLE_OUTLINE, kByRows,
     "-4: -4..3; -3: -3..-2 and 1..2; -2: -2..1; -1: -1..0; 1: -1..0; 2: -2..1; 3: -3..-2 and 1..2; 4: -4..3"},
    {VESK_ARROW_PAIR_VERTICAL_B, VESK_ARROW_STYLE_OPEN, kByRows,
     "-4: -4..-3 and 2..3; -3: -3..-2 and 1..2; -2: -2..1; -1: -1..0; 1: -1..0; 2: -2..1; 3: -3..-2 and 1..2; 4: -4..-3 and 2..3"},
    {VESK_ARROW_PAIR_HORIZONTAL_IN, VESK_ARROW_STYLE_SOLID, kByColumns,
     "-4: -4..3; -3: -3..2; -2: -2..1; -1: -1..0; 1: -1..0; 2: -2..1; 3: -3..2; 4: -4..3"},
    {VESK_ARROW_PAIR_HORIZONTAL_IN, VESK_ARROW_STYLE_OUTLINE, kByColumns,
     "-5: -4..4; -4: -3..-2 and 2..3; -3: -2..-1 and 1..2; -2: -1..1; -1: 0; 1: 0; 2: -1..1; 3: -2..-1 and 1..2; 4: -3..-2 and 2..3; 5: -4..4"},
    {VESK_ARROW_PAIR_HORIZONTAL_IN, VESK_ARROW_STYLE_OPEN, kByColumns,
     "-5: -4..-3 and 3..4; -4: -3..-2 and 2..3; -3: -2..-1 and 1..2; -2: -1..1; -1: 0; 1: 0; 2: -1..1; 3: -2..-1 and 1..2; 4: -3..-2 and 2..3; 5: -4..-3 and 3..4"},
    {VESK_ARROW_DROP_DOWN, kAnyStyle, kByRows,
     "-1: -3..3; 0: -2..2; 1: -1..1; 2: 0"},
};

// Expands the text of a picture into (dx, dy) offsets, the form painted returns, so the two sets
// compare directly. Malformed text throws from stoi or at, which fails the test instead of
// yielding a shorter picture.
PixelSet pixelsOf(const ArrowPicture &picture) {
    PixelSet pixels;
    std::string runs = picture.runs;
    // With the punctuation blanked, whitespace alone separates the tokens: "-2: 0; -1: -1..1"
    // becomes "-2", "0", "-1" and "-1..1". The blanks after the colons and around "and" in the
    // table therefore matter only as separators.
    for (char &ch : runs)
        if (ch == ';' || ch == ':') ch = ' ';
    // Tokens: a line number, then runs ("a..b" or "a") joined by "and", until the next
    // line number, which is the token after a complete run not followed by "and".
    std::istringstream in(runs);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    size_t i = 0;
    // Each round takes one line number and the runs that belong to it. The inner loop goes on only
    // while the next token is "and", so the token after the last run is read as the next line
    // number.
    while (i < tokens.size()) {
        const int line = std::stoi(tokens[i++]);
        do {
            // On the first pass the token here is the run itself. On later passes it is the "and"
            // that kept the loop going, which has to be stepped over before the run is read.
            if (i < tokens.size() && tokens[i] == "and") ++i;
            const std::string &run = tokens.at(i++);
            const size_t dots = run.find("..");
            // For a single value such as "0" find returns npos, and substr(0, npos) is the whole
            // token, so from and to are both 0. For "-3..-2" dots is 2, which gives -3 from the
            // front and -2 from position 4.
            const int from = std::stoi(run.substr(0, dots));
            const int to = dots == std::string::npos ? from : std::stoi(run.substr(dots + 2));
            // The upper end is included, so "-1..1" gives three pixels. A run written backwards
            // would add nothing.
            for (int along = from; along <= to; ++along)
                pixels.insert(picture.axis == kByRows ? Offset{along, line} : Offset{line, along});
        } while (i < tokens.size() && tokens[i] == "and");
    }
    return pixels;
}

// A class of its own gives the pixel test a suite name apart from the call tests, which use
// GlyphTest through an alias.
class ArrowPixels : public GlyphTest {};

// Compares whole sets, so a missing pixel and a surplus one both fail. The tip of the solid UP
// arrow, "-2: 0", must show up as exactly (0,-2) and no other pixel in that row.
TEST_F(ArrowPixels, EveryPictureMatchesItsPixelTable) {
    for (const ArrowPicture &picture : kPictures) {
        // The list mixes the three real styles with 7 and -1, which draw nothing for the types 0
        // to 15 but must still give the full picture here.
        const std::vector<int> styles = picture.style == kAnyStyle
                                            ? std::vector<int>{0, 1, 2, 7, -1}
                                            : std::vector<int>{picture.style};
        for (int style : styles) {
            SCOPED_TRACE("type " + std::to_string(picture.type) + " style " + std::to_string(style));
            // The raster is shared by every round of both loops. Without the fill, pixels of the
            // previous arrow would be read back as part of this one.
            host.raster(raster)->canvas.fill(0);
            // The centre has to be kOrigin, because painted subtracts kOrigin from each raster
            // position to get its offsets.
            drawArrow(target, kOrigin, kOrigin, picture.type, style, kMain);
            const PixelSet expected = pixelsOf(picture), actual = painted(kMain);
            EXPECT_EQ(actual, expected) << "painted: " << describe(actual)
                                        << "\nexpected: " << describe(expected);
        }
    }
}

// ---- Calls -------------------------------------------------------------------------------

using Arrows = GlyphTest;

// Valid types are 0 to 15 and 17, so 16 is the gap between them and 18 the first number past the
// end. Checking the log and not the canvas also catches calls that would land off the raster. One
// check after the loops is enough, since a single call from any round leaves the log non-empty.
TEST_F(Arrows, TypesOutsideTheCatalogueDrawNothing) {
    for (int type : {16, 18, -1, 1000, INT_MIN, INT_MAX})
        for (int style : {0, 1, 2, 3})
            drawArrow(target, 10, 10, type, style, kMain);
    EXPECT_TRUE(calls().empty());
}

// Covers the types 0 to 15 only, because the drop-down arrow draws for any style. Style 3 is the
// first number past the real ones, and the INT limits would expose a style used as an index or in
// arithmetic without a range check.
TEST_F(Arrows, StylesOutsideTheCatalogueDrawNothing) {
    for (int type = 0; type <= 15; ++type)
        for (int style : {3, -1, 100, INT_MIN, INT_MAX})
            drawArrow(target, 10, 10, type, style, kMain);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Arrows, DropDownIgnoresTheStyle) {
    for (int style : {0, 2, 7, -1}) {
        SCOPED_TRACE(style);
        // The comparison below takes in the whole log, so calls from the previous style have to go
        // first.
        host.log().clear();
        drawArrow(target, 10, 10, VESK_ARROW_DROP_DOWN, style, kMain);
        // The rows come from the tip upwards: dy 2 is one pixel at (10,12), then dy 1, 0 and -1
        // are boxes 3, 5 and 7 wide. Each box starts one pixel further left than the one before,
        // which keeps it centred on x = 10.
        EXPECT_CALLS(calls(), {On("raster 1", Pixel(kMain, 10, 12)), Box(kMain, 9, 11, 3, 1),
                               Box(kMain, 8, 10, 5, 1), Box(kMain, 7, 9, 7, 1)});
    }
}

// Ties the two styles together: an outline is its base lines followed by the same calls as the
// open arrow. The base lines must therefore come first, and a change to the open strokes has to
// reach both styles.
TEST_F(Arrows, OutlineEndsWithExactlyTheOpenCalls) {
    for (int type = 0; type <= 15; ++type) {
        SCOPED_TRACE(type);
        host.log().clear();
        drawArrow(target, 7, 9, type, VESK_ARROW_STYLE_OPEN, kMain);
        // Plain auto copies the vector that calls() returns by reference. A reference would see
        // the log emptied by the clear below.
        const auto open = calls();
        host.log().clear();
        drawArrow(target, 7, 9, type, VESK_ARROW_STYLE_OUTLINE, kMain);
        const auto outline = calls();
        // The number of calls that close the shape. In kPictures the narrow outlines gain a single
        // line over the open ones, while a wide arrow gains or fills two and the double and paired
        // arrows close one base for each of their two heads.
        const size_t base = type <= 3 || (type >= 8 && type <= 15) ? 2 : 1;
        // Has to be an ASSERT: with a shorter outline, begin() + base below could pass the end of
        // the vector.
        ASSERT_EQ(outline.size(), open.size() + base);
        // The parentheses matter, since braces would build a vector holding the two iterators. An
        // empty string from firstDifference means the lists agree, and otherwise the text appears
        // in the failure.
        EXPECT_EQ(hostsim::firstDifference(std::vector(outline.begin() + base, outline.end()), open), "");
    }
}

// Pins the calls behind three solid pictures. The pixel table would accept any calls that paint
// the same area, such as one pixel at a time.
TEST_F(Arrows, SolidCallsFromTheCatalogue) {
    drawArrow(target, 10, 10, VESK_ARROW_UP, VESK_ARROW_STYLE_SOLID, kMain);
    // Tip first, then one box per row, each two pixels wider: widths 3, 5, 7 and 9 starting at x =
    // 9, 8, 7 and 6.
    EXPECT_CALLS(calls(), {Pixel(kMain, 10, 8), Box(kMain, 9, 9, 3, 1), Box(kMain, 8, 10, 5, 1),
                           Box(kMain, 7, 11, 7, 1), Box(kMain, 6, 12, 9, 1)});
    host.log().clear();
    drawArrow(target, 10, 10, VESK_ARROW_UP_NARROW, VESK_ARROW_STYLE_SOLID, kMain);
    // Each box is two rows high, which gives the steeper slope: widths 1, 3 and 5 cover dy -2 and
    // -1, 0 and 1, then 2 and 3.
    EXPECT_CALLS(calls(), {Box(kMain, 10, 8, 1, 2), Box(kMain, 9, 10, 3, 2), Box(kMain, 8, 12, 5, 2)});
    host.log().clear();
    drawArrow(target, 10, 10, VESK_ARROW_DOUBLE_LEFT, VESK_ARROW_STYLE_SOLID, kMain);
    // The right-hand head is drawn first, with its tip at x = 11, and then the left-hand one from
    // x = 5. The column x = 10 between them stays empty, as the table shows by having no entry for
    // 0.
    EXPECT_CALLS(calls(), {Pixel(kMain, 11, 10), Box(kMain, 12, 9, 1, 3), Box(kMain, 13, 8, 1, 5),
                           Box(kMain, 14, 7, 1, 7), Box(kMain, 15, 6, 1, 9), Pixel(kMain, 5, 10),
                           Box(kMain, 6, 9, 1, 3), Box(kMain, 7, 8, 1, 5), Box(kMain, 8, 7, 1, 7),
                           Box(kMain, 9, 6, 1, 9)});
}

// Each arm is two parallel diagonals one pixel apart in y, which makes it two pixels thick. The
// upper arm runs from (12,4) and (12,5) to (7,9) and (7,10), and the lower arm ends on the same
// two pixels, so the arms meet in the tip.
TEST_F(Arrows, LeftAndRightChevronsAreFourDiagonalLines) {
    drawArrow(target, 10, 10, VESK_ARROW_LEFT, VESK_ARROW_STYLE_OUTLINE, kMain);
    // The first two lines are the base at x = 12 and 13. The second is one pixel longer at both
    // ends, from 3 to 16 instead of 4 to 15.
    EXPECT_CALLS(calls(), {Line(kMain, 12, 4, 12, 15), Line(kMain, 13, 3, 13, 16),
                           Line(kMain, 12, 4, 7, 9), Line(kMain, 12, 5, 7, 10),
                           Line(kMain, 12, 14, 7, 9), Line(kMain, 12, 15, 7, 10)});
    host.log().clear();
    drawArrow(target, 10, 10, VESK_ARROW_RIGHT, VESK_ARROW_STYLE_OUTLINE, kMain);
    // The mirror image of the left arrow about x = 10: each x becomes 20 - x, so 12 turns into 8
    // and 7 into 13, while the y values and the order stay the same.
    EXPECT_CALLS(calls(), {Line(kMain, 8, 4, 8, 15), Line(kMain, 7, 3, 7, 16),
                           Line(kMain, 8, 4, 13, 9), Line(kMain, 8, 5, 13, 10),
                           Line(kMain, 8, 14, 13, 9), Line(kMain, 8, 15, 13, 10)});
}

// Coordinates at the int limits must wrap round and still be passed on. Signed overflow is
// undefined in C++, so the drawing code cannot use plain int addition for these offsets.
TEST_F(Arrows, ExtremeCentresWrap) {
    drawArrow(target, INT_MAX, INT_MIN, VESK_ARROW_UP, VESK_ARROW_STYLE_SOLID, kMain);
    // The tip lies at y - 2, and INT_MIN - 2 wraps to INT_MAX - 1. The next row is INT_MAX, and
    // from dy 0 on the rows are back at INT_MIN and above. The x values only move left from
    // INT_MAX and do not wrap.
    EXPECT_CALLS(calls(), {Pixel(kMain, INT_MAX, INT_MAX - 1), Box(kMain, INT_MAX - 1, INT_MAX, 3, 1),
                           Box(kMain, INT_MAX - 2, INT_MIN, 5, 1),
                           Box(kMain, INT_MAX - 3, INT_MIN + 1, 7, 1),
                           Box(kMain, INT_MAX - 4, INT_MIN + 2, 9, 1)});
    host.log().clear();
    drawArrow(target, INT_MIN, INT_MAX, VESK_ARROW_DROP_DOWN, VESK_ARROW_STYLE_SOLID, kMain);
    // Here both axes wrap: the tip at y + 2 becomes INT_MIN + 1, and the first box at x - 1
    // becomes INT_MAX.
    EXPECT_CALLS(calls(), {Pixel(kMain, INT_MIN, INT_MIN + 1), Box(kMain, INT_MAX, INT_MIN, 3, 1),
                           Box(kMain, INT_MAX - 1, INT_MAX, 5, 1),
                           Box(kMain, INT_MAX - 2, INT_MAX - 1, 7, 1)});
}

}  // namespace
}  // namespace vesk::testing
