// A progress object from creation to freeing: the host calls of each entry and the
// moves between created, open, closed and aborted.
#include "tests/progress/progress_fixture.h"

namespace vesk::testing {
namespace {

// Default for both the title and the first line of the abort question. Rows below that expect it
// as title and as line therefore check two separate fallbacks; the second line has no default and
// stays null.
constexpr const char *kQuestion = "Abort Processing?";

// Runs without the fixture because ProgressOnHost clears the log after newProgress, and the two
// service requests made there are what is checked. Their order counts, since the log is compared
// as a sequence.
TEST(ProgressLifeCycle, NewObjectTakesBothServicesAndStartsEmpty) {
    hostsim::SimHost host;
    const VeskPanelProgress &t = vesk::kPanelProgress;
    VeskProgressPanel *p = t.newProgress(host.global());
    ASSERT_NE(p, nullptr);
    EXPECT_CALLS(host.log().calls(), {Global("Info Messages 2", 0), Global("LWPanelServices", 0)});
    EXPECT_EQ(t.getProgressTotal(p), 100);
    EXPECT_EQ(t.getProgressValue(p), 0);
    EXPECT_EQ(t.getProgressText(p), nullptr);
    EXPECT_EQ(t.isProgressOpen(p), 0);
    EXPECT_EQ(t.getHostPanel(p), nullptr);
    host.log().clear();
    // Without a panel a check answers 1, which means go on. The log was cleared just above, so the
    // empty comparison after freeProgress covers this check, the close and the free together.
    EXPECT_EQ(t.checkAbort(p), 1);
    t.closeProgress(p);  // no panel yet: nothing to close
    t.freeProgress(p);
    EXPECT_CALLS(host.log().calls(), {});
    EXPECT_EQ(host.releases("LWPanelServices") + host.releases("Info Messages 2"), 0);
}

TEST(ProgressLifeCycle, OpenBuildsTheCanvasAndShowsTheWindow) {
    ProgressOnHost b;
    EXPECT_EQ(b.t.openProgress(b.p, "Rendering"), 1);
    // Twelve calls in strict order: five that create the panel, add the canvas and set its three
    // pointers, then the open and the six calls of a first paint without text. The draw callback
    // has to be set before the open, because this host paints during it.
    EXPECT_CALLS(b.calls(), (building("Rendering") + showing()));
    EXPECT_EQ(b.t.isProgressOpen(b.p), 1);
    ASSERT_NE(b.t.getHostPanel(b.p), nullptr);
    EXPECT_EQ(b.panel()->title, "Rendering");
    EXPECT_TRUE(b.panel()->open);
}

// Closing hides the window but does not leave the open state. Both repeated opens therefore answer
// 1 without a host call, and the new titles are ignored.
TEST(ProgressLifeCycle, OpenAgainWhileOpenOrClosedChangesNothing) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.host.log().clear();
    EXPECT_EQ(b.t.openProgress(b.p, "Twice"), 1);
    EXPECT_CALLS(b.calls(), {});

    b.t.closeProgress(b.p);
    EXPECT_CALLS(b.calls(), {PanelClose()});
    // isProgressOpen reports the object's state, not whether the window is visible: it still
    // answers 1 here, while the host's own panel has open set to false.
    EXPECT_EQ(b.t.isProgressOpen(b.p), 1);
    b.host.log().clear();
    EXPECT_EQ(b.t.openProgress(b.p, "After close"), 1);
    EXPECT_CALLS(b.calls(), {});
    EXPECT_FALSE(b.panel()->open);
    EXPECT_EQ(b.host.panels().size(), 1u);

    // Whatever took the window down, the next check asks; a no shows it again.
    EXPECT_EQ(b.t.checkAbort(b.p), 1);
    // No answer was queued, so the host answers the question with 0, which counts as a no. The
    // handle answers -1 even though closeProgress, not the user, took the window down.
    EXPECT_CALLS(b.calls(), (Calls{CtlDraw()} + painting(0) + Calls{PanelHandle("-1")} +
                             Calls{YesNo(kQuestion, kQuestion, nullptr, "0")} + showing()));
    EXPECT_TRUE(b.panel()->open);
}

TEST(ProgressLifeCycle, CheckAbortRepaintsThenHandlesEvents) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.t.setProgressValueText(b.p, 50, "Half way");
    b.host.log().clear();
    EXPECT_EQ(b.t.checkAbort(b.p), 1);
    // The bar is 50 of 100 of the full 398, so 199 wide. The paint comes before the handle, so a
    // check shows the stored value and text before any event is run.
    EXPECT_CALLS(b.calls(), (Calls{CtlDraw()} + painting(199, "Half way") + Calls{PanelHandle("0")}));
}

TEST(ProgressLifeCycle, UpdateStoresThenChecks) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.host.log().clear();
    EXPECT_EQ(b.t.updateProgress(b.p, 25, "Frame 25"), 1);
    // 25 of 100 of 398 is 99.5, cut to 99. The update makes the same host calls as a plain
    // checkAbort, only with the new value and text already in place.
    EXPECT_CALLS(b.calls(), (Calls{CtlDraw()} + painting(99, "Frame 25") + Calls{PanelHandle("0")}));
    EXPECT_EQ(b.t.getProgressValue(b.p), 25);
    EXPECT_STREQ(b.t.getProgressText(b.p), "Frame 25");

    // Closing the window makes the next handle answer -1, and the queued yes turns that update
    // into an abort. The null text still replaces "Frame 25", which shows that storing comes
    // before the check and is not undone by its result.
    b.userCloses();
    b.host.queueAnswer(MSG_YES);
    EXPECT_EQ(b.t.updateProgress(b.p, 26, nullptr), 0);
    EXPECT_EQ(b.t.getProgressText(b.p), nullptr);
}

// The user closed the window: only an answer of exactly 1 aborts; anything else shows
// the window again and goes on.
TEST(ProgressLifeCycle, UserClosingTheWindowAsksWhetherToAbort) {
    // `after` holds the calls expected once the handle has answered -1: the question, and the
    // reopening too unless the answer aborts.
    struct Case { int answer, result; bool open; Calls after; };
    // The rows with 2 and -1 would fail if the answer were merely tested for being nonzero.
    const Case cases[] = {
        {0, 1, true, Calls{YesNo(kQuestion, kQuestion, nullptr, "0")} + showing()},
        {2, 1, true, Calls{YesNo(kQuestion, kQuestion, nullptr, "2")} + showing()},
        {-1, 1, true, Calls{YesNo(kQuestion, kQuestion, nullptr, "-1")} + showing()},
        {1, 0, false, {YesNo(kQuestion, kQuestion, nullptr, "1")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Each row gets its own host and object, since the row that aborts would leave a state in
        // which checkAbort no longer asks.
        ProgressOnHost b;
        b.t.openProgress(b.p, "Rendering");
        b.userCloses();
        b.host.queueAnswer(c.answer);
        b.host.log().clear();
        EXPECT_EQ(b.t.checkAbort(b.p), c.result);
        EXPECT_CALLS(b.calls(), (Calls{CtlDraw()} + painting(0) + Calls{PanelHandle("-1")} + c.after));
        EXPECT_EQ(b.t.isProgressOpen(b.p), c.open ? 1 : 0);
        // The panel can still be looked up after an abort: aborting leaves it closed but not
        // destroyed. Destroying it is left to the next openProgress or to freeProgress.
        EXPECT_EQ(b.panel()->open, c.open);
    }
}

TEST(ProgressLifeCycle, AbortQuestionTexts) {
    struct Case {
        const char *title, *line1, *line2;
        const char *askedTitle, *askedLine1, *askedLine2;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, kQuestion, kQuestion, nullptr},
        {"Stop?", nullptr, nullptr, "Stop?", kQuestion, nullptr},
        {nullptr, "Frames are lost", nullptr, kQuestion, "Frames are lost", nullptr},
        {"Stop?", "Frames are lost", "Really?", "Stop?", "Frames are lost", "Really?"},
        {"", "", "", kQuestion, kQuestion, nullptr},  // empty texts clear
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.title ? c.title : "null"));
        ProgressOnHost b;
        // Sets all three texts first, so that a null or empty argument in the second call has
        // something to clear. If null meant "keep", the first row would ask with "old title".
        b.t.setAbortText(b.p, "old title", "old line", "old second line");
        b.t.setAbortText(b.p, c.title, c.line1, c.line2);
        b.t.openProgress(b.p, "Rendering");
        b.userCloses();
        b.host.log().clear();
        b.t.checkAbort(b.p);
        // Only the question is compared; the paints and the reopening after the unqueued answer 0
        // are left out.
        EXPECT_CALLS(b.host.log().only({"msgYesNo"}), {YesNo(c.askedTitle, c.askedLine1, c.askedLine2, "0")});
    }
}

TEST(ProgressLifeCycle, AfterAnAbortOpeningBuildsANewPanel) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.userCloses();
    b.host.queueAnswer(MSG_YES);
    EXPECT_EQ(b.t.checkAbort(b.p), 0);
    b.host.log().clear();
    EXPECT_EQ(b.t.checkAbort(b.p), 1);  // aborted: no host call
    EXPECT_CALLS(b.calls(), {});

    EXPECT_EQ(b.t.openProgress(b.p, "Again"), 1);
    // The aborted panel is destroyed before its successor is created, with no close call because
    // the user already closed it. The host numbers its handles onwards, so the new ones are "panel
    // 2" and "control 2", and painting starts again at width 0.
    EXPECT_CALLS(b.calls(), (Calls{PanelDestroy("panel 1")} + building("Again", "panel 2", "control 2") +
                                showing(0, nullptr, "panel 2", "control 2")));
    EXPECT_EQ(b.host.panels().size(), 1u);
    EXPECT_EQ(b.t.isProgressOpen(b.p), 1);
}

TEST(ProgressLifeCycle, FreeClosesAndDestroysThePanel) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.host.log().clear();
    b.t.freeProgress(b.p);
    // The fixture's destructor frees p again, so the pointer must be nulled once the object is
    // gone. Freeing null makes no host call, as the end of this test checks.
    b.p = nullptr;
    EXPECT_CALLS(b.calls(), {PanelClose(), PanelDestroy()});
    EXPECT_TRUE(b.host.panels().empty());
    b.host.log().clear();
    b.t.freeProgress(nullptr);
    EXPECT_CALLS(b.calls(), {});
}

// ---- Panels the host does not give ------------------------------------------------

TEST(ProgressRefusals, RefusedPanelReportsAndCanBeRetried) {
    // A refused create is reported to the user and answered with -1, and the object stays in its
    // unopened state. That is why the later open, with panels allowed again, runs the whole
    // building sequence.
    ProgressOnHost b;
    b.host.refusePanels(true);
    EXPECT_EQ(b.t.openProgress(b.p, "Rendering"), -1);
    EXPECT_CALLS(b.calls(), {PanelCreate("Rendering", "null"), Error("Error creating progress panel, aborting")});
    EXPECT_EQ(b.t.isProgressOpen(b.p), 0);
    EXPECT_EQ(b.t.getHostPanel(b.p), nullptr);
    b.host.log().clear();
    EXPECT_EQ(b.t.checkAbort(b.p), 1);
    b.t.closeProgress(b.p);
    EXPECT_CALLS(b.calls(), {});

    b.host.refusePanels(false);
    EXPECT_EQ(b.t.openProgress(b.p, "Retry"), 1);
    EXPECT_CALLS(b.calls(), (building("Retry") + showing()));
}

// The old panel is gone before the refusal, so nothing is left to close or destroy.
TEST(ProgressRefusals, RefusedRebuildAfterAnAbortLeavesNoPanel) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.userCloses();
    b.host.queueAnswer(MSG_YES);
    b.t.checkAbort(b.p);
    b.host.refusePanels(true);
    b.host.log().clear();
    EXPECT_EQ(b.t.openProgress(b.p, "Again"), -1);
    EXPECT_CALLS(b.calls(), {PanelDestroy(), PanelCreate("Again", "null"),
                             Error("Error creating progress panel, aborting")});
    EXPECT_EQ(b.t.getHostPanel(b.p), nullptr);
    b.host.log().clear();
    b.t.closeProgress(b.p);
    b.t.freeProgress(b.p);
    b.p = nullptr;
    // A stale panel pointer would show up here as a second close or destroy.
    EXPECT_CALLS(b.calls(), {});
}

// Lives at namespace scope because noCanvasGlobal is a plain function that cannot capture a local
// table. The test fills it from the current host before creating the object.
LWPanelFuncs gNoCanvasFuncs;

// Replaces only the panel table; any other service is passed through from the simulated host.
void *noCanvasGlobal(const char *name, int use) {
    void *service = hostsim::SimHost::current().globalService(name, use);
    return std::string(name) == "LWPanelServices" ? &gNoCanvasFuncs : service;
}

TEST(ProgressRefusals, RefusedCanvasDropsThePanel) {
    hostsim::SimHost host;
    gNoCanvasFuncs = *host.panelFuncs();
    // Only addControl is replaced, so creating and destroying still reach the simulated host. The
    // replacement records its call itself, because the host's own addControl never runs.
    gNoCanvasFuncs.addControl = [](LWPanelID panel, const char *kind, LWPanControlDesc *,
                                   const char *) -> LWControl * {
        hostsim::SimHost &h = hostsim::SimHost::current();
        h.log().record({"addControl", {H(h.nameOf(panel)), S(kind)}, "null"});
        return nullptr;
    };
    const VeskPanelProgress &t = vesk::kPanelProgress;
    VeskProgressPanel *p = t.newProgress(noCanvasGlobal);
    host.log().clear();
    EXPECT_EQ(t.openProgress(p, "Rendering"), -1);
    // The panel already exists when the canvas is refused, so it has to be destroyed before the
    // error is shown. After that the object holds no panel, and the check and the free below make
    // no host call.
    EXPECT_CALLS(host.log().calls(),
                 {PanelCreate("Rendering", "panel 1"), {"addControl", {H("panel 1"), S("CanvasControl")}, "null"},
                  PanelDestroy(), Error("Error creating progress panel, aborting")});
    EXPECT_EQ(t.isProgressOpen(p), 0);
    EXPECT_EQ(t.getHostPanel(p), nullptr);
    host.log().clear();
    EXPECT_EQ(t.checkAbort(p), 1);
    t.freeProgress(p);
    EXPECT_CALLS(host.log().calls(), {});
}

// A host without panel services: opening answers -1 and nothing calls through null.
TEST(ProgressRefusals, NoPanelServices) {
    hostsim::SimHost host;
    // Must come before newProgress, which is where the services are fetched.
    host.refuseService("LWPanelServices");
    const VeskPanelProgress &t = vesk::kPanelProgress;
    VeskProgressPanel *p = t.newProgress(host.global());
    ASSERT_NE(p, nullptr);
    host.log().clear();
    EXPECT_EQ(t.openProgress(p, "Rendering"), -1);
    EXPECT_CALLS(host.log().calls(), {Error("Error creating progress panel, aborting")});
    host.log().clear();
    EXPECT_EQ(t.checkAbort(p), 1);
    // A missing window is not an abort: the update answers 1 and the caller's work continues.
    EXPECT_EQ(t.updateProgress(p, 5, "five"), 1);
    t.closeProgress(p);
    t.freeProgress(p);
    EXPECT_CALLS(host.log().calls(), {});
}

// A host without message services: no error to show, nobody to ask, so the work goes on.
TEST(ProgressRefusals, NoMessageServices) {
    hostsim::SimHost host;
    host.refuseService("Info Messages 2");
    host.nameHandle(drawCallback(), "drawProgress");
    const VeskPanelProgress &t = vesk::kPanelProgress;
    VeskProgressPanel *p = t.newProgress(host.global());
    host.nameHandle(p, "progress");
    host.refusePanels(true);
    host.log().clear();
    EXPECT_EQ(t.openProgress(p, "Rendering"), -1);
    EXPECT_CALLS(host.log().calls(), {PanelCreate("Rendering", "null")});

    host.refusePanels(false);
    EXPECT_EQ(t.openProgress(p, "Rendering"), 1);
    hostsim::SimUser(host).closeWindow(t.getHostPanel(p));
    host.log().clear();
    // The handle answers -1, but without message services the question cannot be put. The check
    // treats that like a no, shows the window again and answers 1.
    EXPECT_EQ(t.checkAbort(p), 1);
    EXPECT_CALLS(host.log().calls(), (Calls{CtlDraw()} + painting(0) + Calls{PanelHandle("-1")} + showing()));
    EXPECT_EQ(t.isProgressOpen(p), 1);
    t.freeProgress(p);
}

// The host's handle() may call the client (the real host runs the events of every window
// there): a client that frees the object from such a callback stops its loop. The panel
// goes at once, the check under way touches nothing more, and the object is freed when
// it returns (under ASan in the dev build).
TEST(ProgressLifeCycle, FreedFromACallbackInsideTheHandleTheCheckStops) {
    ProgressOnHost b;
    b.t.openProgress(b.p, "Rendering");
    b.host.log().clear();
    b.host.onHandle([&b](LWPanelID) {
        b.t.freeProgress(b.p);
        b.t.freeProgress(b.p);  // a second free from the same callback changes nothing
    });
    EXPECT_EQ(b.t.updateProgress(b.p, 5, "Half"), 0);
    b.host.onHandle(nullptr);
    // The close and destroy stand before PanelHandle because they happen inside it, and its call
    // is logged with the answer it ends on. That -1 brings no question, and the update answers 0
    // so that the caller stops. The bar is 5 of 100 of 398, 19.9 cut to 19.
    EXPECT_CALLS(b.calls(),
                 (Calls{CtlDraw()} + painting(19, "Half") + Calls{PanelClose(), PanelDestroy(), PanelHandle("-1")}));
    EXPECT_TRUE(b.host.panels().empty());
    b.p = nullptr;
}

}  // namespace
}  // namespace vesk::testing
