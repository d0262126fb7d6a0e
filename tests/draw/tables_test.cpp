// Both drawing tables, slot by slot: identical host calls for rasters and panels, only
// the leading drawing operations, and answers of exactly 1 or 0.
#include <climits>
#include <functional>
#include <set>

#include "draw/fills.h"
#include "draw/frames.h"
#include "draw/markers.h"
#include "draw_fixture.h"
#include "draw/glyphs/arrows.h"
#include "draw/glyphs/icons.h"
#include "module/tables.h"

namespace vesk::testing {
namespace {

using namespace hostsim::expect;

// What a case must do: kDraws answers 1 and makes calls, kNothing answers 1 without a call,
// kRefused answers 0 without a call.
enum Outcome { kDraws, kNothing, kRefused };

// The two tables are different types, so one case holds two functions. They come from the same
// macro text, which keeps their arguments identical.
struct SlotCase {
    const char *name;
    Outcome outcome;
    // Takes the table, then the handle to draw on and the host functions that go with it; the
    // case's own arguments are fixed inside.
    std::function<int(const VeskRasterDraw &, void *, const void *)> onRaster;
    std::function<int(const VeskPanelDraw &, void *, const void *)> onPanel;
};

// One call written once, made through either table.
#define SLOT_CASE(name, outcome, ...)                                                 \
    SlotCase {                                                                         \
        name, outcome,                                                                \
            [](const VeskRasterDraw &d, void *t, const void *f) { return d.__VA_ARGS__; }, \
            [](const VeskPanelDraw &d, void *t, const void *f) { return d.__VA_ARGS__; }   \
    }

// The name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. Flags are given odd values on purpose: 0x7FFFFFFC has its two low bits clear and so
// selects the sparse checkerboard, while -7 and 5 must count as set. The extreme cases check that
// both tables wrap alike and still answer 1. Zero cells, glyphs outside the catalogue and unknown
// shapes succeed without drawing; an expander with a size below 1 is refused.
const std::vector<SlotCase> kSlotCases = {
    SLOT_CASE("checker", kDraws, drawChecker(t, f, 0, 0, 5, 3, 2, 2, kA, kB, 3)),
    SLOT_CASE("checkerOffsetSparse", kDraws, drawChecker(t, f, -3, 7, 20, 9, 3, 4, kA, kB, 0x7FFFFFFC)),
    SLOT_CASE("checkerZeroCell", kNothing, drawChecker(t, f, 0, 0, 5, 3, 0, 2, kA, kB, 3)),
    SLOT_CASE("horzGroove", kDraws, drawHorzGroove(t, f, 4, 5, 30, 7)),
    SLOT_CASE("horzGrooveExtreme", kDraws, drawHorzGroove(t, f, INT_MAX, INT_MIN, INT_MIN, INT_MAX)),
    SLOT_CASE("vertGroove", kDraws, drawVertGroove(t, f, 10, 20, 30, 3)),
    SLOT_CASE("vertGrooveExtreme", kDraws, drawVertGroove(t, f, INT_MIN, INT_MAX, INT_MAX, INT_MIN)),
    SLOT_CASE("bevelFrame", kDraws, drawBevelFrame(t, f, 1, 2, 30, 20, 2, 3, kLight, kDark)),
    SLOT_CASE("bevelFrameExtreme", kDraws, drawBevelFrame(t, f, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MIN, INT_MAX, kLight, kDark)),
    SLOT_CASE("bevelBox", kDraws, drawBevelBox(t, f, 0, 0, 10, 8, 2, 3, kLight, kDark, kFill)),
    SLOT_CASE("bevelBoxExtreme", kDraws, drawBevelBox(t, f, INT_MIN, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, kLight, kDark, kFill)),
    SLOT_CASE("outlinedBevelBox", kDraws, drawOutlinedBevelBox(t, f, 3, 3, 20, 12, 1, 1, kLight, kDark, kFill)),
    SLOT_CASE("outlinedBevelBoxExtreme", kDraws, drawOutlinedBevelBox(t, f, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kLight, kDark, kFill)),
    SLOT_CASE("gradientButton", kDraws, drawGradientButton(t, f, 2, 2, 40, 12, 100, 120, 140, 0)),
    SLOT_CASE("gradientButtonPressed", kDraws, drawGradientButton(t, f, 2, 2, 40, 12, 10, 20, 30, -7)),
    SLOT_CASE("gradientButtonExtreme", kDraws, drawGradientButton(t, f, INT_MAX, INT_MIN, INT_MIN, 5, INT_MIN, INT_MAX, 0, 1)),
    SLOT_CASE("icon", kDraws, drawIcon(t, f, 5, 5, VESK_ICON_MOVIE_CAMERA, kA, kB)),
    SLOT_CASE("iconCentred", kDraws, drawIcon(t, f, 20, 20, VESK_ICON_GRIP_VERTICAL, kA, kB)),
    SLOT_CASE("iconExtreme", kDraws, drawIcon(t, f, INT_MAX, INT_MIN, VESK_ICON_SWIRL, kA, kB)),
    SLOT_CASE("iconOutOfCatalogue", kNothing, drawIcon(t, f, 5, 5, 19, kA, kB)),
    SLOT_CASE("iconNegative", kNothing, drawIcon(t, f, 5, 5, -1, kA, kB)),
    SLOT_CASE("expanderTriangle", kDraws, drawExpander(t, f, 30, 40, 9, 9, kA, 1, 0)),
    SLOT_CASE("expanderSign", kDraws, drawExpander(t, f, 0, 0, 9, 9, kA, 5, 1)),
    SLOT_CASE("expanderExtreme", kDraws, drawExpander(t, f, INT_MAX, INT_MIN, INT_MAX, INT_MAX, kA, 1, 1)),
    SLOT_CASE("expanderRefused", kRefused, drawExpander(t, f, 0, 0, 0, 9, kA, 1, 0)),
    SLOT_CASE("expanderRefusedMin", kRefused, drawExpander(t, f, 0, 0, 9, INT_MIN, kA, 1, 1)),
    SLOT_CASE("expanderOtherShape", kNothing, drawExpander(t, f, 0, 0, 9, 9, kA, 1, 2)),
    SLOT_CASE("arrow", kDraws, drawArrow(t, f, 10, 10, VESK_ARROW_DOUBLE_LEFT, VESK_ARROW_STYLE_OUTLINE, kA)),
    SLOT_CASE("arrowLines", kDraws, drawArrow(t, f, 10, 10, VESK_ARROW_RIGHT, VESK_ARROW_STYLE_OPEN, kA)),
    SLOT_CASE("arrowExtreme", kDraws, drawArrow(t, f, INT_MIN, INT_MAX, VESK_ARROW_UP, VESK_ARROW_STYLE_OUTLINE, kA)),
    SLOT_CASE("arrowUnused", kNothing, drawArrow(t, f, 10, 10, 16, VESK_ARROW_STYLE_SOLID, kA)),
    SLOT_CASE("arrowBadStyle", kNothing, drawArrow(t, f, 10, 10, VESK_ARROW_UP, -1, kA)),
    SLOT_CASE("horzGradient", kDraws, drawHorzGradient(t, f, 0, 0, 4, 7, 0, 0, 0, 100, 200, 255)),
    SLOT_CASE("horzGradientEmpty", kNothing, drawHorzGradient(t, f, 0, 0, INT_MIN, 7, 0, 0, 0, 1, 2, 3)),
    SLOT_CASE("horzGradientExtreme", kDraws, drawHorzGradient(t, f, INT_MAX, INT_MAX, 3, INT_MIN, INT_MIN, INT_MAX, 0, INT_MAX, INT_MIN, 0)),
    SLOT_CASE("vertGradient", kDraws, drawVertGradient(t, f, 3, 4, 5, 6, 255, 0, 10, 0, 255, 10)),
    SLOT_CASE("vertGradientExtreme", kDraws, drawVertGradient(t, f, INT_MIN, INT_MAX, INT_MAX, 2, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN)),
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlotCase. Without it a failure would print the case as raw bytes.
void PrintTo(const SlotCase &c, std::ostream *os) { *os << c.name; }

// Holds one raster and one panel on the same host, so both tables can be run and compared within
// one test.
class TwoTargets : public ::testing::Test {
protected:
    hostsim::SimHost host;
    // Raster and panel are made from the host and must be declared after it. As the first of their
    // kind on a fresh host they are logged as "raster 1" and "panel 1", the names the tests look
    // for.
    LWRasterID raster = host.newRaster(64, 64);
    LWPanelID panel = host.panelFuncs()->create("draw", host.panelFuncs());

    // Drops whatever making the raster and the panel has logged, so the first list a test reads
    // holds drawing only.
    void SetUp() override { host.log().clear(); }
};

class BothTables : public TwoTargets, public ::testing::WithParamInterface<SlotCase> {};

// Returns the text of the first call that is not one of the four drawing operations or does not go
// to the given handle, and an empty string when there is none. Comparing the result with "" makes
// a failure show the offending call.
std::string handlesOtherThan(const std::vector<hostsim::Call> &calls, const std::string &handle) {
    static const std::set<std::string> kDrawingOps = {"drawPixel", "drawLine", "drawBox",
                                                      "drawRGBBox"};
    for (const auto &call : calls) {
        // The check for an empty argument list must come before args[0] is read.
        if (!kDrawingOps.count(call.op) || call.args.empty() || call.args[0].text != handle)
            return call.str();
    }
    return {};
}

// Runs the case through the raster table, sets its calls and misuses aside, clears the log, runs
// it through the panel table and compares the two. The answers, the presence of calls and the
// handles are checked separately, because two tables that are wrong in the same way would still
// match each other.
TEST_P(BothTables, RasterAndPanelMakeTheSameCalls) {
    const SlotCase &c = GetParam();
    // Components out of range (the extreme cases, the pressed face of a dark button) are
    // misuse the host records beside the calls; both tables make the same.
    auto drawing = [&] { return host.log().where([](const hostsim::Call &call) { return call.op != "misuse"; }); };
    const int onRaster = c.onRaster(kRasterDraw, raster, host.rasterFuncs());
    const auto rasterCalls = drawing();
    // Taken before the panel runs, so that each table's misuses are gathered on their own and can
    // be compared below.
    const auto rasterMisuses = host.takeMisuses();
    host.log().clear();
    // The panel is drawn on through drawFuncs; panelFuncs, which made it, is the table for
    // creating panels and for their attributes.
    const int onPanel = c.onPanel(kPanelDraw, panel, host.drawFuncs());
    const auto panelCalls = drawing();
    EXPECT_EQ(host.takeMisuses(), rasterMisuses);

    // Compared as a number, so a slot that answered some other nonzero value for success would
    // fail.
    const int answer = c.outcome == kRefused ? 0 : 1;
    EXPECT_EQ(onRaster, answer);
    EXPECT_EQ(onPanel, answer);
    // Guards the comparison below, which two empty lists would also pass.
    EXPECT_EQ(rasterCalls.empty(), c.outcome != kDraws);
    EXPECT_EQ(handlesOtherThan(rasterCalls, "raster 1"), "");
    EXPECT_EQ(handlesOtherThan(panelCalls, "panel 1"), "");
    // The handles were checked just above and must differ between the two lists, so they are
    // stripped here. An empty string means no difference.
    EXPECT_EQ(hostsim::firstDifference(hostsim::withoutTarget(rasterCalls),
                                       hostsim::withoutTarget(panelCalls)),
              "");
}

INSTANTIATE_TEST_SUITE_P(Slots, BothTables, ::testing::ValuesIn(kSlotCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every glyph of both catalogues, through both tables.
TEST_F(TwoTargets, EveryGlyphMakesTheSameCallsInBothTables) {
    // Expects 1 even for glyphs outside the catalogue, and does not ask for any calls, since some
    // types draw nothing. The log is not filtered here, so a recorded misuse would be reported by
    // handlesOtherThan as a foreign operation.
    auto compare = [&](const std::function<int(const void *)> &rasterCall,
                       const std::function<int(const void *)> &panelCall) {
        host.log().clear();
        EXPECT_EQ(rasterCall(host.rasterFuncs()), 1);
        // Copied out before the clear that makes room for the panel's calls.
        const auto rasterCalls = host.log().calls();
        host.log().clear();
        EXPECT_EQ(panelCall(host.drawFuncs()), 1);
        const auto panelCalls = host.log().calls();
        EXPECT_EQ(handlesOtherThan(rasterCalls, "raster 1"), "");
        EXPECT_EQ(handlesOtherThan(panelCalls, "panel 1"), "");
        EXPECT_EQ(hostsim::firstDifference(hostsim::withoutTarget(rasterCalls),
                                           hostsim::withoutTarget(panelCalls)),
                  "");
    };
    // The catalogue runs from 0 to 18, so the loop goes one past it at each end.
    for (int type = -1; type <= 19; ++type) {
        SCOPED_TRACE("icon " + std::to_string(type));
        compare([&](const void *f) { return kRasterDraw.drawIcon(raster, f, 3, 4, type, kA, kB); },
                [&](const void *f) { return kPanelDraw.drawIcon(panel, f, 3, 4, type, kA, kB); });
    }
    // Pairs 20 types with 5 styles. Among them are type 16 and style -1, for which the slot cases
    // above expect success without a call.
    for (int type = -1; type <= 18; ++type)
        for (int style = -1; style <= 3; ++style) {
            SCOPED_TRACE("arrow " + std::to_string(type) + " style " + std::to_string(style));
            compare([&](const void *f) { return kRasterDraw.drawArrow(raster, f, 9, 8, type, style, kA); },
                    [&](const void *f) { return kPanelDraw.drawArrow(panel, f, 9, 8, type, style, kA); });
        }
}

// ---- Each slot hands its arguments to its routine unchanged and in order ----------------

struct ForwardCase {
    const char *name;
    // The answer expected from the slot. The routine's own result is not looked at.
    int answer;
    std::function<int(const VeskRasterDraw &, void *, const void *)> onRaster;
    std::function<int(const VeskPanelDraw &, void *, const void *)> onPanel;
    // Calls the drawing routine directly, without a table; its log is what both slots are measured
    // against.
    std::function<void(const DrawTarget &)> routine;
};

// Every argument differs from its neighbours, so a swapped or dropped one shows in the calls.
#define FORWARD_CASE(name, answer, slotCall, routineCall)                                \
    ForwardCase {                                                                        \
        name, answer,                                                                    \
            [](const VeskRasterDraw &d, void *t, const void *f) { return d.slotCall; },  \
            [](const VeskPanelDraw &d, void *t, const void *f) { return d.slotCall; },   \
            [](const DrawTarget &target) { routineCall; }                                \
    }

// The slot's int flags and the routine's bool stand side by side: 4, 3 and -2 must act as true and
// 0 as false. In the checker case a swap of 13 and 11 would move the right edge from 14 to 12 and
// the bottom from 13 to 15, and so change the boxes. The refused case has height 0 and is the one
// that answers 0 and makes no calls.
const std::vector<ForwardCase> kForwardCases = {
    FORWARD_CASE("checker", 1, drawChecker(t, f, 1, 2, 13, 11, 3, 4, kA, kB, 2),
                 drawChecker(target, 1, 2, 13, 11, 3, 4, kA, kB, 2)),
    FORWARD_CASE("horzGroove", 1, drawHorzGroove(t, f, 3, 5, 17, 7),
                 drawHorzGroove(target, 3, 5, 17, 7)),
    FORWARD_CASE("vertGroove", 1, drawVertGroove(t, f, 3, 5, 17, 7),
                 drawVertGroove(target, 3, 5, 17, 7)),
    FORWARD_CASE("bevelFrame", 1, drawBevelFrame(t, f, 1, 2, 30, 20, 3, 4, kLight, kDark),
                 drawBevelFrame(target, 1, 2, 30, 20, 3, 4, kLight, kDark)),
    FORWARD_CASE("bevelBox", 1, drawBevelBox(t, f, 1, 2, 30, 20, 3, 4, kLight, kDark, kFill),
                 drawBevelBox(target, 1, 2, 30, 20, 3, 4, kLight, kDark, kFill)),
    FORWARD_CASE("outlinedBevelBox", 1,
                 drawOutlinedBevelBox(t, f, 1, 2, 30, 20, 3, 4, kLight, kDark, kFill),
                 drawOutlinedBevelBox(target, 1, 2, 30, 20, 3, 4, kLight, kDark, kFill)),
    FORWARD_CASE("gradientButtonReleased", 1,
                 drawGradientButton(t, f, 1, 2, 9, 7, 100, 150, 200, 0),
                 drawGradientButton(target, 1, 2, 9, 7, 100, 150, 200, false)),
    FORWARD_CASE("gradientButtonPressed", 1,
                 drawGradientButton(t, f, 1, 2, 9, 7, 100, 150, 200, 4),
                 drawGradientButton(target, 1, 2, 9, 7, 100, 150, 200, true)),
    FORWARD_CASE("icon", 1, drawIcon(t, f, 3, 4, VESK_ICON_MOVIE_CAMERA, kA, kB),
                 drawIcon(target, 3, 4, VESK_ICON_MOVIE_CAMERA, kA, kB)),
    FORWARD_CASE("expanderSignCollapsed", 1, drawExpander(t, f, 2, 3, 11, 9, kA, 3, 1),
                 drawExpander(target, 2, 3, 11, 9, kA, true, 1)),
    FORWARD_CASE("expanderSignExpanded", 1, drawExpander(t, f, 2, 3, 11, 9, kA, 0, 1),
                 drawExpander(target, 2, 3, 11, 9, kA, false, 1)),
    FORWARD_CASE("expanderTriangle", 1, drawExpander(t, f, 20, 30, 11, 9, kA, -2, 0),
                 drawExpander(target, 20, 30, 11, 9, kA, true, 0)),
    FORWARD_CASE("expanderRefused", 0, drawExpander(t, f, 2, 3, 11, 0, kA, 1, 1),
                 drawExpander(target, 2, 3, 11, 0, kA, true, 1)),
    FORWARD_CASE("arrow", 1, drawArrow(t, f, 20, 30, VESK_ARROW_PAIR_VERTICAL_A, VESK_ARROW_STYLE_OUTLINE, kA),
                 drawArrow(target, 20, 30, VESK_ARROW_PAIR_VERTICAL_A, VESK_ARROW_STYLE_OUTLINE, kA)),
    FORWARD_CASE("horzGradient", 1, drawHorzGradient(t, f, 1, 2, 5, 3, 10, 20, 30, 250, 140, 70),
                 drawHorzGradient(target, 1, 2, 5, 3, 10, 20, 30, 250, 140, 70)),
    FORWARD_CASE("vertGradient", 1, drawVertGradient(t, f, 1, 2, 3, 5, 10, 20, 30, 250, 140, 70),
                 drawVertGradient(target, 1, 2, 3, 5, 10, 20, 30, 250, 140, 70)),
};

// Same purpose as for SlotCase: failures name the case.
void PrintTo(const ForwardCase &c, std::ostream *os) { *os << c.name; }

class Forwarding : public TwoTargets, public ::testing::WithParamInterface<ForwardCase> {};

// For each table, the log of the slot must equal the log of the routine called on a DrawTarget
// built from the same handle and functions. BothTables compares the tables with each other and
// would miss an argument that both pass wrongly; this test would catch it.
TEST_P(Forwarding, SlotMakesExactlyTheCallsOfItsRoutine) {
    const ForwardCase &c = GetParam();
    const DrawTarget onRaster(raster, host.rasterFuncs());
    const DrawTarget onPanel(panel, host.drawFuncs());
    // Clears the log, runs the slot, checks its answer and returns the log by value, so that the
    // next clear does not touch the result.
    auto logOf = [&](const std::function<int()> &draw) {
        host.log().clear();
        EXPECT_EQ(draw(), c.answer);
        return host.log().calls();
    };
    // The same without an answer to check, as the stored routine returns nothing.
    auto routineLog = [&](const DrawTarget &target) {
        host.log().clear();
        c.routine(target);
        return host.log().calls();
    };
    const auto direct = routineLog(onRaster);
    // A routine that drew nothing would make any silent slot look right, so calls are required
    // unless the case is refused.
    EXPECT_EQ(direct.empty(), c.answer == 0);
    EXPECT_EQ(hostsim::firstDifference(
                  logOf([&] { return c.onRaster(kRasterDraw, raster, host.rasterFuncs()); }), direct),
              "");
    // The panel gets a direct log of its own. The handles then agree as well, and nothing has to
    // be stripped before comparing.
    const auto panelDirect = routineLog(onPanel);
    EXPECT_EQ(hostsim::firstDifference(
                  logOf([&] { return c.onPanel(kPanelDraw, panel, host.drawFuncs()); }), panelDirect),
              "");
}

// The prefix Slots is used above too; the full names stay distinct because the suite name follows
// it.
INSTANTIATE_TEST_SUITE_P(Slots, Forwarding, ::testing::ValuesIn(kForwardCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Flags count as set when nonzero ----------------------------------------------------

using Flags = OnRaster;

// Compares each flag with 1 and not with a fixed list of calls, so the test holds whatever the
// button or the marker looks like.
TEST_F(Flags, AnyNonzeroFlagActsExactlyLikeOne) {
    const auto *funcs = host.rasterFuncs();
    auto logOf = [&](const std::function<int()> &draw) {
        host.log().clear();
        EXPECT_EQ(draw(), 1);
        return host.log().calls();
    };
    // 2 and INT_MIN have the lowest bit clear, so a slot that tested only that bit would fail.
    // INT_MIN would also become 0 if it were cut to a narrower integer.
    for (int flag : {2, -1, INT_MIN}) {
        SCOPED_TRACE(flag);
        // The two arguments may be evaluated in either order. That does no harm, because each
        // logOf clears the log first and returns its own copy.
        EXPECT_EQ(hostsim::firstDifference(
                      logOf([&] { return kRasterDraw.drawGradientButton(raster, funcs, 0, 0, 9, 9, 90, 90, 90, flag); }),
                      logOf([&] { return kRasterDraw.drawGradientButton(raster, funcs, 0, 0, 9, 9, 90, 90, 90, 1); })),
                  "");
        // The flag is the collapsed state here, tried for the triangle and for the sign.
        for (int shape : {0, 1})
            EXPECT_EQ(hostsim::firstDifference(
                          logOf([&] { return kRasterDraw.drawExpander(raster, funcs, 9, 9, 9, 9, kA, flag, shape); }),
                          logOf([&] { return kRasterDraw.drawExpander(raster, funcs, 9, 9, 9, 9, kA, 1, shape); })),
                      "");
    }
}

TEST(SizeGripSlot, HoverFlagIsNormalisedAndNullRefusedWithZero) {
    hostsim::SimHost host;
    LWPanelFuncs *funcs = host.panelFuncs();
    LWPanelID panel = funcs->create("grip", funcs);
    // The last pixel of the canvas lies in the grip's corner, so hovering has an effect. Taking it
    // from the canvas spares the test from fixing a panel size.
    host.panel(panel)->mouseX = host.panel(panel)->canvas.width() - 1;
    host.panel(panel)->mouseY = host.panel(panel)->canvas.height() - 1;
    host.log().clear();
    // The log for flag 1 is the reference. It includes the mouse reads, so a flag taken as unset
    // would differ by the missing reads as well as by the colour.
    EXPECT_EQ(kPanelDraw.drawSizeGrip(funcs, panel, 1), 1);
    const auto lit = host.log().calls();
    for (int hover : {2, -1}) {
        host.log().clear();
        EXPECT_EQ(kPanelDraw.drawSizeGrip(funcs, panel, hover), 1);
        EXPECT_EQ(hostsim::firstDifference(host.log().calls(), lit), "");
    }
    host.log().clear();
    // One null at a time, with the hover flag set and unset; either is refused with 0 before the
    // host is called.
    EXPECT_EQ(kPanelDraw.drawSizeGrip(funcs, nullptr, 1), 0);
    EXPECT_EQ(kPanelDraw.drawSizeGrip(nullptr, panel, 0), 0);
    EXPECT_TRUE(host.log().calls().empty());
}

// ---- Icon sizes ----------------------------------------------------------------------------

TEST(IconSize, NominalSizesByType) {
    struct Expected {
        int type, width, height;
    };
    // Types 14, 15 and 16 are the ones that are not 14 by 14; 15 and 16 have each other's width
    // and height, so a mix-up of the two slots would show. Types outside 0 to 18 give 0 for both.
    std::vector<Expected> cases = {{14, 5, 5}, {15, 10, 21}, {16, 21, 10}, {-1, 0, 0},
                                   {19, 0, 0}, {INT_MIN, 0, 0}, {INT_MAX, 0, 0}};
    // Together with 14, 15 and 16 above, this covers each type from 0 to 18, so a new icon type
    // needs an entry here or above.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18}) cases.push_back({type, 14, 14});
    hostsim::SimHost host;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Both tables carry their own size slots, so each is asked. The size depends on the type
        // alone and needs no raster or panel.
        EXPECT_EQ(kRasterDraw.iconWidth(c.type), c.width);
        EXPECT_EQ(kRasterDraw.iconHeight(c.type), c.height);
        EXPECT_EQ(kPanelDraw.iconWidth(c.type), c.width);
        EXPECT_EQ(kPanelDraw.iconHeight(c.type), c.height);
    }
    EXPECT_TRUE(host.log().calls().empty());
}

}  // namespace
}  // namespace vesk::testing
