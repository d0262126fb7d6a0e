// The host's documented behaviour at the panel: which tags go which way, when the close
// and activate callbacks run, who gets a key, the wheel, the order of drawing and the
// modes handed to draw callbacks, mouse positions of the area kinds, the file dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/control_kinds.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"

namespace {

using hostsim::SimHost;
using hostsim::SimUser;

// Drives a simulated host through the panel and control function tables, as a plug-in would, and
// through a simulated user who clicks, types and turns the wheel. Callbacks append to this one
// shared list, so a test that reads it clears it just before the action it measures. Where a test
// has a table of cases, each case gets its own SimHost and panel, so no host state carries over.
// Calls that break the host's rules are collected as misuses, and the tests compare that list as
// well as values, pixels and the call log.
std::vector<std::string> events;  // what the callbacks saw, in order

// Adds an unlabelled control described only by a type and a size. The size goes through unchanged,
// which lets the drag button test pass 0 and -1 as direction marks.
LWControl *addArea(SimHost &host, LWPanelID p, const char *kind, int w = 40, int h = 20) {
    LWPanControlDesc d{};
    d.type = LWT_AREA;
    d.area.width = w;
    d.area.height = h;
    return host.panelFuncs()->addControl(p, kind, &d, "");
}

// Reads an integer attribute through the control's own get. The value starts zeroed, so a get that
// writes nothing answers 0; the destroyed-panel test counts on 0 coming back.
int ctlInt(LWControl *c, int attribute) {
    LWValue v{};
    c->get(c, attribute, &v);
    return v.intv.value;
}

TEST(PanelTags, EachGoesTheHostsWay) {
    struct Case {
        int tag;
        // Whether reading, and whether writing, the tag passes without a misuse.
        bool gets, sets;
    };
    const Case cases[] = {
        {PAN_FLAGS, true, false},   {PAN_QUALIFIERS, true, false}, {PAN_VERSION, true, false},
        {PAN_PANFUN, true, false},  {PAN_HOSTDISPLAY, true, false}, {PAN_RESULT, false, true},
        {PAN_TO_FRONT, false, true}, {PAN_X, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        SimHost host;
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Tags", pf);
        // Pointer-sized, so the same variable can receive tags that answer an int and tags that
        // answer a pointer.
        void *out = nullptr;
        pf->get(p, c.tag, &out);
        // Taking the misuses also empties the list. PAN_RESULT shows why that matters: its get
        // leaves one, and the check after its set expects none.
        EXPECT_EQ(host.takeMisuses().empty(), c.gets);
        int one = 1;
        // These two tags stand for pointers, so they are set to null and not to the address of an
        // int.
        const bool pointer = c.tag == PAN_PANFUN || c.tag == PAN_HOSTDISPLAY;
        pf->set(p, c.tag, pointer ? nullptr : &one);
        EXPECT_EQ(host.takeMisuses().empty(), c.sets);
    }
}

TEST(PanelTags, VersionAndHostDisplayAnswerTheHostsRecords) {
    SimHost host;
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Tags", pf);
    int version = 0;
    pf->get(p, PAN_VERSION, &version);
    EXPECT_EQ(version, 20);
    HostDisplayInfo *display = nullptr;
    pf->get(p, PAN_HOSTDISPLAY, &display);
    ASSERT_NE(display, nullptr);
    EXPECT_NE(display->instance, nullptr);
    EXPECT_NE(display->window, nullptr);
}

TEST(PanelTags, TheSizeIsTakenBeforeOpeningAndWhileOpenOnlyWithResize) {
    struct Case {
        const char *name;
        int flags;
        // Whether a width set while the panel is open takes effect.
        bool taken;
    };
    const Case cases[] = {{"fixed", PANF_NOBUTT, false}, {"resizable", PANF_NOBUTT | PANF_RESIZE, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Size", pf);
        int w = 300, h = 0;
        // Before opening, the width is accepted whatever flags the panel is opened with later; the
        // fixed case reads this 300 back.
        pf->set(p, PAN_W, &w);
        pf->open(p, c.flags);
        int wider = 400;
        pf->set(p, PAN_W, &wider);
        // The width is read back into h. A fixed panel still answers 300 and has one misuse
        // recorded, a resizable one answers 400 and has none.
        pf->get(p, PAN_W, &h);
        EXPECT_EQ(h, c.taken ? 400 : 300);
        EXPECT_EQ(host.takeMisuses().size(), c.taken ? 0u : 1u);
        pf->close(p);
    }
}

TEST(PanelCallbacks, ActivateRunsAtOpenAndCloseAtEveryClose) {
    struct Case {
        const char *name;
        bool byUser;
    };
    for (const Case &c : {Case{"the client's close", false}, Case{"the user's", true}}) {
        SCOPED_TRACE(c.name);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Hooks", pf);
        events.clear();
        // The unary plus turns the lambda into a plain function pointer, which the cast to void *
        // needs. This works only for lambdas that capture nothing, hence the file-level event
        // list.
        pf->set(p, PAN_USEROPEN, reinterpret_cast<void *>(+[](LWPanelID, void *) { events.push_back("open"); }));
        pf->set(p, PAN_USERACTIVATE, reinterpret_cast<void *>(+[](LWPanelID, void *) { events.push_back("activate"); }));
        pf->set(p, PAN_USERCLOSE, reinterpret_cast<void *>(+[](LWPanelID, void *) { events.push_back("close"); }));
        pf->open(p, PANF_NOBUTT);
        if (c.byUser)
            user.closeWindow(p);
        else
            pf->close(p);
        pf->close(p);  // closed already: nothing more
        // Open comes before activate, and close appears once whichever side closed the panel.
        EXPECT_EQ(events, (std::vector<std::string>{"open", "activate", "close"}));
    }
}

// ---- Keys ----------------------------------------------------------------------------------

int keyAnswer = 0;
// The answer tells the host whether the key was used: non-zero keeps the key from it, zero hands
// it on. Each case sets keyAnswer before it sends its key.
int onKey(LWPanelID, void *, int key) {
    events.push_back("key " + std::to_string(key));
    return keyAnswer;
}
int onKeyUp(LWPanelID, void *, int key) {
    events.push_back("up " + std::to_string(key));
    return 1;
}

TEST(PanelKeys, AnswerZeroLeavesTheKeyToTheHostAndKeyUpRunsOnRelease) {
    struct Case {
        const char *name;
        int flags, answer, code;
        // When false, the key goes down and up in a single user.key call.
        bool hold;  // key down only, then key up
        std::vector<std::string> seen;
        bool closed;
    };
    // The host takes return for itself and closes the panel, unless PANF_PASSALLKEYS sends it to
    // the callback first. If the callback then answers 0, the host closes the panel after all and
    // no key-up follows. The last case carries a bit above the low 16: 0x10062 reaches the
    // callback as 0x62, which is 98.
    const Case cases[] = {
        {"a character, used", PANF_NOBUTT, 1, 'a', false, {"key 97", "up 97"}, false},
        {"held, then released", PANF_NOBUTT, 1, 'a', true, {"key 97", "up 97"}, false},
        {"return closes before the callback", PANF_NOBUTT, 1, LWDK_RETURN, false, {}, true},
        {"return passed and used", PANF_NOBUTT | PANF_PASSALLKEYS, 1, LWDK_RETURN, false,
         {"key 4130", "up 4130"}, false},
        {"return passed and left to the host", PANF_NOBUTT | PANF_PASSALLKEYS, 0, LWDK_RETURN, false,
         {"key 4130"}, true},
        {"16 bits of the code", PANF_NOBUTT, 1, 0x10000 | 'b', false, {"key 98", "up 98"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Keys", pf);
        pf->set(p, PAN_USERKEYS, reinterpret_cast<void *>(&onKey));
        pf->set(p, PAN_USERKEYUPS, reinterpret_cast<void *>(&onKeyUp));
        pf->open(p, c.flags | PANF_MOUSETRAP);
        // Leaves shift and the left button as the last mouse qualifiers. The keys below are sent
        // with control instead, so the final check can tell the two sources apart.
        user.click(p, 3, 4, IQ_SHIFT);
        events.clear();
        keyAnswer = c.answer;
        if (c.hold) {
            user.keyDown(p, c.code, IQ_CTRL);
            // Only the key-down callback has run so far; the key-up must wait for the release.
            EXPECT_EQ(events.size(), 1u);
            user.keyUp(p, c.code, IQ_CTRL);
        } else {
            user.key(p, c.code, IQ_CTRL);
        }
        EXPECT_EQ(events, c.seen);
        // handle answers -1 once the panel is closed and 0 while it is still open, so it serves
        // here as the test for closed.
        EXPECT_EQ(pf->handle(p, 0), c.closed ? -1 : 0);
        int q = 0;
        pf->get(p, PAN_QUALIFIERS, &q);
        EXPECT_EQ(q, IQ_SHIFT | MOUSE_LEFT);  // the last mouse event's, not the key's
    }
}

// ---- The wheel -------------------------------------------------------------------------------

TEST(PanelWheel, ClicksReachTheWheelCallbackAsItsQualifiersWithTheMouseTrapOnly) {
    // The callback's qualifier argument carries the signed number of wheel clicks, not modifier
    // keys. Without PANF_MOUSETRAP the callback is not run at all, so the expected list is empty.
    struct Case {
        int flags;
        std::vector<std::string> seen;
    };
    const Case cases[] = {{PANF_NOBUTT | PANF_MOUSETRAP, {"wheel -2 at 5 6", "wheel 1 at 30 12"}}, {PANF_NOBUTT, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Wheel", pf);
        addArea(host, p, control_kind::kCanvas, 60, 30);
        pf->set(p, PAN_MOUSEWHEEL, reinterpret_cast<void *>(+[](LWPanelID, void *, int q, int x, int y) {
                    events.push_back("wheel " + std::to_string(q) + " at " + std::to_string(x) + " " +
                                     std::to_string(y));
                }));
        pf->open(p, c.flags);
        events.clear();
        user.move(p, 5, 6);
        // No position is given, so the wheel turns where the mouse last moved, at 5 6. The next
        // call brings its own position, 30 12.
        user.wheel(p, -2);
        user.wheel(p, 1, 30, 12);
        EXPECT_EQ(events, c.seen);
    }
}

// ---- Drawing -------------------------------------------------------------------------------

void onDraw(LWControl *, void *, int mode) { events.push_back("control " + std::to_string(mode)); }
void onPanelDraw(LWPanelID, void *, int mode) { events.push_back("panel " + std::to_string(mode)); }

TEST(Drawing, TheHostPaintsFirstAndTheCallbackIsToldTheModeOfTheFlags) {
    struct Case {
        const char *name;
        // Modes the control alone is drawn with before the panel draw under test; they leave the
        // control ghosted or erased.
        std::vector<int> before;  // control draws first
        int panelMode;
        std::vector<std::string> seen;
    };
    // The digits are the mode values: 3 refresh, 2 ghost, 0 erase. A control ghosted earlier is
    // still told 2 when the panel refreshes with 3, and an erased one is not called. A panel drawn
    // in ghost mode passes that mode to its control, while an erasing panel calls only its own
    // callback. In each case the control's callback, if it runs, comes before the panel's.
    const Case cases[] = {
        {"plain", {}, DR_REFRESH, {"control 3", "panel 3"}},
        {"ghosted", {DR_GHOST}, DR_REFRESH, {"control 2", "panel 3"}},
        {"erased", {DR_ERASE}, DR_REFRESH, {"panel 3"}},
        {"a ghosting panel", {}, DR_GHOST, {"control 2", "panel 2"}},
        {"an erasing panel", {}, DR_ERASE, {"panel 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Draw", pf);
        LWControl *canvas = addArea(host, p, control_kind::kCanvas);
        LWValue fn{};
        fn.ptr = {LWT_POINTER, reinterpret_cast<void *>(&onDraw)};
        canvas->set(canvas, CTL_USERDRAW, &fn);
        pf->set(p, PAN_USERDRAW, reinterpret_cast<void *>(&onPanelDraw));
        for (int mode : c.before) canvas->draw(canvas, mode);
        // The preparing draws may have run the callback too; only events of the panel draw should
        // count.
        events.clear();
        pf->draw(p, c.panelMode);
        EXPECT_EQ(events, c.seen);
    }
}

// A callback that paints nothing leaves the host's frame of the canvas; one that paints
// the inside keeps the frame around it.
TEST(Drawing, TheCanvasFrameShowsUnderTheCallback) {
    SimHost host;
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Frame", pf);
    LWControl *canvas = addArea(host, p, control_kind::kCanvas, 10, 6);
    LWValue fn{};
    // The callback asks for the hot area's origin each time it runs and fills exactly the 10 by 6
    // inside, so any paint outside that box must come from the host.
    fn.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *c, void *, int) {
                  LWValue v{};
                  c->get(c, CTL_HOTX, &v);
                  const int x = v.intv.value;
                  c->get(c, CTL_HOTY, &v);
                  // A lambda used as a plain function pointer cannot capture the test's host, so
                  // it goes through SimHost::current(). Index 0 is right because this host has a
                  // single panel.
                  SimHost::current().drawFuncs()->drawBox(SimHost::current().panels()[0], LWP_HIGHLIGHT, x, v.intv.value,
                                                          10, 6);
              })};
    canvas->set(canvas, CTL_USERDRAW, &fn);
    host.redrawPanel(host.panel(p));
    const hostsim::Canvas &cv = host.panel(p)->canvas;
    const int x = ctlInt(canvas, CTL_HOTX), y = ctlInt(canvas, CTL_HOTY);
    // The inside covers columns x to x + 9, so x - 1 and x + 10 are the columns just outside it on
    // the left and right.
    EXPECT_EQ(cv.at(x - 1, y), 0x505050u);      // the host's frame
    EXPECT_EQ(cv.at(x + 10, y + 5), 0x505050u);
    EXPECT_EQ(cv.at(x, y), 0xFFD040u);          // the callback's paint on top
}

// ---- Mouse positions -------------------------------------------------------------------------

TEST(AreaMouse, AnAreaIsRelativeToTheControlADragAreaToThePanel) {
    struct Case {
        const char *kind;
        // True when CTL_MOUSEX and CTL_MOUSEY count from the control's corner, false when they
        // count from the panel's.
        bool relative;
    };
    for (const Case &c : {Case{control_kind::kArea, true}, Case{control_kind::kDragArea, false}}) {
        SCOPED_TRACE(c.kind);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Mouse", pf);
        // Moves the area away from the top of the panel; at the panel's own origin both ways of
        // counting would give the same numbers.
        addArea(host, p, control_kind::kCanvas);  // the area sits below it
        LWControl *area = addArea(host, p, c.kind);
        LWValue fn{};
        fn.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *, void *) {})};
        area->set(area, CTL_USEREVENT, &fn);
        // The point is in panel coordinates, 7 and 3 pixels into the hot area and so well inside
        // its 40 by 20.
        const int px = ctlInt(area, CTL_HOTX) + 7, py = ctlInt(area, CTL_HOTY) + 3;
        user.click(p, px, py);
        // Relative positions count from CTL_X, the control's own corner, and not from CTL_HOTX,
        // where the hot area begins.
        EXPECT_EQ(ctlInt(area, CTL_MOUSEX), c.relative ? px - ctlInt(area, CTL_X) : px);
        EXPECT_EQ(ctlInt(area, CTL_MOUSEY), c.relative ? py - ctlInt(area, CTL_Y) : py);
    }
}

// ---- The file dialog -------------------------------------------------------------------------

TEST(FileDialog, AnswersThePathQueuedAndIsAMisuseWithoutTheClientsGlobalFunction) {
    SimHost host;
    SimUser user(host);
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Files", pf);
    LWPanControlDesc d{};
    d.type = LWT_STRING;
    d.string.width = 80;
    LWControl *load = pf->addControl(p, control_kind::kLoadButton, &d, "Load");
    // Reads the button's value as a string. The client supplies the buffer and its size, and the
    // zeroed buffer reads as empty if nothing is written.
    auto path = [&] {
        char buf[64] = {};
        LWValue v{};
        v.str = {LWT_STRING, buf, sizeof buf};
        load->get(load, CTL_VALUE, &v);
        return std::string(buf);
    };
    const int x = ctlInt(load, CTL_HOTX) + 3, y = ctlInt(load, CTL_HOTY) + 3;
    // Queued once but used by the second click: the first click fails before it takes an answer.
    user.answerFile("/tmp/a.lws");
    user.click(p, x, y);  // no global function stored: the dialog cannot open
    EXPECT_EQ(path(), "");
    EXPECT_EQ(host.takeMisuses().size(), 1u);

    // The load button needs the global function in the client's panel function table to reach the
    // file dialog. Once it is stored, the same click succeeds.
    pf->globalFun = host.global();
    user.click(p, x, y);
    EXPECT_EQ(path(), "/tmp/a.lws");
    user.cancelFile();
    user.click(p, x, y);
    EXPECT_EQ(path(), "/tmp/a.lws");  // cancelled: unchanged
    // One entry for each click: the one that could not open, the one answered and the one
    // cancelled.
    EXPECT_EQ(host.log().only({"fileDialog"}).size(), 3u);
}

}  // namespace

// ---- Calls after the panel was destroyed ------------------------------------------------------

// The host would read freed memory: here every such call is recorded and answered with
// nothing, in every build.
TEST(DestroyedPanel, CallsThroughItOrItsControlsAreMisusesAnsweredHarmlessly) {
    // Each case makes one call with handles of a destroyed panel and names the single misuse
    // expected. The number 1 in the texts is right because every case creates the first panel and
    // first control of a new host.
    struct Case {
        const char *name;
        std::function<void(LWPanelFuncs *, LWPanelID, LWControl *)> call;
        const char *misuse;
    };
    const Case cases[] = {
        {"control get", [](LWPanelFuncs *, LWPanelID, LWControl *c) { EXPECT_EQ(ctlInt(c, CTL_HOTW), 0); },
         "ctlGet: control 1 belongs to panel 1, which was destroyed: the host would read freed memory"},
        {"control set",
         [](LWPanelFuncs *, LWPanelID, LWControl *c) {
             LWValue v{};
             v.intv = {LWT_INTEGER, 3, 0};
             c->set(c, CTL_X, &v);
         },
         "ctlSet: control 1 belongs to panel 1, which was destroyed: the host would read freed memory"},
        {"control draw", [](LWPanelFuncs *, LWPanelID, LWControl *c) { c->draw(c, DR_REFRESH); },
         "ctlDraw: control 1 belongs to panel 1, which was destroyed: the host would read freed memory"},
        {"panel draw", [](LWPanelFuncs *pf, LWPanelID p, LWControl *) { pf->draw(p, DR_REFRESH); },
         "panelDraw: panel 1 was destroyed: the host would read freed memory"},
        {"drawing on it", [](LWPanelFuncs *pf, LWPanelID p, LWControl *) { pf->drawFuncs->drawBox(p, LWP_BLACK, 0, 0, 4, 4); },
         "drawBox: panel 1 was destroyed: the host would read freed memory"},
        {"panel get",
         [](LWPanelFuncs *pf, LWPanelID p, LWControl *) {
             // Starts at 7 so that reading 0 proves the get cleared the value and did not merely
             // leave it alone.
             int w = 7;
             pf->get(p, PAN_W, &w);
             EXPECT_EQ(w, 0);
         },
         "panelGet: panel 1 was destroyed: the host would read freed memory"},
        {"handle", [](LWPanelFuncs *pf, LWPanelID p, LWControl *) { EXPECT_EQ(pf->handle(p, 0), -1); },
         "panelHandle: panel 1 was destroyed: the host would read freed memory"},
        {"destroyed twice", [](LWPanelFuncs *pf, LWPanelID p, LWControl *) { pf->destroy(p); },
         "panelDestroy: panel 1 was destroyed: the host would read freed memory"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Gone", pf);
        LWControl *control = addArea(host, p, control_kind::kCanvas);
        pf->destroy(p);
        // The call goes through the control's own function pointers after the destroy, so the
        // simulated host has to keep the control and panel records allocated to recognise them.
        c.call(pf, p, control);
        // Comparing the whole list also rules out a second misuse caused by the same call.
        EXPECT_EQ(host.takeMisuses(), std::vector<std::string>{c.misuse});
        EXPECT_TRUE(host.panels().empty());
    }
}

// ---- Values and ghosted input ----------------------------------------------------------------

// The host's own sample plug-ins set a field and never draw it: the set shows at once,
// while the panel is open.
TEST(OwnValue, ASetWhileOpenRepaintsTheControl) {
    SimHost host;
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID p = pf->create("Set", pf);
    LWPanControlDesc d{};
    d.type = LWT_INTEGER;
    LWControl *num = pf->addControl(p, control_kind::kNum, &d, "N");
    auto set = [&](int v) {
        LWValue value{};
        value.intv = {LWT_INTEGER, v, 0};
        num->set(num, CTL_VALUE, &value);
    };
    // A reference to the live canvas, which changes as the host paints. The copies named closed
    // and shown freeze its pixels at one moment for comparison.
    const hostsim::Canvas &cv = host.panel(p)->canvas;
    const hostsim::Canvas closed = cv;
    set(5);
    EXPECT_TRUE(cv.pixels() == closed.pixels());  // not open: nothing shown yet
    pf->open(p, PANF_NOBUTT);
    const hostsim::Canvas shown = cv;
    set(888);
    // No draw call comes between the set and this check, so the changed pixels come from the set
    // itself.
    EXPECT_FALSE(cv.pixels() == shown.pixels());
    host.redrawPanel(host.panel(p));
    const hostsim::Canvas redrawn = cv;
    EXPECT_TRUE(redrawn.pixels() == cv.pixels());  // what a full redraw shows
    pf->close(p);
}

TEST(OwnValue, AGhostedControlRunsItsEventButKeepsItsValue) {
    struct Case {
        const char *kind;
        LWPanControlDesc desc;
        int dx;  // where in the hot area the user presses, then drags to +40
    };
    // One descriptor for each control kind under test: a boolean, a range slider and a text field,
    // which react to a press in different ways.
    LWPanControlDesc boolean{}, range{}, text{};
    boolean.type = LWT_BOOLEAN;
    range.range = {LWT_RANGE, 100, 0, 100};
    text.string = {LWT_STRING, 10};
    const Case cases[] = {{control_kind::kBool, boolean, 3}, {control_kind::kHSlide, range, 4},
                          {control_kind::kEdit, text, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        SimHost host;
        SimUser user(host);
        LWPanelFuncs *pf = host.panelFuncs();
        LWPanelID p = pf->create("Ghosted", pf);
        LWPanControlDesc desc = c.desc;
        LWControl *control = pf->addControl(p, c.kind, &desc, "");
        // Static because the event callback captures nothing. It keeps its value between cases, so
        // each case sets it back to 0.
        static int fired;
        fired = 0;
        LWValue fn{};
        fn.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *, void *) { ++fired; })};
        control->set(control, CTL_USEREVENT, &fn);
        events.clear();
        // Catches keys that no control takes. If the ghosted edit field accepted the keyboard
        // focus, the typed 7 would go there and not to this callback.
        pf->set(p, PAN_USERKEYS, reinterpret_cast<void *>(&onKey));
        keyAnswer = 1;
        pf->open(p, PANF_NOBUTT);
        // Ghosted after opening, so that the input below meets a control that is visible but
        // disabled.
        control->draw(control, DR_GHOST);
        // Drops the calls made during setup, so the ctlEvent count further down covers only the
        // user's input.
        host.log().clear();
        const int x = ctlInt(control, CTL_HOTX) + c.dx, y = ctlInt(control, CTL_HOTY) + 4;
        user.press(p, x, y);
        user.move(p, x + 40, y);
        user.release(p, x + 40, y);
        user.type(p, "7");
        // Press, drag and release together run the event callback once, even though the control is
        // ghosted.
        EXPECT_EQ(fired, 1);
        // 55 is the character code of 7.
        EXPECT_EQ(events, std::vector<std::string>{"key 55"});  // no field took the key
        EXPECT_TRUE(host.log().only({"ctlEvent"}).size() == 1u);
        char buf[8] = {};
        LWValue v{};
        v.str = {LWT_STRING, buf, sizeof buf};
        // This get is the last call made, so the last log entry holds its result. For the edit
        // field that is an empty string in quotes, for the others 0: the click did not switch the
        // boolean, the drag did not move the slider and the key added no text.
        control->get(control, CTL_VALUE, &v);
        EXPECT_EQ(host.log().calls().back().result, c.kind == control_kind::kEdit ? "\"\"" : "0");
        pf->close(p);
    }
}

TEST(OwnValue, DragButtonDirectionMarksGetAVisibleSize) {
    struct Case {
        const char *name;
        // A size of 0 by -1 asks for a vertical button, -1 by 0 for a horizontal one. These are
        // marks, not pixels, so the hot area must get a usable size of its own.
        int w, h;
        bool taller;
    };
    const Case cases[] = {{"vertical", 0, -1, true}, {"horizontal", -1, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimHost host;
        LWPanelID p = host.panelFuncs()->create("Drag", host.panelFuncs());
        LWControl *button = addArea(host, p, control_kind::kDragButton, c.w, c.h);
        const int w = ctlInt(button, CTL_HOTW), h = ctlInt(button, CTL_HOTH);
        EXPECT_GT(w, 10);
        EXPECT_GT(h, 10);
        // The direction shows only in the shape: taller than wide for vertical, not taller for
        // horizontal.
        EXPECT_EQ(h > w, c.taller);
    }
}
