// The scripted user: presses, drags and releases reach the control or the panel that
// the real host would give them to, with the qualifiers and pointer position.
#include <gtest/gtest.h>

#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"

namespace {

using namespace hostsim::expect;
using hostsim::SimHost;
using hostsim::SimUser;

// Plays a scripted user against one open panel that holds a single area control, and checks which
// client callbacks run, in what order and with what arguments. The fixture installs callbacks that
// append an Event to a shared list; the tests press, move, release and click through SimUser and
// compare that list with the expected one. The callbacks are plain functions, so the list and the
// last data pointer live outside the fixture and are reset before each test. Some tests also read
// the host's log, which records the user's actions beside the client's calls.
struct Event {
    const char *what;
    int qualifiers, x, y;
    bool operator==(const Event &) const = default;
};

std::vector<Event> events;
// Written by the control's event callback and the panel's button callback, but not by the move
// callback, so it tells which of the two ran last.
void *seenData;

class UserOnPanel : public ::testing::Test {
protected:
    // The order matters: the control must exist before its hot area is read, the callbacks are in
    // place before the panel opens, and the log is cleared last so that tests see only their own
    // calls.
    void SetUp() override {
        events.clear();
        seenData = nullptr;
        pf = host.panelFuncs();
        panel = pf->create("User", pf);
        LWPanControlDesc d{};
        d.type = LWT_AREA;
        d.area.width = 40;
        d.area.height = 12;
        button = pf->addControl(panel, "AreaControl", &d, "");
        LWValue v{};
        v.ptr = {LWT_POINTER, reinterpret_cast<void *>(+[](LWControl *c, void *data) {
                     seenData = data;
                     LWValue button{};
                     // The event callback gets no qualifiers or position, so it asks the control
                     // which button was used; x and y are recorded as 0.
                     c->get(c, CTL_MOUSEBUTTON, &button);
                     events.push_back({"event", button.intv.value, 0, 0});
                 })};
        button->set(button, CTL_USEREVENT, &v);
        v.ptr.ptr = &buttonData;
        button->set(button, CTL_USERDATA, &v);
        hot = {value(CTL_HOTX), value(CTL_HOTY), value(CTL_HOTW), value(CTL_HOTH)};

        pf->set(panel, PAN_USERDATA, &panelData);
        // Panel attributes take the function pointer directly, where the control's set above needs
        // it wrapped in an LWValue.
        pf->set(panel, PAN_MOUSEBUTTON, reinterpret_cast<void *>(+[](LWPanelID, void *data, int q, int x, int y) {
            seenData = data;
            events.push_back({"button", q, x, y});
        }));
        pf->set(panel, PAN_MOUSEMOVE, reinterpret_cast<void *>(+[](LWPanelID, void *, int q, int x, int y) {
            events.push_back({"move", q, x, y});
        }));
        pf->open(panel, PANF_NOBUTT | PANF_MOUSETRAP);
        host.log().clear();
    }
    int value(int attribute) {
        LWValue v{};
        button->get(button, attribute, &v);
        return v.intv.value;
    }
    int mouse(int attribute) {
        int v = 0;
        pf->get(panel, attribute, &v);
        return v;
    }
    // The host keeps the flags from the draw modes.
    void drawIn(int mode) { button->draw(button, mode); }

    SimHost host;
    // Must stay below host: members are initialised in the order they are declared, and this one
    // is built from the host.
    SimUser user{host};
    LWPanelFuncs *pf = nullptr;
    LWPanelID panel = nullptr;
    LWControl *button = nullptr;
    // Their addresses serve as user data, one for the control and one for the panel, so seenData
    // can tell them apart.
    int buttonData = 0, panelData = 0;
    struct { int x, y, w, h; } hot{};
};

TEST_F(UserOnPanel, PressInsideTheHotAreaCallsTheEventCallbackOnly) {
    // The last column and row still inside. The area is 40 by 12, so right is hot.x + 39 and
    // bottom is hot.y + 11.
    const int right = hot.x + hot.w - 1, bottom = hot.y + hot.h - 1;
    struct Case {
        int x, y;
        bool onButton;
    };
    const Case cases[] = {
        {hot.x, hot.y, true},      {right, hot.y, true},       {hot.x, bottom, true},
        {right, bottom, true},     {hot.x - 1, hot.y, false},  {right + 1, hot.y, false},
        {hot.x, hot.y - 1, false}, {hot.x, bottom + 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        events.clear();
        user.press(panel, c.x, c.y);
        // The press decides who gets the rest. Pressed at right, this move leaves the hot area and
        // still does not reach the panel; pressed at hot.x - 1, it lands on the button and still
        // goes to the panel.
        user.move(panel, c.x + 1, c.y);
        user.release(panel, c.x + 1, c.y);
        if (c.onButton) {
            // One event for the whole gesture: the move and the release add none.
            EXPECT_EQ(events, (std::vector<Event>{{"event", MOUSEBUTTON_LEFT, 0, 0}}));
            EXPECT_EQ(seenData, &buttonData);
        } else {
            // MOUSE_DOWN stays set during the drag and is gone at the release, which is how a
            // client tells the two button calls apart.
            EXPECT_EQ(events, (std::vector<Event>{{"button", MOUSE_LEFT | MOUSE_DOWN, c.x, c.y},
                                                  {"move", MOUSE_LEFT | MOUSE_DOWN, c.x + 1, c.y},
                                                  {"button", MOUSE_LEFT, c.x + 1, c.y}}));
            EXPECT_EQ(seenData, &panelData);
        }
    }
}

TEST_F(UserOnPanel, HiddenControlsTakeNoClickDisabledOnesStillReportIt) {
    // A ghosted control still gets the click and reports it. Once erased, the same spot belongs to
    // the panel, which sees both the press and the release.
    drawIn(DR_GHOST);
    user.click(panel, hot.x, hot.y);
    drawIn(DR_ERASE);
    user.click(panel, hot.x, hot.y);
    EXPECT_EQ(events, (std::vector<Event>{{"event", MOUSEBUTTON_LEFT, 0, 0},
                                          {"button", MOUSE_LEFT | MOUSE_DOWN, hot.x, hot.y},
                                          {"button", MOUSE_LEFT, hot.x, hot.y}}));
}

TEST_F(UserOnPanel, DragCarriesModifiersAndThePointerFollows) {
    const int x = 2, y = 200;  // clear of the button
    user.move(panel, x, y);     // button up: the pointer only
    EXPECT_EQ(mouse(PAN_MOUSEX), x);
    EXPECT_EQ(mouse(PAN_MOUSEY), y);
    user.press(panel, x, y, IQ_CTRL);
    user.move(panel, x + 5, y + 3, IQ_CTRL);
    EXPECT_EQ(mouse(PAN_MOUSEX), x + 5);
    EXPECT_EQ(mouse(PAN_MOUSEY), y + 3);
    EXPECT_TRUE(user.buttonDown());
    // The release carries the modifier passed with it, IQ_SHIFT, and not the IQ_CTRL held at the
    // press.
    user.release(panel, x + 6, y + 4, IQ_SHIFT);
    EXPECT_FALSE(user.buttonDown());
    EXPECT_EQ(mouse(PAN_MOUSEX), x + 6);
    const int down = MOUSE_LEFT | MOUSE_DOWN | IQ_CTRL;
    // The first move is missing because no button was down, although it did update the pointer.
    EXPECT_EQ(events, (std::vector<Event>{{"button", down, x, y}, {"move", down, x + 5, y + 3},
                                          {"button", MOUSE_LEFT | IQ_SHIFT, x + 6, y + 4}}));
    // The log does hold that first move, with qualifiers of 0, as it records the user's action and
    // not the callback.
    EXPECT_CALLS(host.log().only({"userPress", "userMove", "userRelease"}),
                 {{"userMove", {H("panel 1"), I(x), I(y), I(0)}, {}},
                  {"userPress", {H("panel 1"), I(x), I(y), I(down)}, {}},
                  {"userMove", {H("panel 1"), I(x + 5), I(y + 3), I(down)}, {}},
                  {"userRelease", {H("panel 1"), I(x + 6), I(y + 4), I(MOUSE_LEFT | IQ_SHIFT)}, {}}});
}

TEST_F(UserOnPanel, ClosingTheWindowMakesHandleAnswerMinusOne) {
    // SetUp has opened this panel already; opening it once more must leave it up.
    pf->open(panel, PANF_NOBUTT | PANF_MOUSETRAP);
    EXPECT_EQ(pf->handle(panel, 0), 0);
    user.closeWindow(panel);
    EXPECT_EQ(pf->handle(panel, 0), -1);
    // A window closed by the user is marked as such, but the panel lives on and can be opened
    // again.
    EXPECT_TRUE(host.panel(panel)->closedByUser);
    pf->open(panel, PANF_NOBUTT | PANF_MOUSETRAP);
    EXPECT_EQ(pf->handle(panel, 0), 0);
}

TEST_F(UserOnPanel, MenuChoicesAndAnswersAreQueuedAndLogged) {
    LWPanControlDesc d{};
    d.type = LWT_POPUP;
    // Four items make 3 the last valid choice.
    d.popup.countFn = [](void *) { return 4; };
    d.popup.nameFn = [](void *, int) { return "item"; };
    void *menu = host.contextMenuFuncs()->create(&d, nullptr);
    // Both are given in advance, since deploy and yesNo return at once with what they find.
    // Choices and answers do not mix: the menu takes the 3, the question the MSG_YES.
    user.chooseMenuItem(3);
    user.answer(MSG_YES);
    EXPECT_EQ(host.contextMenuFuncs()->deploy(menu, panel, 0), 3);
    EXPECT_EQ(host.messageFuncs()->yesNo("t", "l", nullptr), MSG_YES);
    EXPECT_CALLS(host.log().only({"userChooseMenuItem", "userAnswer", "menuDeploy", "msgYesNo"}),
                 {{"userChooseMenuItem", {I(3)}, {}},
                  {"userAnswer", {I(1)}, {}},
                  {"menuDeploy", {H("menu 1"), H("panel 1"), I(0)}, "3"},
                  {"msgYesNo", {S("t"), S("l"), S(nullptr)}, "1"}});
}

}  // namespace
