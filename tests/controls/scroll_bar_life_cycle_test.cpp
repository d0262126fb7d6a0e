/*
 * Follows a scroll bar from creation to destruction by comparing the simulated host's call log
 * with what is expected. A standalone bar acquires two host services and puts one canvas control
 * on the panel; an embedded bar acquires the same services but lives in a parent's control. The
 * tests clear the log, take one step and compare, so whatever is logged between the clear and the
 * check counts. Bars made through the fixture's horizontal and vertical are destroyed in its
 * TearDown, while a bar made any other way has to be destroyed by the test that made it.
 */
#include "base/heap.h"
#include "tests/controls/scroll_bar_fixture.h"

using namespace vesk::testing;
using namespace hostsim::expect;

namespace {

TEST_F(ScrollBarTest, StandaloneCreationAcquiresThenAddsOneCanvasControl) {
    struct Case {
        bool horizontal;
        int hotWidth, hotHeight;  // the bar less its one-pixel rim
    };
    // The rim comes off the thickness alone: 17 - 2 = 15, while the length handed to the host
    // stays the 120 asked for.
    for (Case c : {Case{true, 120, 15}, Case{false, 15, 120}}) {
        SCOPED_TRACE(c.horizontal);
        host.log().clear();
        VeskScrollBar *bar = c.horizontal ? horizontal(120) : vertical(120);
        ASSERT_NE(bar, nullptr);
        LWControl *ctl = controlOf(bar);
        const std::string control = host.nameOf(ctl);
        // The whole log is compared, so this fixes the order too: both services are acquired
        // before the control is added, and the control gets its settings last. The one value left
        // open here is covered below, where the draw function is read back from the host's
        // control.
        EXPECT_CALLS(host.log().calls(),
                     {Global("LWPanelServices", 1), Global("RasterServices", 1),
                      {"addControl", {H("panel 1"), S("CanvasControl"), I(19), I(c.hotWidth), I(c.hotHeight), S("")}, control},
                      {"ctlSet", {H(control), I(13), AnyArg()}, {}},
                      CtlSetPtr(control, 16, host.nameOf(bar)),
                      CtlSetPtr(control, 14, "null")});
        hostsim::Control *hc = hostsim::SimHost::control(ctl);
        EXPECT_EQ(hc->drawFn, &vesk::scrollDraw);
        EXPECT_EQ(hc->userData, bar);
        EXPECT_EQ(hc->eventFn, nullptr);
        // Defaults: range 0 to 100, position 0, span 1.
        EXPECT_EQ(pc.scrollGetMin(bar), 0);
        EXPECT_EQ(pc.scrollGetMax(bar), 100);
        EXPECT_EQ(pc.scrollGetPosition(bar), 0);
        EXPECT_EQ(pc.scrollGetSpan(bar), 1);
        // The bar is 120 by 17 with its rim, painted through the panel it was given.
        host.log().clear();
        // Drawing through the control, not by calling scrollDraw, shows that the registered
        // function and user data work together.
        ctl->draw(ctl, DR_REFRESH);
        const int w = c.horizontal ? 120 : 17, h = c.horizontal ? 17 : 120;
        EXPECT_CALLS(host.log().only({"rasterCreate", "blitPanel"}),
                     {{"rasterCreate", {I(w), I(h), I(0)}, {}},
                      {"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(x0(bar)), I(y0(bar)), I(w), I(h)}, {}}});
        // Idle, with no change callback: a press after the thumb pages and tells no one.
        EXPECT_EQ(mouseOf(bar), Mouse::Idle);
        // The thumb is 30 of the 120 pixels, so 110 lies past it, and a page is the default span
        // of 1: position 0 becomes 1.
        EXPECT_EQ(c.horizontal ? alongH(bar, kDown, 110) : alongV(bar, kDown, 110), bar);
        EXPECT_EQ(pc.scrollGetPosition(bar), 1);
        c.horizontal ? alongH(bar, kUp, 110) : alongV(bar, kUp, 110);
    }
}

// An embedded bar has no host control to hand out, so scrollControl answers null and the panel
// still counts one control, the parent. The second argument in the Global entries tells acquiring
// (1) from releasing (2).
TEST_F(ScrollBarTest, EmbeddedCreationAddsNoControl) {
    LWControl *parent = host.panelFuncs()->addControl(panel, "CanvasControl", nullptr, "");
    host.log().clear();
    VeskScrollBar *bar = vesk::scrollCreateEmbedded(host.global(), panel, 80, false, parent, 40, -1);
    ASSERT_NE(bar, nullptr);
    EXPECT_CALLS(host.log().calls(), {Global("LWPanelServices", 1), Global("RasterServices", 1)});
    EXPECT_EQ(pc.scrollControl(bar), nullptr);
    EXPECT_EQ(host.panel(panel)->controls.size(), 1u);
    host.log().clear();
    // This bar did not go through the fixture's track, so TearDown does not know it.
    pc.scrollDestroy(bar);
    EXPECT_CALLS(host.log().calls(), {Global("LWPanelServices", 2), Global("RasterServices", 2)});
}

TEST_F(ScrollBarTest, DestructionReleasesWhatCreationAcquiredOnceEach) {
    const char *services[] = {"LWPanelServices", "RasterServices", "ContextMenuServices", "Info Messages 2"};
    LWControl *parent = host.panelFuncs()->addControl(panel, "CanvasControl", nullptr, "");
    // Created straight through the table and not with the fixture's helpers: those would record
    // the bars, and TearDown would destroy them a second time.
    VeskScrollBar *bars[] = {pc.scrollCreateHorizontal(host.global(), panel, 50),
                         pc.scrollCreateVertical(host.global(), panel, 50),
                         vesk::scrollCreateEmbedded(host.global(), panel, 50, true, parent, 0, 30)};
    // Counted after creation: the parent and the two standalone bars' controls make 3, the
    // embedded bar adding none. The same number must remain once the bars are gone.
    const int controls = static_cast<int>(host.panel(panel)->controls.size());
    for (VeskScrollBar *bar : bars) {
        host.log().clear();
        pc.scrollDestroy(bar);
        EXPECT_CALLS(host.log().calls(), {Global("LWPanelServices", 2), Global("RasterServices", 2)})
            << "releases in acquisition order and removes nothing";
    }
    for (const char *name : services) {
        SCOPED_TRACE(name);
        // Three bars with one acquisition each give 3 for the two services a bar uses. The other
        // two names must stay at 0, which would catch a bar that began to acquire them.
        const int expected = (std::string(name) == "LWPanelServices" || std::string(name) == "RasterServices") ? 3 : 0;
        EXPECT_EQ(host.acquisitions(name), expected);
        EXPECT_EQ(host.releases(name), expected);
    }
    EXPECT_EQ(static_cast<int>(host.panel(panel)->controls.size()), controls)
        << "the host controls stay on the panel";
}

// The empty log shows that a bar's memory is obtained before any service is acquired or control
// added, so a failure has nothing to undo. Moving an acquisition ahead of the allocation would
// break this for the three ways of creating a bar.
TEST_F(ScrollBarTest, AFailedAllocationLeavesNothingBehind) {
    LWControl *parent = host.panelFuncs()->addControl(panel, "CanvasControl", nullptr, "");
    host.log().clear();
    struct Case {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing; the standalone
        // ones ignore the parent they are passed.
        VeskScrollBar *(*create)(hostsim::SimHost &, LWPanelID, LWControl *);
    };
    const Case cases[] = {
        {"horizontal", [](hostsim::SimHost &h, LWPanelID p, LWControl *) { return vesk::kPanelControls.scrollCreateHorizontal(h.global(), p, 60); }},
        {"vertical", [](hostsim::SimHost &h, LWPanelID p, LWControl *) { return vesk::kPanelControls.scrollCreateVertical(h.global(), p, 60); }},
        {"embedded", [](hostsim::SimHost &h, LWPanelID p, LWControl *c) { return vesk::scrollCreateEmbedded(h.global(), p, 60, true, c, 0, 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Failure is switched on around the create call alone and off again before the checks.
        vesk::failAllocationsFrom(1);
        VeskScrollBar *bar = c.create(host, panel, parent);
        vesk::failAllocationsFrom(0);
        EXPECT_EQ(bar, nullptr);
        EXPECT_TRUE(host.log().calls().empty()) << host.log().text();
    }
    EXPECT_EQ(host.acquisitions("LWPanelServices"), 0);
    EXPECT_EQ(host.acquisitions("RasterServices"), 0);
    EXPECT_EQ(host.panel(panel)->controls.size(), 1u);
}

// Getters answer 0 or null for a null bar, and the setters and the draw function return without
// effect.
TEST_F(ScrollBarTest, NullObjectsAreRefusedBeforeAnyHostCall) {
    host.log().clear();
    pc.scrollSetCallback(nullptr, &Changes::record, &changes);
    pc.scrollSetPosition(nullptr, 5);
    pc.scrollSetSpan(nullptr, 5);
    pc.scrollSetMin(nullptr, 5);
    pc.scrollSetMax(nullptr, 5);
    pc.scrollSetRange(nullptr, 1, 5);
    EXPECT_EQ(pc.scrollGetPosition(nullptr), 0);
    EXPECT_EQ(pc.scrollGetSpan(nullptr), 0);
    EXPECT_EQ(pc.scrollGetMin(nullptr), 0);
    EXPECT_EQ(pc.scrollGetMax(nullptr), 0);
    EXPECT_EQ(pc.scrollControl(nullptr), nullptr);
    int other;
    EXPECT_EQ(pc.scrollEvent(nullptr, nullptr, kDown, 0, 0), nullptr);
    // A live bar hands back another control's capture untouched, but a null bar answers null even
    // then. Only the address of other is used, so it needs no value.
    EXPECT_EQ(pc.scrollEvent(nullptr, &other, kDown, 0, 0), nullptr);
    vesk::scrollDraw(nullptr, nullptr, 3);
    EXPECT_TRUE(host.log().calls().empty());
}

// Since a failed creation answers null for a scroll bar, a client can pass that result on to
// scrollDestroy without testing it.
TEST_F(ScrollBarTest, EveryDestroyingEntryAcceptsNull) {
    host.log().clear();
    pc.menuDestroy(nullptr);
    pc.scrollDestroy(nullptr);
    pc.listDestroy(nullptr);
    EXPECT_TRUE(host.log().calls().empty());
}

// The setters store and nothing else: no clamping of position and span, no callback, no
// redraw; the range rules keep the minimum at or below the maximum.
struct SetterCase {
    const char *what;
    void (*apply)(VeskScrollBar *);
    int minimum, maximum;  // after, from range 0 to 100
};

// When the two ends cross, the value being set gives way to the end already stored: a minimum of
// 150 against a maximum of 100 is stored as 100, and a maximum of -5 against a minimum of 0 as 0.
// In scrollSetRange the first argument wins, so 30 and 10 become 30 and 30. Equal ends are a
// valid, empty range.
const SetterCase kSetters[] = {
    {"min below max", [](VeskScrollBar *b) { vesk::scrollSetMin(b, 40); }, 40, 100},
    {"min negative", [](VeskScrollBar *b) { vesk::scrollSetMin(b, -20); }, -20, 100},
    {"min equal to max becomes max", [](VeskScrollBar *b) { vesk::scrollSetMin(b, 100); }, 100, 100},
    {"min above max becomes max", [](VeskScrollBar *b) { vesk::scrollSetMin(b, 150); }, 100, 100},
    {"max above min", [](VeskScrollBar *b) { vesk::scrollSetMax(b, 30); }, 0, 30},
    {"max equal to min", [](VeskScrollBar *b) { vesk::scrollSetMax(b, 0); }, 0, 0},
    {"max below min becomes min", [](VeskScrollBar *b) { vesk::scrollSetMax(b, -5); }, 0, 0},
    {"range in order", [](VeskScrollBar *b) { vesk::scrollSetRange(b, -10, 10); }, -10, 10},
    {"range reversed keeps the first as both", [](VeskScrollBar *b) { vesk::scrollSetRange(b, 30, 10); }, 30, 30},
    {"range empty", [](VeskScrollBar *b) { vesk::scrollSetRange(b, 7, 7); }, 7, 7},
};

TEST_F(ScrollBarTest, SettersFollowTheirRangeRules) {
    for (const SetterCase &c : kSetters) {
        SCOPED_TRACE(c.what);
        // A fresh bar for each case, so that the rules start from 0 to 100 and not from the
        // previous case's result.
        VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
        c.apply(bar);
        EXPECT_EQ(pc.scrollGetMin(bar), c.minimum);
        EXPECT_EQ(pc.scrollGetMax(bar), c.maximum);
    }
}

TEST_F(ScrollBarTest, PositionAndSpanAreStoredUnchangedAndSilently) {
    VeskScrollBar *bar = prepared(vertical(100), 10, 0);
    pc.scrollSetPosition(bar, 5000);
    pc.scrollSetSpan(bar, -3);
    // The range shrinks after the position is set, and 5000 still stays as it is. Limits are
    // applied where the position is used, as when the thumb is painted, so a getter may answer a
    // value outside the range.
    pc.scrollSetRange(bar, 0, 10);
    EXPECT_EQ(pc.scrollGetPosition(bar), 5000);
    EXPECT_EQ(pc.scrollGetSpan(bar), -3);
    EXPECT_TRUE(host.log().calls().empty()) << "no redraw";
    EXPECT_TRUE(changes.positions.empty());
}

}  // namespace
