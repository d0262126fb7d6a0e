/*
 * Checks bevel frames, bevel boxes and grooves by the exact bands they send to the host, and in
 * two tests by the pixels left on the canvas. The order of the calls is part of the expected
 * result, because bands overlap and the later one owns the shared pixels. A bevel box is the four
 * bands of a frame followed by the fill, and the outlined form insets that box by 1 and adds four
 * black edges.
 */
#include <climits>

#include "draw/frames.h"
#include "draw_fixture.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

using BevelFrame = OnRaster;

// The order is top, right, left, bottom. Right comes after top and bottom after left, so dark wins
// at 3, 0 and 0, 2; swapping either pair would turn that corner light.
TEST_F(BevelFrame, DarkBandsOwnTheSharedCorners) {
    drawBevelFrame(target, 0, 0, 4, 3, 1, 1, kLight, kDark);
    EXPECT_CALLS(calls(), {On("raster 1", Box(kLight, 0, 0, 4, 1)), Box(kDark, 3, 0, 1, 3),
                           Box(kLight, 0, 0, 1, 3), Box(kDark, 0, 2, 4, 1)});
    const hostsim::Canvas &c = host.raster(raster)->canvas;
    EXPECT_EQ(c.at(3, 0), hostsim::resolveColour(kDark));  // top-right
    EXPECT_EQ(c.at(0, 2), hostsim::resolveColour(kDark));  // bottom-left
    EXPECT_EQ(c.at(0, 0), hostsim::resolveColour(kLight));
}

// The first thickness is the height of the top and bottom bands, the second the width of the side
// bands. The right band starts at 10 + 30 - 5 = 35 and the bottom one at 20 + 40 - 2 = 58.
TEST_F(BevelFrame, BandsAreHorizontalThenVertical) {
    drawBevelFrame(target, 10, 20, 30, 40, 2, 5, kLight, kDark);
    EXPECT_CALLS(calls(), {Box(kLight, 10, 20, 30, 2), Box(kDark, 35, 20, 5, 40),
                           Box(kLight, 10, 20, 5, 40), Box(kDark, 10, 58, 30, 2)});
}

using BevelBox = OnRaster;

TEST_F(BevelBox, FillsInsideBothBands) {
    drawBevelBox(target, 0, 0, 10, 8, 2, 3, kLight, kDark, kFill);
    // An ASSERT, since the next line steps four calls into the log and needs them to exist.
    ASSERT_EQ(calls().size(), 5u);
    EXPECT_CALLS((std::vector(calls().begin() + 4, calls().end())), {Box(kFill, 3, 2, 4, 4)});
}

// The inside is 4 - 2 * 3 = -2 each way and is passed on without clamping.
TEST_F(BevelBox, OversizedBandsPassNegativeInsideToTheHost) {
    drawBevelBox(target, 0, 0, 4, 4, 3, 3, kLight, kDark, kFill);
    EXPECT_CALLS((std::vector(calls().begin() + 4, calls().end())), {Box(kFill, 3, 3, -2, -2)});
}

// The bevel sits at 6, 7 with size 18 by 8. Its side bands of 2 and level bands of 1 leave a fill
// of 14 by 6 at 8, 8.
TEST_F(BevelBox, OutlinedDrawsTheBlackOutlineLast) {
    const int black = 0x01000000;
    drawOutlinedBevelBox(target, 5, 6, 20, 10, 1, 2, kLight, kDark, kFill);
    EXPECT_CALLS(calls(), {Box(kLight, 6, 7, 18, 1), Box(kDark, 22, 7, 2, 8),
                           Box(kLight, 6, 7, 2, 8), Box(kDark, 6, 14, 18, 1),
                           Box(kFill, 8, 8, 14, 6), Box(black, 5, 6, 20, 1),
                           Box(black, 24, 6, 1, 10), Box(black, 5, 6, 1, 10),
                           Box(black, 5, 15, 20, 1)});
}

// ---- Grooves ---------------------------------------------------------------------------

struct GrooveCase {
    // The stripe is the thickness divided by 3 in integers and raised to at least 1: 5 gives 1, 6
    // gives 2, and -4 gives 1.
    int thickness, stripe;
};

class Groove : public OnRaster, public ::testing::WithParamInterface<GrooveCase> {};

// The black stripe lies on the given line at full length. The grey one a row above and the light
// one a row below are shortened by 1 at each end.
TEST_P(Groove, HorizontalStripesAreAThirdOfTheThicknessAtLeastOne) {
    const int t = GetParam().stripe;
    drawHorzGroove(target, 10, 20, 30, GetParam().thickness);
    EXPECT_CALLS(calls(), {RGBBox(100, 100, 100, 11, 19, 28, t), RGBBox(0, 0, 0, 10, 20, 30, t),
                           RGBBox(200, 200, 200, 11, 21, 28, t)});
}

TEST_P(Groove, VerticalKeepsLengthThenThickness) {
    const int t = GetParam().stripe;
    drawVertGroove(target, 10, 20, 30, GetParam().thickness);
    EXPECT_CALLS(calls(), {RGBBox(100, 100, 100, 9, 21, t, 28), RGBBox(0, 0, 0, 10, 20, t, 30),
                           RGBBox(200, 200, 200, 11, 21, t, 28)});
}

INSTANTIATE_TEST_SUITE_P(Thickness, Groove,
                         ::testing::Values(GrooveCase{3, 1}, GrooveCase{2, 1}, GrooveCase{0, 1},
                                           GrooveCase{-4, 1}, GrooveCase{5, 1},
                                           GrooveCase{6, 2}, GrooveCase{9, 3},
                                           GrooveCase{INT_MIN, 1},
                                           GrooveCase{INT_MAX, INT_MAX / 3}));

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam must not be called here.
// Once stripes are thicker than 1 they overlap, and the drawing order decides the pixels.
TEST_F(Groove, ThickStripesLeaveBlackOnlyInTheFirstRowAndAtTheEnds) {
    drawHorzGroove(target, 0, 1, 6, 6);  // stripe 2: rows 0-1 grey, 1-2 black, 2-3 light
    const hostsim::Canvas &c = host.raster(raster)->canvas;
    const hostsim::Rgb black = 0, light = hostsim::rgbOf(200, 200, 200);
    EXPECT_EQ(c.at(1, 1), black);
    EXPECT_EQ(c.at(1, 2), light);
    EXPECT_EQ(c.at(0, 2), black);
    EXPECT_EQ(c.at(5, 2), black);
}

// Coordinates at the ends of the int range wrap instead of overflowing.
TEST_F(BevelFrame, ExtremeCoordinatesWrap) {
    // The right band's x is INT_MAX + 2 - 3: the sum wraps on the way, but the result INT_MAX - 1
    // is in range again.
    drawBevelFrame(target, INT_MAX, INT_MIN, 2, 1, 1, 3, kLight, kDark);
    EXPECT_CALLS(calls(), {Box(kLight, INT_MAX, INT_MIN, 2, 1), Box(kDark, INT_MAX - 1, INT_MIN, 3, 1),
                           Box(kLight, INT_MAX, INT_MIN, 3, 1), Box(kDark, INT_MAX, INT_MIN, 2, 1)});
    host.log().clear();
    drawOutlinedBevelBox(target, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN, kLight,
                         kDark, kFill);
    // Four bands, the fill and four outline edges make nine. Only the first is compared: its x is
    // INT_MAX + 1 = INT_MIN and its width INT_MIN - 2 = INT_MAX - 1.
    ASSERT_EQ(calls().size(), 9u);
    EXPECT_CALLS((std::vector(calls().begin(), calls().begin() + 1)),
                 {Box(kLight, INT_MIN, INT_MIN, INT_MAX - 1, INT_MAX)});
    host.log().clear();
    drawHorzGroove(target, INT_MAX, INT_MIN, INT_MIN, 3);
    EXPECT_CALLS(calls(), {RGBBox(100, 100, 100, INT_MIN, INT_MAX, INT_MAX - 1, 1),
                           RGBBox(0, 0, 0, INT_MAX, INT_MIN, INT_MIN, 1),
                           RGBBox(200, 200, 200, INT_MIN, INT_MIN + 1, INT_MAX - 1, 1)});
}

}  // namespace
}  // namespace vesk::testing
