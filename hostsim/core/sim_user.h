// The scripted user of the simulated host: the person in front of the panels.
//
//     hostsim::SimUser user(host);
//     user.press(panel, 40, 12);          // left button down at panel pixel (40, 12)
//     user.move(panel, 60, 12);           // drag
//     user.release(panel, 60, 12);
//     user.click(panel, 40, 12, IQ_CTRL, MOUSE_RIGHT);
//     user.pressButton(panel, hostsim::PanelButton::Continue);
//     user.type(panel, "Key light");      // into the field that has the keyboard focus
//     user.key(panel, LWDK_RETURN);       // pressed and released
//     user.keyDown(panel, LWDK_SHIFT);    // held ...
//     user.keyUp(panel, LWDK_SHIFT);      // ... and let go
//     user.wheel(panel, -2);              // two clicks towards the user, at the pointer
//     user.chooseMenuItem(2);             // the next context menu answers 2
//     user.answer(1);                     // the next question answers yes
//     user.resize(panel, 400, 300);       // the window's frame dragged to 400 x 300
//     user.closeWindow(panel);            // the next handle() answers -1
//
// Behaviour chosen for this host:
// - Qualifiers as the host's: the caller gives the modifiers (IQ_CTRL, IQ_SHIFT, ...)
//   and the button (MOUSE_LEFT, MOUSE_MID, MOUSE_RIGHT; left when none is given); the
//   user adds MOUSE_DOWN while the button is down, so a press and every move while down
//   carry it and the release does not. Every event carries the button that was pressed.
// - The panel's mouse x and y (PAN_MOUSEX, PAN_MOUSEY) and qualifiers (PAN_QUALIFIERS)
//   follow the pointer at every press, move and release.
// - A press on one of the host's buttons (Continue, Abort, Cancel) takes the click and
//   closes the panel with its result. A press inside the hot area of a visible control
//   that has an event callback calls that callback with (control, user data) and takes
//   the click: neither the press nor the moves and release that follow it reach the
//   panel's mouse callbacks; the control's CTL_MOUSEBUTTON answers the button (1 left,
//   2 middle, 3 right) and CTL_MOUSEX/Y the point (an AreaControl's relative to the
//   control, the others' to the panel). Disabled controls still report the click (the
//   callback decides), though the host's own kinds keep their value; hidden ones never do. When controls overlap, the one
//   added last is on top.
// - The host's own controls (own_control.h) take every press on their hot area, with or
//   without an event callback, and the moves and release that follow it; a press
//   anywhere but on the field that has the keyboard focus takes the focus from it.
// - Keys are 16-bit codes. A key pressed goes to the field that has the keyboard focus;
//   one it does not take (or any key, when no field has the focus) goes to the panel's
//   key callback (PAN_USERKEYS), except that return and escape close a panel opened
//   without PANF_PASSALLKEYS, as Continue and Cancel. A callback that answers 0 leaves
//   the key to the host: return and escape then close the panel as they do without a
//   callback. The key-up callback (PAN_USERKEYUPS) runs once, when the key is released,
//   for keys the field did not take, while the panel is open. A character with Ctrl or
//   Alt held is a shortcut, not text: it skips the field. PAN_QUALIFIERS keeps
//   describing the last mouse event: a key's modifiers are otherwise only logged.
// - The wheel calls the panel's PAN_MOUSEWHEEL callback (mouse trap only) with the signed
//   clicks as its qualifiers and the pointer's position; + is away from the user.
// - Otherwise, for panels opened with PANF_MOUSETRAP only, the press and the release
//   call the panel's PAN_MOUSEBUTTON callback and moves while the button is down call
//   PAN_MOUSEMOVE, each with (panel, user data, qualifiers, x, y). Moves with the button
//   up only move the pointer.
// - resize sets the size of a panel opened with PANF_RESIZE, as the window system
//   allows it: from the margins and the host's buttons to the screen (any int is clamped
//   into that), and the panel is drawn again. Any other window is not resizable: nothing
//   changes, and the log's entry answers "refused".
// - closeWindow takes the window down (the panel stays) as Cancel: open answers 0,
//   the close callback runs, handle() answers -1 until the panel is opened again.
// - A client callback may close and destroy any panel, the pressed one too: the action
//   ends there (a click's release, a drag's moves, the rest of a typed text are not
//   delivered to a panel that has gone) and the press under way is forgotten.
// - Every action is logged in the host's call log (userPress(panel 1, 10, 20, 160),
//   userMove, userRelease, userChooseMenuItem(2), userAnswer(1), userCloseWindow(panel 1),
//   userReturnTo(panel 1), userPressButton(panel 1, "Continue"), userType(panel 1, "text"), userKey(panel 1, code,
//   modifiers), userKeyDown, userKeyUp, userWheel(panel 1, clicks, x, y),
//   userResize(panel 1, w, h) -> "W x H" (the size taken) or "refused",
//   userAnswerFile("path")), so that a session's log shows what the user did
//   between the host calls.
#pragma once

#include <set>
#include <string>

#include "hostsim/core/sim_host.h"

namespace hostsim {

class SimUser {
public:
    explicit SimUser(SimHost &host) : host_(host) {}

    void press(LWPanelID panel, int x, int y, int modifiers = 0, int button = MOUSE_LEFT);
    void move(LWPanelID panel, int x, int y, int modifiers = 0);
    void release(LWPanelID panel, int x, int y, int modifiers = 0);
    void click(LWPanelID panel, int x, int y, int modifiers = 0, int button = MOUSE_LEFT);  // press and release

    // Clicks one of the host's buttons; false when the panel does not show it.
    bool pressButton(LWPanelID panel, PanelButton which);

    // Keys with the host's codes: type presses one key per byte of text; key presses one
    // with the modifiers (IQ_CTRL, IQ_SHIFT, IQ_ALT) held.
    void type(LWPanelID panel, const std::string &text);
    void key(LWPanelID panel, int code, int modifiers = 0);      // pressed and released
    void keyDown(LWPanelID panel, int code, int modifiers = 0);  // pressed and held
    void keyUp(LWPanelID panel, int code, int modifiers = 0);    // released

    // Wheel clicks (+ away from the user) at the pointer, or with the pointer moved to (x, y).
    void wheel(LWPanelID panel, int clicks);
    void wheel(LWPanelID panel, int clicks, int x, int y);

    // The next file dialog answers this path, or is cancelled.
    void answerFile(const std::string &path);
    void cancelFile();

    void chooseMenuItem(int index);  // -1 dismisses the menu
    void answer(int answer);         // MSG_YES, MSG_NO ...
    void answerColorPicker(float r, float g, float b);
    void cancelColorPicker();
    void answerCommand(int answer);  // the next evaluate or execute of the "LayoutGeneric" record
    // The window's frame dragged to w x h; false when the window cannot be resized.
    bool resize(LWPanelID panel, int w, int h);
    void closeWindow(LWPanelID panel);
    // The person comes back to the panel's window: it receives the input focus again and
    // its activate callback runs (when it opens, the host runs it itself).
    void returnTo(LWPanelID panel);

    bool buttonDown() const { return down_; }

private:
    void logAction(const char *op, LWPanelID panel, int x, int y, int qualifiers);
    Control *eventControlAt(Panel *panel, int x, int y);
    void toPanel(Panel *panel, PanelMouseFunc fn, int qualifiers, int x, int y);
    void pointAt(Panel *panel, int x, int y, int qualifiers);
    void pressKey(LWPanelID panel, int code, int modifiers);
    void releaseKey(LWPanelID panel, int code);
    bool gone(const Panel *panel);

    SimHost &host_;
    bool down_ = false;
    int button_ = MOUSE_LEFT;       // of the press under way
    bool tookPress_ = false;        // a control or a host button took it
    Control *pressedOwn_ = nullptr; // one of the host's own controls took it: it gets the drag
    std::set<int> fieldKeys_;       // keys down that the focused field took: no key-up for them
};

}  // namespace hostsim
