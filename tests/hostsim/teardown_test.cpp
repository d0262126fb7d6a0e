// A client may close and destroy a panel from any callback the host makes: the host
// checks what is still alive after every client call and ends the user's action there.
// Each case arms one callback to take down its own panel, the other panel, or both, and
// then acts; the survivors must still draw and take clicks (under ASan in the dev build).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "host/control_kinds.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"

namespace {

namespace k = control_kind;
using hostsim::SimHost;
using hostsim::SimUser;

// Runs a table of scenarios in which a client callback destroys panels while the host is still in
// the middle of the call that led to it. The callbacks all drain one shared list of doomed panels,
// which stays empty until the test arms it, so that calls made during the setup do no harm. Each
// scenario builds controls on a fresh Stage, opens the panel if asked to, and then acts as the
// user or the client. The test repeats it for each choice of victims and checks afterwards that
// the doomed panels are gone and that the others still work.
LWPanelFuncs *gPanels = nullptr;
std::vector<LWPanelID> gDoomed;  // taken down at the first armed callback

void takeDown() {
    // The list is emptied before the first panel is closed, so a callback that runs during close
    // or destroy finds nothing left to do and no panel is destroyed twice.
    for (LWPanelID p : std::exchange(gDoomed, {})) {
        gPanels->close(p);
        gPanels->destroy(p);
    }
}
void onEvent(LWControl *, void *) { takeDown(); }
void onDraw(LWControl *, void *, int) { takeDown(); }
void onHook(LWPanelID, void *) { takeDown(); }
void onMouse(LWPanelID, void *, int, int, int) { takeDown(); }
void onRelease(LWPanelID, void *, int q, int, int) {
    // Lets the press pass, so that the panel goes down at the release and not before.
    if (!(q & MOUSE_DOWN)) takeDown();
}
int onKey(LWPanelID, void *, int) {
    takeDown();
    return 1;
}
int keyUpSeen = 0;
// Counts the calls that reach it and destroys nothing. The test uses the count to show that no key
// went on to a destroyed panel.
int onKeyUp(LWPanelID, void *, int) { return ++keyUpSeen; }

// The members depend on each other in the order they are declared: the user and the function table
// come from the host, and the two panels from the table.
struct Stage {
    SimHost host;
    SimUser user{host};
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID own = pf->create("Own", pf);
    LWPanelID other = pf->create("Other", pf);

    LWControl *add(LWPanelID p, const char *kind, int type) {
        LWPanControlDesc d{};
        d.type = type;
        // The area and range descriptors start with the type, so assigning them whole has to
        // repeat it. Other types, such as buttons and vectors, need only the type set above.
        if (type == LWT_AREA) d.area = {LWT_AREA, 60, 20};
        if (type == LWT_STRING) d.string.width = 12;
        if (type == LWT_RANGE) d.range = {LWT_RANGE, 100, 0, 100};
        return pf->addControl(p, kind, &d, "Label");
    }
    static void set(LWControl *c, int attribute, void *pointer) {
        LWValue v{};
        v.ptr = {LWT_POINTER, pointer};
        c->set(c, attribute, &v);
    }
    static int get(LWControl *c, int attribute) {
        LWValue v{};
        v.type = LWT_INTEGER;
        c->get(c, attribute, &v);
        return v.intv.value;
    }
    void clickIn(LWPanelID p, LWControl *c, int dx = 3) {
        // Reads the hot area at the time of the click, so the control must still be alive when
        // this is called. The default offset of 3 lands just inside the top left corner.
        user.click(p, get(c, CTL_HOTX) + dx, get(c, CTL_HOTY) + 3);
    }
    // A drag of the own panel as a script plays it: each move only while the panel is up.
    void drag(int x, int y, int by) {
        user.press(own, x, y);
        // Moves in two steps of half the distance: by = 6 gives moves at 3 and 6, by = 80 at 40
        // and 80. The distance must be at least 2, or the step is 0 and the loop does not end. The
        // panel is checked before each move because the one before may have destroyed it.
        for (int dx = by / 2; dx <= by && live(own); dx += by / 2) user.move(own, x + dx, y);
        if (live(own)) user.release(own, x + by, y);
    }
    bool live(LWPanelID p) { return host.isLivePanel(host.panel(p)); }
    // Casts callbacks of different signatures to the void pointer that the attributes take.
    template <class F> static void *fn(F f) { return reinterpret_cast<void *>(f); }

    // Set by a case's build and used by its act; a case that needs no control leaves them null.
    LWControl *a = nullptr, *b = nullptr;
};

// The build step runs before anything is doomed, the act step after, so a callback can only take
// panels down during act.
struct Case {
    const char *name;
    int openFlags;  // of the own panel, once built; -1: left closed
    std::function<void(Stage &)> build;  // controls and callbacks, before the panel opens
    std::function<void(Stage &)> act;    // the user's actions: each one only while the panel is live
};

const int kTrap = PANF_NOBUTT | PANF_MOUSETRAP;

const Case kCases[] = {
    {"press: a client control's event callback", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kArea, LWT_AREA);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) { s.clickIn(s.own, s.a); }},
    {"press: a host button's close callback", PANF_CANCEL,
     [](Stage &s) { s.pf->set(s.own, PAN_USERCLOSE, s.fn(onHook)); },
     [](Stage &s) { EXPECT_TRUE(s.user.pressButton(s.own, hostsim::PanelButton::Cancel)); }},
    {"press: an own button's event callback", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kButton, LWT_INTEGER);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) { s.clickIn(s.own, s.a); }},
    {"press: the panel's mouse callback", kTrap,
     [](Stage &s) { s.pf->set(s.own, PAN_MOUSEBUTTON, s.fn(onMouse)); },
     [](Stage &s) { s.user.click(s.own, 2, 2); }},
    {"release: the panel's mouse callback", kTrap,
     [](Stage &s) { s.pf->set(s.own, PAN_MOUSEBUTTON, s.fn(onRelease)); },
     [](Stage &s) { s.user.click(s.own, 2, 2); }},
    {"move: the panel's move callback", kTrap,
     [](Stage &s) { s.pf->set(s.own, PAN_MOUSEMOVE, s.fn(onMouse)); },
     [](Stage &s) { s.drag(2, 2, 6); }},
    {"move: an own slider's event callback", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kHSlide, LWT_RANGE);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) { s.drag(s.get(s.a, CTL_HOTX), s.get(s.a, CTL_HOTY) + 3, 80); }},
    {"key: the panel's key callback, with its key-up callback to come", kTrap,
     [](Stage &s) {
         // The panel is to go down at the key-down of the first letter. Its key-up and the whole
         // second letter must then be dropped, which the key-up counter checks.
         s.pf->set(s.own, PAN_USERKEYS, s.fn(onKey));
         s.pf->set(s.own, PAN_USERKEYUPS, s.fn(onKeyUp));
     },
     [](Stage &s) { s.user.type(s.own, "ab"); }},
    {"type: a field committed by return", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kEdit, LWT_STRING);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         // The click gives the field the focus, the letters fill it, and the return key commits
         // it, which is when the event callback is due.
         s.clickIn(s.own, s.a);
         s.user.type(s.own, "ab");
         s.user.key(s.own, LWDK_RETURN);
         // Reached with a live panel when only the other one was destroyed; typing must then still
         // work.
         if (s.live(s.own)) s.user.type(s.own, "cd");
     }},
    {"focus commit: a press on another control", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kEdit, LWT_STRING);
         s.b = s.add(s.own, k::kButton, LWT_INTEGER);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         s.clickIn(s.own, s.a);
         s.user.type(s.own, "ab");
         // The click on the button takes the focus from the field, so the field's callback
         // destroys the panel while the host is still handling the press on the button.
         s.clickIn(s.own, s.b);
     }},
    {"focus commit: a key on an erased field", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kEdit, LWT_STRING);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
         // The counting function stands in as the key callback here, to show that neither letter
         // is passed to the panel once the commit has destroyed it.
         s.pf->set(s.own, PAN_USERKEYS, s.fn(onKeyUp));
     },
     [](Stage &s) {
         s.clickIn(s.own, s.a);
         s.user.type(s.own, "ab");
         // Hides the field while it holds the focus and uncommitted text, so the next key is what
         // makes the host commit it.
         s.a->draw(s.a, DR_ERASE);
         s.user.type(s.own, "cd");
     }},
    {"focus commit: the next cell of a vector", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kVec, LWT_VINT);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         s.clickIn(s.own, s.a);
         s.user.type(s.own, "5");
         // One third of the width plus 3 lands in the second cell: for a hot area 90 wide that is
         // 33. Moving between cells of one control must commit the first as well.
         s.clickIn(s.own, s.a, s.get(s.a, CTL_HOTW) / 3 + 3);
     }},
    {"activate: the field that had the focus commits", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kEdit, LWT_STRING);
         s.b = s.add(s.own, k::kEdit, LWT_STRING);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         s.clickIn(s.own, s.a);
         s.user.type(s.own, "ab");
         LWValue v{};
         v.intv = {LWT_INTEGER, 1, 0};
         // No user action is involved: the client's own set call moves the focus, and the panel of
         // the control it was called on may be gone before it returns.
         s.b->set(s.b, CTL_ACTIVATE, &v);
     }},
    {"draw: a control's draw callback in a panel redraw", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kCanvas, LWT_AREA);
         // A second canvas leaves the redraw with something still to paint after the first one's
         // callback has destroyed the panel.
         s.add(s.own, k::kCanvas, LWT_AREA);
     },
     [](Stage &s) {
         s.set(s.a, CTL_USERDRAW, s.fn(onDraw));
         s.pf->draw(s.own, DR_REFRESH);
     }},
    {"draw: a control's own draw", kTrap,
     [](Stage &s) { s.a = s.add(s.own, k::kCanvas, LWT_AREA); },
     [](Stage &s) {
         s.set(s.a, CTL_USERDRAW, s.fn(onDraw));
         // Called on the control directly, which may itself be destroyed before its draw function
         // returns.
         s.a->draw(s.a, DR_GHOST);
     }},
    {"draw: a control's draw callback while the panel opens", -1,
     [](Stage &s) {
         s.a = s.add(s.own, k::kCanvas, LWT_AREA);
         s.set(s.a, CTL_USERDRAW, s.fn(onDraw));
         // Both the open and the draw callback can strike while the panel opens; whichever runs
         // first empties the list. The open call must still answer 1, even if the panel is gone.
         s.pf->set(s.own, PAN_USEROPEN, s.fn(onHook));
     },
     [](Stage &s) { EXPECT_EQ(s.pf->open(s.own, kTrap), 1); }},
    {"blocking open: a control's draw callback while the panel opens", -1,
     [](Stage &s) {
         s.a = s.add(s.own, k::kCanvas, LWT_AREA);
         s.set(s.a, CTL_USERDRAW, s.fn(onDraw));
     },
     [](Stage &s) {
         // A blocking open returns only when the panel goes down. If the own panel survives the
         // callback, this handler closes its window and so ends the wait.
         s.host.onHandle([&s](LWPanelID p) { s.user.closeWindow(p); });
         EXPECT_EQ(s.pf->open(s.own, kTrap | PANF_BLOCKING), 0);
     }},
    {"blocking open: the user closes the window, the close callback destroys", -1,
     [](Stage &s) { s.pf->set(s.own, PAN_USERCLOSE, s.fn(onHook)); },
     [](Stage &s) {
         // Closing the window calls the close callback, which destroys the panel from inside the
         // blocking open.
         s.host.onHandle([&s](LWPanelID p) { s.user.closeWindow(p); });
         EXPECT_EQ(s.pf->open(s.own, kTrap | PANF_BLOCKING), 0);
     }},
    {"blocking handle: a user's click destroys in the loop", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kButton, LWT_INTEGER);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         // The first call clicks the button, later ones close the window. The second step is
         // needed when only the other panel was destroyed, as the loop would otherwise go on;
         // either way the answer is -1.
         s.host.onHandle([&s, clicked = false](LWPanelID p) mutable {
             if (!std::exchange(clicked, true))
                 s.clickIn(p, s.a);
             else
                 s.user.closeWindow(p);
         });
         EXPECT_EQ(s.pf->handle(s.own, EVNT_BLOCKING), -1);
     }},
    {"handle: a user's click destroys", kTrap,
     [](Stage &s) {
         s.a = s.add(s.own, k::kButton, LWT_INTEGER);
         s.set(s.a, CTL_USEREVENT, s.fn(onEvent));
     },
     [](Stage &s) {
         s.host.onHandle([&s](LWPanelID p) { s.clickIn(p, s.a); });
         const int answer = s.pf->handle(s.own, 0);
         // The answer depends on the victims: 0 if the own panel is still up after the click, -1
         // if the click destroyed it.
         EXPECT_EQ(answer, s.live(s.own) ? 0 : -1);
     }},
    {"close callback: the window closed by the user", kTrap,
     [](Stage &s) { s.pf->set(s.own, PAN_USERCLOSE, s.fn(onHook)); },
     [](Stage &s) { s.user.closeWindow(s.own); }},
};

enum class Victims { Own, Other, Both };

TEST(CallbackTeardown, EveryClientCallPointSurvivesItsPanelsBeingDestroyed) {
    for (const Case &c : kCases)
        for (Victims victims : {Victims::Own, Victims::Other, Victims::Both}) {
            SCOPED_TRACE(std::string(c.name) + (victims == Victims::Own     ? " (own panel)"
                                                : victims == Victims::Other ? " (other panel)"
                                                                            : " (both panels)"));
            // A new stage for each run, as the run before has destroyed panels.
            Stage s;
            gPanels = s.pf;
            keyUpSeen = 0;
            s.pf->open(s.other, PANF_NOBUTT);
            std::vector<LWPanelID> doomed;
            // Own gives the list {own}, Other gives {other} and Both gives {own, other}, in that
            // order of destruction.
            if (victims != Victims::Other) doomed.push_back(s.own);
            if (victims != Victims::Own) doomed.push_back(s.other);
            c.build(s);
            // Cases with -1 open the panel themselves in act, because there the opening is what
            // must be interrupted.
            if (c.openFlags >= 0) s.pf->open(s.own, c.openFlags);
            // Armed only now, after the panels are built and open, so that draw or open callbacks
            // during the setup do not use up the list early.
            gDoomed = doomed;

            c.act(s);

            // Guards against a case that passes without testing anything: a list that is still
            // full means no callback ran.
            EXPECT_TRUE(gDoomed.empty()) << "the armed callback was never called";
            for (LWPanelID p : doomed) EXPECT_FALSE(s.host.isLivePanel(s.host.panel(p)));
            // When the own panel survives, keys may rightly reach its callbacks, so the count is
            // checked only if it was destroyed.
            if (victims != Victims::Other) {
                EXPECT_EQ(keyUpSeen, 0) << "a key went on to a panel that was gone";
            }
            // What is left still draws and takes the user's clicks.
            for (hostsim::Panel *p : s.host.panels()) {
                // The list is empty once the armed callback has run, so the callbacks set off here
                // destroy nothing and the panels being looped over stay in place.
                s.host.redrawPanel(p);
                s.user.click(p, 1, 1);
            }
            // One victim of the two panels leaves 1, both leave 0.
            EXPECT_EQ(s.host.panels().size(), 2 - doomed.size());
            // Drops the handler, which holds a reference to the stage, before the stage goes away.
            s.host.onHandle(nullptr);
        }
}

}  // namespace
