// The simulated host's panels, controls, services, menus and messages.
#include <gtest/gtest.h>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"

namespace {

using namespace hostsim::expect;
using hostsim::SimHost;

// Drives a SimHost through the function tables and the service lookup it hands to clients, then
// checks both what the calls return and what the host recorded: its log, its counts, and its lists
// of panels, menus and messages. The small helpers read and write attributes with the same get and
// set calls a client would use. Hosts are locals of the tests, so nothing a host recorded carries
// over from one test to another. Client callbacks are captureless lambdas turned into plain
// function pointers, which is why what they see is kept in static variables.
int panelInt(SimHost &host, LWPanelID p, int attribute) {
    // The odd start value shows through if get writes nothing: -12345 then fails the minimum-size
    // checks made on the result.
    int v = -12345;
    host.panelFuncs()->get(p, attribute, &v);
    return v;
}

int ctlInt(LWControl *c, int attribute) {
    // Zeroed first, so an attribute that get leaves alone reads as 0 here, not as garbage.
    LWValue v{};
    c->get(c, attribute, &v);
    return v.intv.value;
}

void ctlSetInt(LWControl *c, int attribute, int value) {
    LWValue v{};
    v.intv = {LWT_INTEGER, value, 0};
    c->set(c, attribute, &v);
}

// The size given is that of the hot area; the box around it comes out larger. The default empty
// label is for tests that want no label in the arithmetic.
LWControl *addArea(SimHost &host, LWPanelID p, int w, int h, const char *label = "") {
    LWPanControlDesc d{};
    d.type = LWT_AREA;
    d.area.width = w;
    d.area.height = h;
    return host.panelFuncs()->addControl(p, "AreaControl", &d, label);
}

// The first four are the box, the last four the hot area inside it. geometryOf fills them by
// position, so the order here and there must stay the same.
struct Geometry {
    int x, y, w, h, hotX, hotY, hotW, hotH;
};

Geometry geometryOf(LWControl *c) {
    return {ctlInt(c, CTL_X), ctlInt(c, CTL_Y), ctlInt(c, CTL_W), ctlInt(c, CTL_H),
            ctlInt(c, CTL_HOTX), ctlInt(c, CTL_HOTY), ctlInt(c, CTL_HOTW), ctlInt(c, CTL_HOTH)};
}

TEST(SimControls, StackedOneUnderTheOtherWithTheBoxOnePixelOutsideTheHotArea) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Layout", host.panelFuncs());
    LWControl *a = addArea(host, p, 30, 10);
    LWControl *b = addArea(host, p, 50, 20);
    const int pad = host.controlPadding();  // right of and below the hot area
    for (LWControl *c : {a, b}) {
        // With a padding of p, the 30 by 10 area must get a box of 32 + p by 12 + p: one pixel on
        // each side, and the padding once per direction.
        Geometry g = geometryOf(c);
        EXPECT_EQ(g.hotX - 1, g.x);
        EXPECT_EQ(g.hotY - 1, g.y);
        EXPECT_EQ(g.hotW + 2 + pad, g.w);
        EXPECT_EQ(g.hotH + 2 + pad, g.h);
    }
    Geometry ga = geometryOf(a), gb = geometryOf(b);
    EXPECT_EQ(ga.hotW, 30);
    EXPECT_EQ(ga.hotH, 10);
    EXPECT_EQ(gb.hotW, 50);
    EXPECT_EQ(gb.hotH, 20);
    EXPECT_EQ(gb.x, ga.x);
    // The last row of the first box is y + h - 1, so a second box that starts on the very next row
    // still passes.
    EXPECT_GT(gb.y, ga.y + ga.h - 1);  // below, not overlapping
    // The panel grows to hold both.
    EXPECT_GE(panelInt(host, p, PAN_W), gb.x + gb.w);
    EXPECT_GE(panelInt(host, p, PAN_H), gb.y + gb.h);

    // Moving a control moves its hot area with it.
    ctlSetInt(b, CTL_X, 100);
    // Only the position is set; the hot area must follow by itself, from 100, 7 to 101, 8.
    ctlSetInt(b, CTL_Y, 7);
    Geometry moved = geometryOf(b);
    EXPECT_EQ(moved.x, 100);
    EXPECT_EQ(moved.y, 7);
    EXPECT_EQ(moved.hotX, 101);
    EXPECT_EQ(moved.hotY, 8);
    // The panel's width has to take in the control's new place as well, not just the layout it got
    // when the controls were added.
    EXPECT_GE(panelInt(host, p, PAN_W), 100 + moved.w);
}

TEST(SimControls, PaddingGrowsTheBoxAndTheLabelButLeavesTheHotAreaWhereItWas) {
    // Two hosts are laid out alike except for the padding, 0 in the first pass and 4 in the
    // second, so each difference below comes from the padding alone.
    Geometry g[2];
    int labels[2];
    for (int i = 0; i < 2; ++i) {
        SimHost host;
        // Set before the control is added, so that the label and the box are measured with it.
        host.setControlPadding(4 * i);
        LWPanelID p = host.panelFuncs()->create("Padding", host.panelFuncs());
        LWControl *c = addArea(host, p, 20, 10, "Size");
        g[i] = geometryOf(c);
        labels[i] = ctlInt(c, CTL_LABELWIDTH);
    }
    EXPECT_EQ(labels[1], labels[0] + 4);
    EXPECT_EQ(g[1].w, g[0].w + 8);  // the label's 4 and the padding's 4
    // The label adds nothing to the height: 10 + 2 + 0 = 12 without padding, 10 + 2 + 4 = 16 with
    // it.
    EXPECT_EQ(g[1].h, g[0].h + 4);
    EXPECT_EQ(g[1].hotX, g[0].hotX + 4);  // moved by the wider label only
    EXPECT_EQ(g[1].hotY, g[0].hotY);
    EXPECT_EQ(g[1].hotW, g[0].hotW);
}

TEST(SimControls, LabelSitsLeftOfTheHotAreaInsideTheBox) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Labels", host.panelFuncs());
    LWControl *c = addArea(host, p, 20, 10, "Size");
    Geometry g = geometryOf(c);
    int lw = ctlInt(c, CTL_LABELWIDTH);
    EXPECT_GT(lw, 0);
    // From left to right come the label, one pixel of border and then the hot area. For a label of
    // 30 pixels the hot area would start 31 right of the box.
    EXPECT_EQ(g.hotX, g.x + lw + 1);
    EXPECT_EQ(g.w, lw + g.hotW + 2 + host.controlPadding());
    EXPECT_EQ(g.hotY - 1, g.y);
}

TEST(SimControls, DrawModeThreeCallsTheDrawCallbackAndErasedControlsAreNotRepainted) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Draw", host.panelFuncs());
    LWControl *c = addArea(host, p, 20, 10);
    // The draw callback cannot capture, so it reports through statics. The count is set to 0 by
    // hand because a static keeps its value if the test is repeated in one process.
    static int calls, lastMode;
    static void *lastData;
    calls = 0;
    LWValue v{};
    // The unary plus turns the lambda into a function pointer, which can then be cast to the void
    // pointer that the attribute takes.
    v.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *, void *data, int mode) {
        ++calls;
        lastMode = mode;
        lastData = data;
    })};
    c->set(c, CTL_USERDRAW, &v);
    // Only its address matters: it must come back unchanged as the callback's data argument.
    int marker;
    // The same value is used again with its pointer replaced; the LWT_POINTER tag set above still
    // holds.
    v.ptr.ptr = &marker;
    c->set(c, CTL_USERDATA, &v);
    c->draw(c, DR_REFRESH);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastMode, DR_REFRESH);
    EXPECT_EQ(lastData, &marker);

    // The erase itself goes through the callback, hence 2. It also leaves the control hidden, so
    // the panel redraw that follows must not raise the count.
    c->draw(c, DR_ERASE);
    EXPECT_EQ(calls, 2);
    host.redrawPanel(host.panel(p));  // hidden controls are not painted by the host
    EXPECT_EQ(calls, 2);
}

TEST(SimServices, AnswersAndCountsEveryUse) {
    SimHost host;
    GlobalFunc g = host.global();
    EXPECT_EQ(g("LWPanelServices", GFUSE_ACQUIRE), host.panelFuncs());
    EXPECT_EQ(g("LWPanelServices", GFUSE_ACQUIRE), host.panelFuncs());
    EXPECT_EQ(g("RasterServices", GFUSE_ACQUIRE), host.rasterFuncs());
    EXPECT_EQ(g("ContextMenuServices", GFUSE_RELEASE), host.contextMenuFuncs());
    EXPECT_EQ(g("Info Messages 2", GFUSE_TRANSIENT), host.messageFuncs());
    EXPECT_EQ(g("No Such Service", GFUSE_ACQUIRE), nullptr);
    // With no second argument the refusal hits the next acquisition, though the same service was
    // granted a moment ago.
    host.refuseService("RasterServices");
    EXPECT_EQ(g("RasterServices", GFUSE_ACQUIRE), nullptr);

    struct Count {
        const char *name;
        int acquire, release, transient;
    };
    // Requests are counted whether or not they succeed: RasterServices has 2 with the second
    // refused, and a service that does not exist still has 1. A name never asked for reads as 0 in
    // all three.
    const Count counts[] = {{"LWPanelServices", 2, 0, 0}, {"RasterServices", 2, 0, 0},
                            {"ContextMenuServices", 0, 1, 0}, {"Info Messages 2", 0, 0, 1},
                            {"No Such Service", 1, 0, 0}, {"Never Asked", 0, 0, 0}};
    for (const Count &c : counts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host.acquisitions(c.name), c.acquire);
        EXPECT_EQ(host.releases(c.name), c.release);
        EXPECT_EQ(host.transientUses(c.name), c.transient);
    }
    // The log keeps the requests in order, failed ones included. The number is the kind of use: 1
    // for acquire, 2 for release, 0 for transient.
    EXPECT_CALLS(host.log().only({"global"}),
                 {Global("LWPanelServices", 1), Global("LWPanelServices", 1), Global("RasterServices", 1),
                  Global("ContextMenuServices", 2), Global("Info Messages 2", 0),
                  Global("No Such Service", 1), Global("RasterServices", 1)});
}

// Once refuses the next request only; always every one from then on. Only acquisitions
// that were answered count as granted.
TEST(SimServices, RefusalsOnceAndAlways) {
    SimHost host;
    GlobalFunc g = host.global();
    host.refuseService("LWPanelServices", SimHost::Refusal::Once);
    // The release is answered and does not use up the single refusal, which still waits for the
    // acquire on the next line.
    EXPECT_EQ(g("LWPanelServices", GFUSE_RELEASE), host.panelFuncs()) << "a release is not the one refused";
    EXPECT_EQ(g("LWPanelServices", GFUSE_ACQUIRE), nullptr);
    EXPECT_EQ(g("LWPanelServices", GFUSE_ACQUIRE), host.panelFuncs());
    // Two acquires were made, one refused and one answered, so 2 acquisitions but 1 grant.
    EXPECT_EQ(host.acquisitions("LWPanelServices"), 2);
    EXPECT_EQ(host.grants("LWPanelServices"), 1);

    LWPanelID p = host.panelFuncs()->create("p", host.panelFuncs());
    LWPanControlDesc desc{};
    desc.type = LWT_AREA;
    desc.area.width = desc.area.height = 10;
    host.refuseControls(SimHost::Refusal::Once);
    host.refuseRasters(SimHost::Refusal::Always);
    host.refuseMenus(SimHost::Refusal::Always);
    // Drops the service requests and the panel's creation, so the list below can be compared with
    // the whole log.
    host.log().clear();
    EXPECT_EQ(host.panelFuncs()->addControl(p, "CanvasControl", &desc, ""), nullptr);
    EXPECT_NE(host.panelFuncs()->addControl(p, "CanvasControl", &desc, ""), nullptr);
    // Twice, because a refusal of the Always kind must still hold after the first request it
    // turned down.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(host.rasterFuncs()->create(4, 4, 0), nullptr);
        EXPECT_EQ(host.contextMenuFuncs()->create(&desc, nullptr), nullptr);
    }
    // A refused control leaves no trace in the panel.
    EXPECT_EQ(host.panel(p)->controls.size(), 1u);
    EXPECT_EQ(host.liveRasters(), 0);
    EXPECT_TRUE(host.menus().empty());
    // Refused calls are logged too, with null as their result. The refused control takes no
    // number, so the one that succeeds is control 1.
    EXPECT_CALLS(host.log().calls(),
                 {{"addControl", {H("panel 1"), S("CanvasControl"), I(19), I(10), I(10), S("")}, "null"},
                  {"addControl", {H("panel 1"), S("CanvasControl"), I(19), I(10), I(10), S("")}, "control 1"},
                  {"rasterCreate", {I(4), I(4), I(0)}, "null"}, {"menuCreate", {I(19), H("null")}, "null"},
                  {"rasterCreate", {I(4), I(4), I(0)}, "null"}, {"menuCreate", {I(19), H("null")}, "null"}});
}

TEST(SimServices, GlobalServersAreActivatedWithVersionOneAndTheirRecord) {
    SimHost host;
    // The test compares the addresses of table and serverData; their contents are never read.
    static int table;
    static int versionSeen;
    static const char *nameSeen;
    static void *dataSeen;
    // The host passes a GlobalService record as local, with the name asked for in id. The server
    // hands its table back by storing it in data.
    ActivateFunc activate = [](int version, GlobalFunc, void *local, void *serverData) {
        versionSeen = version;
        nameSeen = static_cast<GlobalService *>(local)->id;
        dataSeen = serverData;
        static_cast<GlobalService *>(local)->data = &table;
        return int{AFUNC_OK};
    };
    // Fills in data and then reports failure, so the null expected below proves that the host goes
    // by the return code and not by the record.
    ActivateFunc refuses = [](int, GlobalFunc, void *local, void *) {
        static_cast<GlobalService *>(local)->data = &table;
        return int{AFUNC_BADVERSION};
    };
    int serverData;
    host.registerGlobalServer("Test_Service", activate, &serverData);
    host.registerGlobalServer("Test_Refuses", refuses, &serverData);
    EXPECT_EQ(host.global()("Test_Service", GFUSE_TRANSIENT), &table);
    EXPECT_EQ(versionSeen, 1);
    EXPECT_STREQ(nameSeen, "Test_Service");
    EXPECT_EQ(dataSeen, &serverData);
    EXPECT_EQ(host.global()("Test_Refuses", GFUSE_TRANSIENT), nullptr);
    // Takes the name and the function that were registered; after that the name is answered like
    // an unknown one.
    host.unregisterGlobalServer("Test_Service", activate);
    EXPECT_EQ(host.global()("Test_Service", GFUSE_TRANSIENT), nullptr);
}

TEST(SimPanels, HandleAnswersMinusOneWhileTheWindowIsDown) {
    SimHost host;
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Progress", pf);
    EXPECT_EQ(pf->handle(p, 0), -1);  // never opened
    EXPECT_EQ(pf->open(p, PANF_NOBUTT), 1);
    EXPECT_EQ(pf->handle(p, 0), 0);
    // Closing only takes the window down. The panel still exists and can be opened again, until
    // destroy removes it from the host's list.
    pf->close(p);
    EXPECT_EQ(pf->handle(p, 0), -1);
    pf->open(p, PANF_NOBUTT);
    EXPECT_EQ(pf->handle(p, 0), 0);
    pf->close(p);
    pf->destroy(p);
    EXPECT_TRUE(host.panels().empty());
}

TEST(SimMenus, DeployAnswersTheQueuedChoiceWithinTheItems) {
    SimHost host;
    LWPanelID p = host.panelFuncs()->create("Menus", host.panelFuncs());
    LWPanControlDesc d{};
    d.type = LWT_POPUP;
    d.popup.width = 50;
    // Three items make 0 to 2 the valid choices, so 3 and -5 must be answered with -1 while 2 and
    // 0 come back as queued.
    d.popup.countFn = [](void *) { return 3; };
    d.popup.nameFn = [](void *, int i) { return i == 0 ? "One" : i == 1 ? "Two" : "Three"; };
    void *menu = host.contextMenuFuncs()->create(&d, nullptr);
    struct Case {
        int queued, answer;
    };
    for (Case c : {Case{2, 2}, Case{3, -1}, Case{-5, -1}, Case{0, 0}}) {
        // Each deploy uses up one queued choice, so the deploy after the loop finds none.
        host.queueMenuChoice(c.queued);
        EXPECT_EQ(host.contextMenuFuncs()->deploy(menu, p, 1), c.answer) << c.queued;
    }
    EXPECT_EQ(host.contextMenuFuncs()->deploy(menu, p, 1), -1);  // nothing queued: dismissed
    EXPECT_EQ(host.menus()[0]->lastShown, (std::vector<std::string>{"One", "Two", "Three"}));
    // The last argument of deploy is the item shown as current, 1 in every call here.
    EXPECT_EQ(host.menus()[0]->lastInitial, 1);
    host.contextMenuFuncs()->destroy(menu);
    EXPECT_TRUE(host.menus().empty());
}

TEST(SimMessages, KeptByKindAndQuestionsAnswerWhatWasQueued) {
    SimHost host;
    LWMessageFuncs *m = host.messageFuncs();
    // The null second line is kept apart from a given one by hasLine2, as checked on the error
    // below.
    m->info("Note", nullptr);
    m->error("Error creating progress panel, aborting", nullptr);
    m->warning("Careful", "twice");
    ASSERT_EQ(host.messages().size(), 3u);
    EXPECT_EQ(host.messages()[0].kind, hostsim::MessageKind::Info);
    EXPECT_EQ(host.messages()[1].kind, hostsim::MessageKind::Error);
    EXPECT_FALSE(host.messages()[1].hasLine2);
    EXPECT_EQ(host.messages()[2].kind, hostsim::MessageKind::Warning);
    EXPECT_EQ(host.messages()[2].line2, "twice");
    EXPECT_EQ(host.errors(), (std::vector<std::string>{"Error creating progress panel, aborting"}));

    // One answer serves one question: the first yesNo gets it, and the same question asked again
    // falls back to MSG_NO.
    host.queueAnswer(MSG_YES);
    EXPECT_EQ(m->yesNo("Abort Processing?", "Abort Processing?", nullptr), MSG_YES);
    EXPECT_EQ(m->yesNo("Abort Processing?", "Abort Processing?", nullptr), MSG_NO);  // nothing queued
    // The filter leaves out the info and the warning. A question's log entry ends with the answer
    // given, 1 for MSG_YES and 0 for MSG_NO.
    EXPECT_CALLS(host.log().only({"msgYesNo", "msgError"}),
                 {{"msgError", {S("Error creating progress panel, aborting"), S(nullptr)}, {}},
                  {"msgYesNo", {S("Abort Processing?"), S("Abort Processing?"), S(nullptr)}, "1"},
                  {"msgYesNo", {S("Abort Processing?"), S("Abort Processing?"), S(nullptr)}, "0"}});
}

// Every function of the message service, logged under its own name and kept with its kind.
TEST(SimMessages, EachFunctionIsLoggedByItsNameAndKeptByItsKind) {
    using hostsim::MessageKind;
    // The question flag tells which list must hold the entry: questions() for calls that wait for
    // an answer, messages() for the others.
    struct Case {
        void (*ask)(LWMessageFuncs *);
        const char *op;
        MessageKind kind;
        bool question;
    };
    const Case cases[] = {
        {[](LWMessageFuncs *m) { m->info("a", "b"); }, "msgInfo", MessageKind::Info, false},
        {[](LWMessageFuncs *m) { m->error("a", "b"); }, "msgError", MessageKind::Error, false},
        {[](LWMessageFuncs *m) { m->warning("a", "b"); }, "msgWarning", MessageKind::Warning, false},
        {[](LWMessageFuncs *m) { m->okCancel("t", "a", "b"); }, "msgOkCancel", MessageKind::OkCancel, true},
        {[](LWMessageFuncs *m) { m->yesNo("t", "a", "b"); }, "msgYesNo", MessageKind::YesNo, true},
        {[](LWMessageFuncs *m) { m->yesNoCancel("t", "a", "b"); }, "msgYesNoCancel", MessageKind::YesNoCancel, true},
        {[](LWMessageFuncs *m) { m->yesNoAll("t", "a", "b"); }, "msgYesNoAll", MessageKind::YesNoAll, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        // A fresh host for each case keeps the expected sizes at 1.
        SimHost host;
        c.ask(host.messageFuncs());
        // An ASSERT, because the next line indexes the list and must not run when it is empty.
        ASSERT_EQ(host.log().calls().size(), 1u);
        EXPECT_EQ(host.log().calls()[0].op, c.op);
        if (c.question) {
            ASSERT_EQ(host.questions().size(), 1u);
            EXPECT_EQ(host.questions()[0].kind, c.kind);
        } else {
            ASSERT_EQ(host.messages().size(), 1u);
            EXPECT_EQ(host.messages()[0].kind, c.kind);
        }
    }
}

TEST(SimHandles, DrawingOnADestroyedRasterStopsWithAMessage) {
    // The statement runs in a child process, which is expected to die with text on stderr that
    // matches the pattern. The host and the raster are made inside it, so the test's own process
    // has none to clean up.
    EXPECT_DEATH(
        {
            SimHost host;
            LWRasterID r = host.rasterFuncs()->create(4, 4, 0);
            host.rasterFuncs()->destroy(r);
            host.rasterFuncs()->drawBox(r, 0x01000000, 0, 0, 1, 1);
        },
        "drawBox was given .*not a live raster");
}

}  // namespace
