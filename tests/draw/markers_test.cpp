/*
 * Checks the expander marker and the panel size grip. Expander tests paint on a raster and compare
 * the log with boxes, or with the log of the arrow that the triangle should equal. Size grip tests
 * need a panel instead, because the grip reads the panel's size, and on request the mouse
 * position, before it draws. Those tests check the reads and the lines separately, and a refusal
 * must leave the log empty.
 */
#include <climits>

#include "draw/markers.h"
#include "draw_fixture.h"
#include "draw/glyphs/arrows.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

const int kInk = 0x01102030;

// ---- Expander --------------------------------------------------------------------------

struct SignCase {
    int width, height;
    // The level bar comes first and the upright bar second, which is why front() alone gives the
    // minus.
    std::vector<hostsim::Call> collapsed;  // the expanded sign is its first call
};

// A bar starts at 0.2 of the size, truncated, plus 1, and is 0.6 of the size long, truncated; it
// lies across the other axis at half the size. For 15 by 7 the level bar has x = 3 + 1, y = 7 / 2
// = 3 and length 9, and the upright one x = 7, y = 1 + 1 and length 4.
const std::vector<SignCase> kSigns = {
    {9, 9, {Box(kInk, 2, 4, 5, 1), Box(kInk, 4, 2, 1, 5)}},
    {10, 10, {Box(kInk, 3, 5, 6, 1), Box(kInk, 5, 3, 1, 6)}},  // 0.6 x 10 counts as 6
    {1, 1, {Box(kInk, 1, 0, 0, 1), Box(kInk, 0, 1, 1, 0)}},    // zero-length bars still go out
    {15, 7, {Box(kInk, 4, 3, 9, 1), Box(kInk, 7, 2, 1, 4)}},
};

class ExpanderSign : public OnRaster, public ::testing::WithParamInterface<SignCase> {};

TEST_P(ExpanderSign, PlusWhenCollapsedMinusWhenExpanded) {
    const SignCase &c = GetParam();
    EXPECT_TRUE(drawExpander(target, 0, 0, c.width, c.height, kInk, true, 1));
    EXPECT_CALL_LIST(calls(), c.collapsed);
    host.log().clear();
    EXPECT_TRUE(drawExpander(target, 0, 0, c.width, c.height, kInk, false, 1));
    EXPECT_CALLS(calls(), {c.collapsed.front()});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExpanderSign, ::testing::ValuesIn(kSigns));

using Expander = OnRaster;

// Both routines get the same point, so for this shape x and y are the arrow's anchor and not the
// corner of a box, as they are for the sign.
TEST_F(Expander, TriangleIsTheNarrowSolidArrowCentredOnThePoint) {
    for (bool collapsed : {true, false}) {
        SCOPED_TRACE(collapsed);
        host.log().clear();
        EXPECT_TRUE(drawExpander(target, 30, 40, 9, 9, kInk, collapsed, 0));
        auto marker = calls();
        host.log().clear();
        drawArrow(target, 30, 40, collapsed ? VESK_ARROW_RIGHT_NARROW : VESK_ARROW_DOWN_NARROW,
                  VESK_ARROW_STYLE_SOLID, kInk);
        // Two empty logs would compare as equal, so the marker must have drawn something.
        ASSERT_FALSE(marker.empty());
        EXPECT_CALL_LIST(marker, calls());
    }
}

// Shape 2 is accepted at a valid size, so its refusal here shows that the size is checked before
// the shape.
TEST_F(Expander, SizeBelowOneRefusesEveryShape) {
    for (int shape : {0, 1, 2}) {
        EXPECT_FALSE(drawExpander(target, 0, 0, 0, 9, kInk, true, shape));
        EXPECT_FALSE(drawExpander(target, 0, 0, 9, -1, kInk, true, shape));
        EXPECT_FALSE(drawExpander(target, 0, 0, INT_MIN, INT_MIN, kInk, true, shape));
    }
    EXPECT_TRUE(calls().empty());
}

TEST_F(Expander, UnknownShapesSucceedWithoutDrawing) {
    for (int shape : {2, -1, INT_MAX, INT_MIN}) EXPECT_TRUE(drawExpander(target, 0, 0, 9, 9, kInk, true, shape));
    EXPECT_TRUE(calls().empty());
}

TEST_F(Expander, ExtremeBoxesWrap) {
    drawExpander(target, INT_MAX, INT_MAX, INT_MAX, INT_MAX, kInk, true, 1);
    const int inset = static_cast<int>(0.2 * INT_MAX), bar = static_cast<int>(0.6 * INT_MAX);
    // The sums are made in unsigned, where wrapping is defined, and then turned back to int; the
    // same sum in int would be undefined behaviour.
    const int along = static_cast<int>(static_cast<unsigned>(INT_MAX) + inset + 1);
    const int half = static_cast<int>(static_cast<unsigned>(INT_MAX) + INT_MAX / 2);
    EXPECT_CALLS(calls(), {Box(kInk, along, half, bar, 1), Box(kInk, half, along, 1, bar)});
}

// ---- Size grip -------------------------------------------------------------------------

class SizeGrip : public ::testing::Test {
protected:
    hostsim::SimHost host;
    LWPanelFuncs *funcs = host.panelFuncs();
    // Members are initialised in the order they are declared, and makePanel uses both host and
    // funcs, so the panel must stay below them.
    LWPanelID panel = makePanel(200, 100);

    LWPanelID makePanel(int w, int h) {
        LWPanelID p = funcs->create("grip", funcs);
        // Attribute 2 takes the width and 3 the height, each through a pointer to the value.
        funcs->set(p, 2, &w);
        funcs->set(p, 3, &h);
        // Drops the calls made while setting up, so that tests can count what the grip itself
        // does.
        host.log().clear();
        return p;
    }
    void mouseAt(int x, int y) {
        // Written straight into the simulated panel.
        host.panel(panel)->mouseX = x;
        host.panel(panel)->mouseY = y;
    }
    std::vector<hostsim::Call> reads() { return host.log().only({"panelGet"}); }
    std::vector<hostsim::Call> lines() { return host.log().only({"drawLine"}); }
};

// Worked out for a panel of 200 by 100. Four dark diagonals start 18, 14, 10 and 6 left of the
// right edge and end 2 short of it; each accent line starts 1 further right, and all accents
// follow all darks.
std::vector<hostsim::Call> gripLines(int accent) {
    const int dark = 0x102C;
    return {On("panel 1", Line(dark, 182, 98, 198, 82)), Line(dark, 186, 98, 198, 86),
            Line(dark, 190, 98, 198, 90),  Line(dark, 194, 98, 198, 94),
            Line(accent, 183, 98, 198, 83), Line(accent, 187, 98, 198, 87),
            Line(accent, 191, 98, 198, 91), Line(accent, 195, 98, 198, 95)};
}

hostsim::Call Get(int attribute) { return {"panelGet", {H("panel 1"), I(attribute)}, {}}; }

// The mouse is inside the corner on purpose: without the hover flag it must be neither read nor
// acted on. The 10 calls are 2 reads and 8 lines.
TEST_F(SizeGrip, WithoutHoverReadsOnlyTheSize) {
    mouseAt(190, 90);
    EXPECT_TRUE(drawSizeGrip(funcs, panel, false));
    EXPECT_CALLS(reads(), {Get(3), Get(2)});
    EXPECT_CALL_LIST(lines(), gripLines(0x1034));
    EXPECT_EQ(host.log().calls().size(), 10u);  // nothing but the reads and the lines
}

struct HoverCase {
    int mouseX, mouseY, accent;
};

class SizeGripHover : public SizeGrip, public ::testing::WithParamInterface<HoverCase> {};

// The corner begins at 200 - 20 = 180 and 100 - 20 = 80, and those values themselves do not count.
// At -5, 500 the y is past 80, but that alone does not brighten.
TEST_P(SizeGripHover, LightRidgesBrightenOnlyStrictlyInsideTheCorner) {
    mouseAt(GetParam().mouseX, GetParam().mouseY);
    EXPECT_TRUE(drawSizeGrip(funcs, panel, true));
    EXPECT_CALLS(reads(), {Get(3), Get(2), Get(4), Get(5)});
    EXPECT_CALL_LIST(lines(), gripLines(GetParam().accent));
}

INSTANTIATE_TEST_SUITE_P(Mouse, SizeGripHover,
                         ::testing::Values(HoverCase{181, 81, 0x1038}, HoverCase{199, 99, 0x1038},
                                           HoverCase{180, 90, 0x1034}, HoverCase{190, 80, 0x1034},
                                           HoverCase{-5, 500, 0x1034}));

// The panel was made and the log cleared by the fixture, so a single read before the null check
// would show.
TEST_F(SizeGrip, NullPanelOrFunctionsRefusedBeforeAnyHostCall) {
    EXPECT_FALSE(drawSizeGrip(funcs, nullptr, true));
    EXPECT_FALSE(drawSizeGrip(nullptr, panel, true));
    EXPECT_FALSE(drawSizeGrip(nullptr, nullptr, false));
    EXPECT_TRUE(host.log().calls().empty());
}

}  // namespace
}  // namespace vesk::testing
