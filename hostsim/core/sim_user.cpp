/*
 * Turns a simulated user's gestures into log entries and into the calls that the host's own
 * controls and a client's callbacks receive. A press settles who gets the gesture, and the moves
 * and the release after it follow that choice through shared press state. A key taken by the
 * focused field is remembered in the same way, so that its release goes nowhere else. Since a
 * callback may destroy the panel, its liveness is checked again before it is used after one. The
 * remaining methods hand the host the user's answers to dialogs, menus and commands, or resize,
 * reactivate and close a panel.
 */
#include "hostsim/core/sim_user.h"

#include <utility>

#include "host/control_kinds.h"
#include "host/key_characters.h"

namespace hostsim {

namespace {

// CTL_MOUSEBUTTON's answer for the button bits of a qualifier.
int buttonNumber(int button) {
    // Only exactly the middle or the right bit is matched; no bit, or several at once, answers
    // left.
    switch (button & kMouseButtonBits) {
    case MOUSE_MID: return MOUSEBUTTON_MIDDLE;
    case MOUSE_RIGHT: return MOUSEBUTTON_RIGHT;
    default: return MOUSEBUTTON_LEFT;
    }
}

}  // namespace

void SimUser::logAction(const char *op, LWPanelID panel, int x, int y, int qualifiers) {
    if (!host_.log().wanted()) return host_.log().count();  // a light host: nothing to name
    host_.log().record({op,
                        {Arg::handle(host_.nameOf(panel)), Arg::integer(x), Arg::integer(y),
                         Arg::integer(qualifiers)},
                        {}});
}

// Searches from the back, so where two controls overlap the later one in the list takes the press.
// Invisible controls, and those with neither an event callback nor handling of their own, are
// passed over in favour of what lies beneath.
Control *SimUser::eventControlAt(Panel *panel, int x, int y) {
    for (auto it = panel->controls.rbegin(); it != panel->controls.rend(); ++it) {
        Control *c = it->get();
        if (!(c->flags & CTLF_INVISIBLE) && (c->eventFn || c->own) && c->containsHot(x, y)) return c;
    }
    return nullptr;
}

// The wheel comes through here too, with its click count in place of the qualifiers.
void SimUser::toPanel(Panel *panel, PanelMouseFunc fn, int qualifiers, int x, int y) {
    if (fn && panel->mouseTrap()) fn(panel, panel->userData, qualifiers, x, y);
}

void SimUser::pointAt(Panel *p, int x, int y, int qualifiers) {
    p->mouseX = x;
    p->mouseY = y;
    p->qualifiers = qualifiers;
}

// A client callback may have closed and destroyed the panel: the press under way ends
// there, and nothing of the panel is touched again.
bool SimUser::gone(const Panel *p) {
    if (host_.isLivePanel(p)) return false;
    // Without this reset a later move or release, perhaps on another panel, would count as part of
    // the dead press and could reach a destroyed control.
    down_ = tookPress_ = false;
    pressedOwn_ = nullptr;
    return true;
}

void SimUser::press(LWPanelID id, int x, int y, int modifiers, int button) {
    Panel *p = host_.livePanel(id, "userPress");
    button_ = (button & kMouseButtonBits) ? button & kMouseButtonBits : MOUSE_LEFT;
    // Button bits in the modifiers are replaced, not merged: modifiers holding MOUSE_RIGHT with
    // button MOUSE_MID give MOUSE_MID and MOUSE_DOWN alone.
    int q = (modifiers & ~(kMouseButtonBits | MOUSE_DOWN)) | button_ | MOUSE_DOWN;
    logAction("userPress", id, x, y, q);
    down_ = true;
    pointAt(p, x, y, q);
    // Assumed taken until nothing is found to take it, so each early return below keeps the later
    // moves and the release from the panel's mouse callbacks.
    tookPress_ = true;
    // The host's buttons come before the controls, and close the panel on the press, not the
    // release.
    if (p->open)
        for (const HostButton &b : p->buttons)
            if (b.contains(x, y)) {
                host_.userClosesPanel(p, b.which == PanelButton::Continue ? 1 : 0);
                return;
            }
    Control *c = eventControlAt(p, x, y);
    if (p->focus && p->focus != c) {
        host_.setFocus(p, nullptr);  // the field left commits
        if (gone(p)) return;
    }
    if (c) {
        c->mouseButton = buttonNumber(button_);
        // An AreaControl's mouse position is relative to the control, the others' to the panel.
        const bool relative = c->kind == control_kind::kArea;
        // For an area at x 40, a press at panel x 55 is stored as 15; another kind of control
        // stores 55.
        c->mouseX = relative ? x - c->x : x;
        c->mouseY = relative ? y - c->y : y;
        // Only a control with its own handling is remembered for drags and the release; an event
        // callback hears of the press alone.
        if (c->own) {
            pressedOwn_ = c;
            host_.ownPointer(c, SimHost::OwnPointer::Press, x, y);
        } else {
            c->eventFn(&c->base, c->userData);
        }
        return;
    }
    tookPress_ = false;
    toPanel(p, p->mouseButton, q, x, y);
}

void SimUser::move(LWPanelID id, int x, int y, int modifiers) {
    Panel *p = host_.livePanel(id, "userMove");
    int q = (modifiers & ~(kMouseButtonBits | MOUSE_DOWN)) | (down_ ? button_ | MOUSE_DOWN : 0);
    logAction("userMove", id, x, y, q);
    pointAt(p, x, y, q);
    // The control may have been removed since the press, so it is checked before the drag reaches
    // it.
    if (down_ && pressedOwn_ && host_.controlIsLive(pressedOwn_)) {
        host_.ownPointer(pressedOwn_, SimHost::OwnPointer::Drag, x, y);
        if (gone(p)) return;
    }
    // A move with no button held updates the stored position but never reaches the move callback.
    if (down_ && !tookPress_) toPanel(p, p->mouseMove, q, x, y);
}

void SimUser::release(LWPanelID id, int x, int y, int modifiers) {
    Panel *p = host_.livePanel(id, "userRelease");
    // The panel has one callback for press and release; the missing MOUSE_DOWN is what marks this
    // as the release.
    int q = (modifiers & ~(kMouseButtonBits | MOUSE_DOWN)) | button_;
    logAction("userRelease", id, x, y, q);
    pointAt(p, x, y, q);
    // The press state is copied and cleared before any callback runs, so a callback already finds
    // the press ended.
    bool toPanelToo = !tookPress_;
    Control *own = std::exchange(pressedOwn_, nullptr);
    down_ = false;
    tookPress_ = false;
    if (own && host_.controlIsLive(own)) host_.ownPointer(own, SimHost::OwnPointer::Release, x, y);
    if (toPanelToo && !gone(p)) toPanel(p, p->mouseButton, q, x, y);
}

void SimUser::click(LWPanelID panel, int x, int y, int modifiers, int button) {
    press(panel, x, y, modifiers, button);
    // The press may have destroyed the panel, so it is looked up again by its id and the release
    // is dropped if it is gone.
    if (!gone(host_.panel(panel))) release(panel, x, y, modifiers);
}

bool SimUser::pressButton(LWPanelID id, PanelButton which) {
    Panel *p = host_.livePanel(id, "userPressButton");
    for (const HostButton &b : p->buttons) {
        if (b.which != which) continue;
        host_.log().record({"userPressButton", {Arg::handle(host_.nameOf(id)), Arg::string(b.text.c_str())}, {}});
        // Aims at the middle: a button at x 10, 80 wide, is clicked at x 50. The click logs its
        // own press, and its release if the panel survives.
        click(id, b.x + b.w / 2, b.y + b.h / 2);
        return true;
    }
    return false;
}

void SimUser::type(LWPanelID id, const std::string &text) {
    Panel *p = host_.livePanel(id, "userType");
    if (host_.log().wanted())
        host_.log().record({"userType", {Arg::handle(host_.nameOf(id)), Arg::string(text.c_str())}, {}});
    else
        host_.log().count();
    // Goes byte by byte, unsigned so that bytes above 127 stay positive; a multi-byte character
    // becomes several keys. Any key may take the panel down, which ends the typing.
    for (unsigned char ch : text) {
        if (gone(p)) return;
        host_.keyTyped();
        pressKey(id, ch, 0);
        releaseKey(id, ch);
    }
}

void SimUser::key(LWPanelID id, int code, int modifiers) {
    host_.livePanel(id, "userKey");
    host_.log().record({"userKey", {Arg::handle(host_.nameOf(id)), Arg::integer(code), Arg::integer(modifiers)}, {}});
    pressKey(id, code, modifiers);
    releaseKey(id, code);
}

void SimUser::keyDown(LWPanelID id, int code, int modifiers) {
    host_.livePanel(id, "userKeyDown");
    host_.log().record({"userKeyDown", {Arg::handle(host_.nameOf(id)), Arg::integer(code), Arg::integer(modifiers)}, {}});
    pressKey(id, code, modifiers);
}

void SimUser::keyUp(LWPanelID id, int code, int modifiers) {
    host_.livePanel(id, "userKeyUp");
    host_.log().record({"userKeyUp", {Arg::handle(host_.nameOf(id)), Arg::integer(code), Arg::integer(modifiers)}, {}});
    releaseKey(id, code);
}

// The focused field first, unless Ctrl or Alt is held with a character: a shortcut, not
// text; then return and escape close a panel that does not pass all keys, as Continue
// and Cancel; anything else goes to the panel's key callback, and what it leaves
// (answering 0) to the host.
void SimUser::pressKey(LWPanelID id, int code, int modifiers) {
    Panel *p = host_.livePanel(id, "userKey");
    // Masked here and in releaseKey alike, so that both compare the same code.
    code &= kKeyCodeBits;
    // Ctrl with 'a' (0x61) bypasses the field, while Ctrl with a code below 0x20 or from 0x7F up
    // is still offered to it.
    const bool shortcut = (modifiers & (IQ_CTRL | IQ_ALT)) && code >= 0x20 && code < 0x7F;
    if (!shortcut && host_.ownKey(p, code)) {
        fieldKeys_.insert(code);
        return;
    }
    if (gone(p)) return;  // the field that let the focus go committed: its callback took the panel down
    const bool enter = code == LWDK_RETURN || code == LWDK_PAD_ENTER;
    const bool closes = enter || code == KEY_ESCAPE;
    if (p->open && closes && !(p->openFlags & PANF_PASSALLKEYS)) {
        host_.userClosesPanel(p, enter ? 1 : 0);
        return;
    }
    if (p->userKeys && p->userKeys(p, p->userData, code) != 0) return;
    // A panel that passes all keys gets here if its callback is absent or answered 0. The callback
    // may have destroyed or closed it, hence the second look.
    if (closes && host_.isLivePanel(p) && p->open) host_.userClosesPanel(p, enter ? 1 : 0);
}

void SimUser::releaseKey(LWPanelID id, int code) {
    code &= kKeyCodeBits;
    // A key the field took is swallowed on release too, even if the focus has moved since.
    if (fieldKeys_.erase(code)) return;
    Panel *p = host_.panel(id);
    // The key's press may have destroyed or closed the panel, so a release that finds it so is
    // quietly dropped.
    if (host_.isLivePanel(p) && p->open && p->userKeyUps) p->userKeyUps(p, p->userData, code);
}

void SimUser::wheel(LWPanelID id, int clicks) {
    Panel *p = host_.livePanel(id, "userWheel");
    wheel(id, clicks, p->mouseX, p->mouseY);
}

void SimUser::wheel(LWPanelID id, int clicks, int x, int y) {
    Panel *p = host_.livePanel(id, "userWheel");
    host_.log().record({"userWheel",
                        {Arg::handle(host_.nameOf(id)), Arg::integer(clicks), Arg::integer(x), Arg::integer(y)},
                        {}});
    p->mouseX = x;
    p->mouseY = y;
    toPanel(p, p->mouseWheel, clicks, x, y);
}

void SimUser::returnTo(LWPanelID id) {
    Panel *p = host_.livePanel(id, "userReturnTo");
    host_.log().record({"userReturnTo", {Arg::handle(host_.nameOf(id))}, {}});
    if (p->open && p->userActivate) p->userActivate(p, p->userData);
}

void SimUser::answerFile(const std::string &path) {
    host_.log().record({"userAnswerFile", {Arg::string(path.c_str())}, {}});
    host_.queueFileAnswer(path);
}

void SimUser::cancelFile() {
    // Logged under the same name as an answer, with a null string; the empty optional keeps a
    // cancel distinct from an empty path.
    host_.log().record({"userAnswerFile", {Arg::string(nullptr)}, {}});
    host_.queueFileAnswer(std::nullopt);
}

void SimUser::chooseMenuItem(int index) {
    host_.log().record({"userChooseMenuItem", {Arg::integer(index)}, {}});
    host_.queueMenuChoice(index);
}

void SimUser::answer(int answer) {
    host_.log().record({"userAnswer", {Arg::integer(answer)}, {}});
    host_.queueAnswer(answer);
}

void SimUser::answerColorPicker(float r, float g, float b) {
    host_.log().record({"userColor", {Arg::real(r), Arg::real(g), Arg::real(b)}, {}});
    host_.answerColorPicker(r, g, b);
}

void SimUser::cancelColorPicker() {
    host_.log().record({"userColor", {Arg::string(nullptr)}, {}});
    host_.cancelColorPicker();
}

// The execute and evaluate calls of the "LayoutGeneric" record take one queued answer each, from
// the front, and get 1 when none is left.
void SimUser::answerCommand(int answer) {
    host_.log().record({"userCommand", {Arg::integer(answer)}, {}});
    host_.queueCommandAnswer(answer);
}

bool SimUser::resize(LWPanelID id, int w, int h) {
    Panel *p = host_.livePanel(id, "userResize");
    // The host may refuse the size or grant another; the log keeps the requested size as arguments
    // and the granted one as the answer.
    const auto size = host_.userSizeFor(p, w, h);
    host_.log().record({"userResize",
                        {Arg::handle(host_.nameOf(id)), Arg::integer(w), Arg::integer(h)},
                        size ? std::to_string(size->first) + " x " + std::to_string(size->second) : "refused"});
    if (!size) return false;
    host_.userResizesPanel(p, size->first, size->second);
    return true;
}

void SimUser::closeWindow(LWPanelID id) {
    Panel *p = host_.livePanel(id, "userCloseWindow");
    host_.log().record({"userCloseWindow", {Arg::handle(host_.nameOf(id))}, {}});
    // Closes with 0, the same answer as the Cancel button and escape.
    host_.userClosesPanel(p, 0);
}

}  // namespace hostsim
