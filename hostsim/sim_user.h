// The scripted user of the simulated host: the person in front of the panels.
//
//     hostsim::SimUser user(host);
//     user.press(panel, 40, 12);          // button down at panel pixel (40, 12)
//     user.move(panel, 60, 12);           // drag
//     user.release(panel, 60, 12);
//     user.chooseMenuItem(2);             // the next context menu answers 2
//     user.answer(1);                     // the next question answers yes
//     user.closeWindow(panel);            // the next handle() answers -1
//
// Behaviour chosen for this host:
// - Qualifiers: the caller gives the modifiers (1 toggle, 2 range); the user adds 0x80
//   while the button is down, so a press and every move while down carry 0x80 and the
//   release does not.
// - The panel's mouse x and y (PAN_MOUSEX, PAN_MOUSEY) follow the pointer at every
//   press, move and release.
// - A press inside the hot area of a visible control that has an event callback calls
//   that callback with (control, user data) and takes the click: neither the press nor
//   the moves and release that follow it reach the panel's mouse callbacks. Disabled
//   controls still report the click (the callback decides); hidden ones never do. When
//   controls overlap, the one added last is on top.
// - Otherwise the press and the release call the panel's PAN_MOUSEBUTTON callback and
//   moves while the button is down call PAN_MOUSEMOVE, each with (panel, user data,
//   qualifiers, x, y). Moves with the button up only move the pointer.
// - closeWindow takes the window down (the panel stays); handle() then answers -1 until
//   the panel is opened again.
// - Every action is logged in the host's call log (userPress(panel 1, 10, 20, 128),
//   userMove, userRelease, userChooseMenuItem(2), userAnswer(1), userCloseWindow(panel 1)),
//   so that a session's log shows what the user did between the host calls.
#pragma once

#include "hostsim/sim_host.h"

namespace hostsim {

class SimUser {
public:
    static constexpr int kButtonDown = 0x80;
    static constexpr int kToggle = 1;
    static constexpr int kRange = 2;

    explicit SimUser(SimHost &host) : host_(host) {}

    void press(LWPanelID panel, int x, int y, int modifiers = 0);
    void move(LWPanelID panel, int x, int y, int modifiers = 0);
    void release(LWPanelID panel, int x, int y, int modifiers = 0);
    void click(LWPanelID panel, int x, int y, int modifiers = 0);  // press and release

    void chooseMenuItem(int index);  // -1 dismisses the menu
    void answer(int answer);         // 1 yes, 0 no
    void closeWindow(LWPanelID panel);

    bool buttonDown() const { return down_; }

private:
    void logAction(const char *op, LWPanelID panel, int x, int y, int qualifiers);
    Control *eventControlAt(Panel *panel, int x, int y);
    void toPanel(Panel *panel, PanelMouseFunc fn, int qualifiers, int x, int y);

    SimHost &host_;
    bool down_ = false;
    bool controlTookPress_ = false;
};

}  // namespace hostsim
