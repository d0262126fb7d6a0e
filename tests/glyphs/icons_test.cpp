/*
 * Checks drawIcon mostly through the host's call log: exact calls for a few icons, and bounds and
 * colours for the types 0 to 18. For the bounds, pixelsOfCall replays each logged call on a canvas
 * of its own, so a pixel that a later call paints over still counts. Only the T square is read
 * from the finished raster, because there the painting order decides the result. Tests that draw
 * more than once clear the log or the canvas before the next comparison.
 */
#include <climits>

#include "glyph_fixture.h"
#include "draw/glyphs/icons.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

using Icons = GlyphTest;

// 19 is the first number past the last icon. The log is checked once for all five types, as any
// call at all would leave it non-empty.
TEST_F(Icons, TypesOutsideTheCatalogueDrawNothing) {
    for (int type : {19, 1000, -1, INT_MIN, INT_MAX}) drawIcon(target, 5, 5, type, kMain, kSecond);
    EXPECT_TRUE(calls().empty());
}

// The anchor is the middle of the plus, so at (0,0) both bars start at -2. The host must receive
// these values as they are, neither clipped nor shifted.
TEST_F(Icons, PlusIsCentredAndPassesNegativeCoordinates) {
    drawIcon(target, 0, 0, VESK_ICON_PLUS, kMain, kSecond);
    EXPECT_CALLS(calls(), {On("raster 1", Box(kMain, -2, 0, 5, 1)), Box(kMain, 0, -2, 1, 5)});
}

TEST_F(Icons, SquareOutlinesAreOnePixelBevelFramesInTheMainColour) {
    drawIcon(target, 10, 20, VESK_ICON_SQUARE, kMain, kSecond);
    // The frame starts at the anchor plus (3,2) and is 9 by 9. The sides come in the order top,
    // right, left, bottom, each at full length, so the corners are painted twice.
    EXPECT_CALLS(calls(), {Box(kMain, 13, 22, 9, 1), Box(kMain, 21, 22, 1, 9),
                           Box(kMain, 13, 22, 1, 9), Box(kMain, 13, 30, 9, 1)});
    host.log().clear();
    drawIcon(target, 0, 0, VESK_ICON_TWO_FRAMES, kMain, kSecond);
    // Two 4 by 4 frames, at (3,2) and (6,5), that share the pixel (6,5).
    EXPECT_CALLS(calls(), {Box(kMain, 3, 2, 4, 1), Box(kMain, 6, 2, 1, 4), Box(kMain, 3, 2, 1, 4),
                           Box(kMain, 3, 5, 4, 1), Box(kMain, 6, 5, 4, 1), Box(kMain, 9, 5, 1, 4),
                           Box(kMain, 6, 5, 1, 4), Box(kMain, 6, 8, 4, 1)});
    for (int type : {VESK_ICON_STAR_SQUARE, VESK_ICON_CROSS_SQUARE}) {
        host.log().clear();
        drawIcon(target, 0, 0, type, kMain, kSecond);
        // Guards the slice below, which would run past the end of a shorter log.
        ASSERT_GE(calls().size(), 4u);
        // Only the frame is pinned here, and it must be drawn before the mark inside it.
        EXPECT_CALLS((std::vector(calls().begin(), calls().begin() + 4)),
                     {Box(kMain, 2, 2, 9, 1), Box(kMain, 10, 2, 1, 9), Box(kMain, 2, 2, 1, 9),
                      Box(kMain, 2, 10, 9, 1)});
    }
}

// The four pairs are 5 pixels apart, at 12, 17, 22 and 27 for an anchor of 20, with the second
// colour one pixel further on. The vertical grip is the same with x and y exchanged.
TEST_F(Icons, GripsAreEightLinesMainColourFirstInEachPair) {
    drawIcon(target, 20, 20, VESK_ICON_GRIP_HORIZONTAL, kMain, kSecond);
    EXPECT_CALLS(calls(), {Line(kMain, 15, 12, 25, 12), Line(kSecond, 15, 13, 25, 13),
                           Line(kMain, 15, 17, 25, 17), Line(kSecond, 15, 18, 25, 18),
                           Line(kMain, 15, 22, 25, 22), Line(kSecond, 15, 23, 25, 23),
                           Line(kMain, 15, 27, 25, 27), Line(kSecond, 15, 28, 25, 28)});
    host.log().clear();
    drawIcon(target, 20, 20, VESK_ICON_GRIP_VERTICAL, kMain, kSecond);
    EXPECT_CALLS(calls(), {Line(kMain, 12, 15, 12, 25), Line(kSecond, 13, 15, 13, 25),
                           Line(kMain, 17, 15, 17, 25), Line(kSecond, 18, 15, 18, 25),
                           Line(kMain, 22, 15, 22, 25), Line(kSecond, 23, 15, 23, 25),
                           Line(kMain, 27, 15, 27, 25), Line(kSecond, 28, 15, 28, 25)});
}

TEST_F(Icons, TheLetterOfTheTSquareIsPaintedOverTheSquare) {
    // Running the pair both ways round shows that the letter follows the second argument and not a
    // particular colour.
    for (auto [main, second] : {std::pair{kMain, kSecond}, {kSecond, kMain}}) {
        host.raster(raster)->canvas.fill(0);
        drawIcon(target, kOrigin, kOrigin, VESK_ICON_T_SQUARE, main, second);
        const PixelSet letter = painted(second);
        const PixelSet expected = {{5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4},
                                   {7, 5}, {7, 6}, {7, 7}, {7, 8}};
        EXPECT_EQ(letter, expected) << describe(letter);
        // The square is 9 by 9, and the nine letter pixels have replaced the main colour. With the
        // square drawn last, the letter set would be empty instead.
        EXPECT_EQ(painted(main).size(), 81u - 9u);
    }
}

// Which pixels one logged call paints, on a canvas big enough for any glyph.
PixelSet pixelsOfCall(const hostsim::Call &call, int origin) {
    // Offsets from -origin to origin - 1 fit, which is -20 to 19 for kOrigin. Other operations
    // match none of the branches below and give an empty set, which the caller reports as a
    // failure.
    hostsim::Canvas canvas(2 * origin, 2 * origin);
    auto arg = [&](size_t i) { return call.args.at(i).value; };
    if (call.op == "drawPixel") canvas.pixel(1, arg(2), arg(3));
    if (call.op == "drawLine") canvas.line(1, arg(2), arg(3), arg(4), arg(5));
    if (call.op == "drawBox") canvas.box(1, arg(2), arg(3), arg(4), arg(5));
    PixelSet pixels;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.at(x, y)) pixels.insert({x - origin, y - origin});
    return pixels;
}

// The bounds are inclusive offsets from the anchor and need not be tight: an icon may paint less
// than its box.
struct IconFacts {
    int type;
    bool twoColours;
    int left, top, right, bottom;  // every pixel lies within these offsets
};

// A new icon needs a row here, since the test below visits only the types listed.
const IconFacts kIconFacts[] = {
    {0, true, 1, 2, 13, 10},    {1, true, 1, 2, 13, 10},    {2, true, 1, 2, 13, 10},
    {3, true, 1, 2, 13, 10},    {4, false, 1, 2, 13, 10},   {5, false, 1, 2, 13, 10},
    {6, false, 1, 2, 13, 10},   {7, false, 1, 2, 13, 10},   {8, false, 1, 2, 13, 10},
    {9, false, 1, 2, 13, 10},   {10, false, 1, 2, 13, 10},  {11, true, 1, 2, 13, 10},
    {12, false, 1, 2, 13, 10},  {13, false, 1, 2, 13, 10},  {14, false, -2, -2, 2, 2},
    {15, true, -5, -8, 5, 8},   {16, true, -8, -5, 8, 5},   {17, false, 1, 2, 13, 10},
    {18, false, 1, 2, 13, 10},
};

TEST_F(Icons, StayInsideTheirAnchorAndUseTheSecondColourOnlyWhereListed) {
    for (const IconFacts &facts : kIconFacts) {
        SCOPED_TRACE(facts.type);
        host.log().clear();
        drawIcon(target, kOrigin, kOrigin, facts.type, kMain, kSecond);
        PixelSet main, second;
        for (const auto &call : calls()) {
            // The RGB calls have no branch in pixelsOfCall, so they are ruled out before the
            // replay.
            ASSERT_NE(call.op, "drawRGBPixel");
            ASSERT_NE(call.op, "drawRGBBox");
            const PixelSet pixels = pixelsOfCall(call, kOrigin);
            EXPECT_FALSE(pixels.empty()) << call.str();
            (call.args.at(1).value == kSecond ? second : main).insert(pixels.begin(), pixels.end());
        }
        // Works in both directions: an icon listed with two colours must use the second, and the
        // others must not.
        EXPECT_EQ(second.empty(), !facts.twoColours);
        PixelSet all = main;
        all.insert(second.begin(), second.end());
        for (auto [x, y] : all) {
            EXPECT_TRUE(x >= facts.left && x <= facts.right && y >= facts.top && y <= facts.bottom)
                << "(" << x << "," << y << ")";
        }
        // Apart from the letter over the T square, the two colours never overlap.
        if (facts.type != VESK_ICON_T_SQUARE) {
            for (const Offset &p : second) EXPECT_EQ(main.count(p), 0u) << p.first << "," << p.second;
        }
    }
}

// Offsets must wrap as for the arrows. With x = INT_MAX, the offset 3 gives INT_MIN + 2, and with
// x = INT_MIN, the offset -2 gives INT_MAX - 1.
TEST_F(Icons, ExtremeAnchorsWrap) {
    drawIcon(target, INT_MAX, INT_MAX, VESK_ICON_TWO_BLOCKS, kMain, kSecond);
    EXPECT_CALLS(calls(), {Box(kMain, INT_MIN + 2, INT_MIN + 1, 4, 4), Box(kMain, INT_MIN + 5, INT_MIN + 4, 4, 4)});
    host.log().clear();
    drawIcon(target, INT_MIN, INT_MIN, VESK_ICON_PLUS, kMain, kSecond);
    EXPECT_CALLS(calls(), {Box(kMain, INT_MAX - 1, INT_MIN, 5, 1), Box(kMain, INT_MIN, INT_MAX - 1, 1, 5)});
    host.log().clear();
    drawIcon(target, INT_MAX, INT_MIN, VESK_ICON_SQUARE, kMain, kSecond);
    EXPECT_CALLS(calls(), {Box(kMain, INT_MIN + 2, INT_MIN + 2, 9, 1), Box(kMain, INT_MIN + 10, INT_MIN + 2, 1, 9),
                           Box(kMain, INT_MIN + 2, INT_MIN + 2, 1, 9), Box(kMain, INT_MIN + 2, INT_MIN + 10, 9, 1)});
}

}  // namespace
}  // namespace vesk::testing
