/*
 * Checks the checkerboard, the two gradients and the gradient button by the host calls they make.
 * Each test paints through the fixture's DrawTarget on a fresh raster, then compares the call log,
 * in order, with boxes worked out by hand. The log grows until it is cleared, so a test that
 * paints and compares twice clears it in between. Boxes and colours outside the valid range are
 * expected in the log too, since calls are judged here and not pixels.
 */
#include <climits>

#include "draw/fills.h"
#include "draw_fixture.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

// ---- Checkerboard ----------------------------------------------------------------------

struct CheckerCase {
    const char *name;
    // Value 1 adds the odd columns of odd rows and value 2 adds the even columns, counting from 0.
    // The odd columns of even rows are painted whatever the flags, so 0 still leaves the cell at
    // 2, 0.
    int flags;
    // A cell is kB when its row plus its column is even and kA when it is odd, so leaving cells
    // out never shifts the colours of the others.
    std::vector<hostsim::Call> boxes;
};

// 5 by 3 at the origin in 2 by 2 cells: two rows (the second cut to 1), three columns
// (the last cut to 1).
const std::vector<CheckerCase> kCheckerFlags = {
    {"Both", 3,
     {Box(kB, 0, 0, 2, 2), Box(kA, 2, 0, 2, 2), Box(kB, 4, 0, 1, 2), Box(kA, 0, 2, 2, 1),
      Box(kB, 2, 2, 2, 1), Box(kA, 4, 2, 1, 1)}},
    {"None", 0, {Box(kA, 2, 0, 2, 2)}},
    {"OddRowsB", 1, {Box(kA, 2, 0, 2, 2), Box(kB, 2, 2, 2, 1)}},
    {"EvenColumns", 2,
     {Box(kB, 0, 0, 2, 2), Box(kA, 2, 0, 2, 2), Box(kB, 4, 0, 1, 2), Box(kA, 0, 2, 2, 1),
      Box(kA, 4, 2, 1, 1)}},
    {"HighBitsIgnoredAsNone", 4, {Box(kA, 2, 0, 2, 2)}},
    {"HighBitsIgnoredAsBoth", 7,
     {Box(kB, 0, 0, 2, 2), Box(kA, 2, 0, 2, 2), Box(kB, 4, 0, 1, 2), Box(kA, 0, 2, 2, 1),
      Box(kB, 2, 2, 2, 1), Box(kA, 4, 2, 1, 1)}},
    {"NegativeFlagsHaveBothBits", -1,
     {Box(kB, 0, 0, 2, 2), Box(kA, 2, 0, 2, 2), Box(kB, 4, 0, 1, 2), Box(kA, 0, 2, 2, 1),
      Box(kB, 2, 2, 2, 1), Box(kA, 4, 2, 1, 1)}},
};

class CheckerFlags : public OnRaster, public ::testing::WithParamInterface<CheckerCase> {};

TEST_P(CheckerFlags, PaintsCellsRowByRow) {
    drawChecker(target, 0, 0, 5, 3, 2, 2, kA, kB, GetParam().flags);
    EXPECT_CALL_LIST(calls(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Flags, CheckerFlags, ::testing::ValuesIn(kCheckerFlags),
                         [](const auto &info) { return std::string(info.param.name); });

using Checker = OnRaster;

// The right edge is -10 + -5 = -15, raised to 0, so the walk covers -10 to 0 in cells of 4 and
// cuts the third to 2.
TEST_F(Checker, NegativeRightEdgeIsRaisedToZero) {
    drawChecker(target, -10, 0, -5, 1, 4, 1, kA, kB, 3);
    EXPECT_CALLS(calls(), {Box(kB, -10, 0, 4, 1), Box(kA, -6, 0, 4, 1), Box(kB, -2, 0, 2, 1)});
}

TEST_F(Checker, EmptyAreaDrawsNothing) {
    drawChecker(target, 5, 0, 0, 10, 1, 1, kA, kB, 3);    // x not left of right
    drawChecker(target, 0, 0, 10, -3, 1, 1, kA, kB, 3);   // bottom raised to 0 = y
    drawChecker(target, 3, 3, -10, -10, 1, 1, kA, kB, 3); // both raised to 0, left of x
    EXPECT_TRUE(calls().empty());
}

TEST_F(Checker, CellSizeBelowOneDrawsNothingAndSucceeds) {
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the bare braces then convert to it.
    for (auto [cw, ch] : {std::pair{0, 2}, {2, 0}, {-1, 2}, {2, INT_MIN}}) {
        drawChecker(target, 0, 0, 5, 3, cw, ch, kA, kB, 3);
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(Checker, CellsNearTheEndOfTheRangeEndTheWalk) {
    // The second cell's left edge lies beyond INT_MAX: the walk stops there.
    drawChecker(target, INT_MAX - 3, INT_MAX - 1, 3, 1, 2, 5, kA, kB, 3);
    // The right edge is exactly INT_MAX. The second cell starts at INT_MAX - 1 and its full width
    // would end past the int range, so it is cut to 1; the cell height of 5 is likewise cut to 1.
    EXPECT_CALLS(calls(), {Box(kB, INT_MAX - 3, INT_MAX - 1, 2, 1), Box(kA, INT_MAX - 1, INT_MAX - 1, 1, 1)});
    host.log().clear();
    // x + width wraps to a negative right edge, raised to 0: nothing to the right of x.
    drawChecker(target, INT_MAX, 0, 1, 1, 1, 1, kA, kB, 3);
    // The huge cell is cut to the 2 by 1 area. One box in the log also proves that the wrapped
    // call before it drew nothing.
    drawChecker(target, 0, 0, 2, 1, INT_MAX, INT_MAX, kA, kB, 3);
    EXPECT_CALLS(calls(), {Box(kB, 0, 0, 2, 1)});
}

// ---- Gradients -------------------------------------------------------------------------

using Gradient = OnRaster;

// Step i of n takes start + (end - start) * i / n in integers: blue at step 1 is 255 * 1 / 4 = 63.
// As i stops at n - 1, the end colour itself is not painted.
TEST_F(Gradient, HorizontalStopsOneStepShortOfTheEnd) {
    drawHorzGradient(target, 0, 0, 4, 7, 0, 0, 0, 100, 200, 255);
    EXPECT_CALLS(calls(), {RGBBox(0, 0, 0, 0, 0, 1, 7), RGBBox(25, 50, 63, 1, 0, 1, 7),
                           RGBBox(50, 100, 127, 2, 0, 1, 7), RGBBox(75, 150, 191, 3, 0, 1, 7)});
}

TEST_F(Gradient, FallingComponentsTruncateTowardTheStart) {
    drawHorzGradient(target, 5, 6, 3, 2, 10, 10, 10, 0, 0, 0);
    EXPECT_CALLS(calls(), {RGBBox(10, 10, 10, 5, 6, 1, 2), RGBBox(7, 7, 7, 6, 6, 1, 2),
                           RGBBox(4, 4, 4, 7, 6, 1, 2)});
}

// Only the height sets the number of steps, so the negative width goes out to the host unchanged.
TEST_F(Gradient, VerticalStepsDownInRows) {
    drawVertGradient(target, 5, 6, -3, 4, 10, 20, 30, 0, 60, 30);
    EXPECT_CALLS(calls(), {RGBBox(10, 20, 30, 5, 6, -3, 1), RGBBox(8, 30, 30, 5, 7, -3, 1),
                           RGBBox(5, 40, 30, 5, 8, -3, 1), RGBBox(3, 50, 30, 5, 9, -3, 1)});
}

TEST_F(Gradient, NoStepsForAnEmptyRun) {
    drawHorzGradient(target, 0, 0, 0, 5, 1, 2, 3, 4, 5, 6);
    drawHorzGradient(target, 0, 0, INT_MIN, 5, 1, 2, 3, 4, 5, 6);
    drawVertGradient(target, 0, 0, 5, -1, 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Gradient, ExtremeComponentsAndPositionsWrap) {
    // The position wraps as well: the second strip's x is INT_MAX + 1, which becomes INT_MIN.
    drawHorzGradient(target, INT_MAX, 0, 2, 1, INT_MIN, INT_MAX, 0, INT_MAX, INT_MIN, 0);
    // The difference INT_MAX - INT_MIN wraps to -1, so the second step is the start.
    EXPECT_CALLS(host.log().only({"drawRGBBox"}), {RGBBox(INT_MIN, INT_MAX, 0, INT_MAX, 0, 1, 1),
                                                    RGBBox(INT_MIN, INT_MAX, 0, INT_MIN, 0, 1, 1)});
    // Components outside 0 to 255 are the caller's to avoid: the host records them.
    EXPECT_EQ(host.takeMisuses().size(), 2u);
}

// ---- Gradient button -------------------------------------------------------------------

using GradientButton = OnRaster;

const int kGrey80 = 0x01505050;

// The outline takes the first and last row, which leaves 2 - 2 = 0 rows for the face. The whole
// log is compared, so a stray face row would fail.
TEST_F(GradientButton, HeightTwoIsOnlyTheOutline) {
    drawGradientButton(target, 1, 2, 30, 2, 100, 100, 100, false);
    EXPECT_CALLS(calls(), {Box(kGrey80, 1, 2, 30, 1), Box(kGrey80, 30, 2, 1, 2),
                           Box(kGrey80, 1, 2, 1, 2), Box(kGrey80, 1, 3, 30, 1)});
}

TEST_F(GradientButton, ReleasedDarkensDownwardPressedBrightens) {
    drawGradientButton(target, 0, 0, 12, 10, 100, 100, 100, false);
    auto rows = host.log().only({"drawRGBBox"});
    ASSERT_EQ(rows.size(), 8u);
    // Height 10 less two outline rows gives 8 face rows, inset by 1 at each side. The pressed face
    // starts 60 below the given 100, and 40 + 60 * 7 / 8 = 92 is its last row.
    EXPECT_CALLS((std::vector{rows.front(), rows.back()}),
                 {RGBBox(100, 100, 100, 1, 1, 10, 1), RGBBox(62, 62, 62, 1, 8, 10, 1)});
    host.log().clear();
    drawGradientButton(target, 0, 0, 12, 10, 100, 100, 100, true);
    rows = host.log().only({"drawRGBBox"});
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_CALLS((std::vector{rows.front(), rows.back()}),
                 {RGBBox(40, 40, 40, 1, 1, 10, 1), RGBBox(92, 92, 92, 1, 8, 10, 1)});
}

TEST_F(GradientButton, DarkComponentsGoNegativeUnclamped) {
    drawGradientButton(target, 0, 0, 3, 3, 10, 50, 255, true);
    // 10, 50 and 255 less 60 give -50, -10 and 195. Two components are out of range, yet the host
    // reports one misuse for the box.
    EXPECT_CALLS(host.log().only({"drawRGBBox"}), {RGBBox(-50, -10, 195, 1, 1, 1, 1)});
    EXPECT_EQ(host.takeMisuses(),
              (std::vector<std::string>{"drawRGBBox: colour components must be 0 to 255, not -50, -10, 195"}));
}

}  // namespace
}  // namespace vesk::testing
