/*
 * Plays a scripted user against the simulated host by turning pointer, menu and close actions into
 * log records and panel changes. Each pointer action looks up its panel, logs, moves the stored
 * pointer and only then calls back, so a callback finds the new position and anything it logs
 * comes after the action. The press decides who owns the click, and the two flags carry that
 * decision to later moves and the release.
 */
#include "hostsim/sim_user.h"

namespace hostsim {

void SimUser::logAction(const char *op, LWPanelID panel, int x, int y, int qualifiers) {
    host_.log().record({op,
                        {Arg::handle(host_.nameOf(panel)), Arg::integer(x), Arg::integer(y),
                         Arg::integer(qualifiers)},
                        {}});
}

Control *SimUser::eventControlAt(Panel *panel, int x, int y) {
    // A control without an event callback is passed over, so it does not shield an older one
    // beneath it.
    for (auto it = panel->controls.rbegin(); it != panel->controls.rend(); ++it) {
        Control *c = it->get();
        if (!(c->flags & CTLF_INVISIBLE) && c->eventFn && c->containsHot(x, y)) return c;
    }
    return nullptr;
}

void SimUser::toPanel(Panel *panel, PanelMouseFunc fn, int qualifiers, int x, int y) {
    if (fn) fn(panel, panel->userData, qualifiers, x, y);
}

void SimUser::press(LWPanelID id, int x, int y, int modifiers) {
    Panel *p = host_.livePanel(id, "userPress");
    int q = modifiers | kButtonDown;
    logAction("userPress", id, x, y, q);
    down_ = true;
    p->mouseX = x;
    p->mouseY = y;
    Control *c = eventControlAt(p, x, y);
    // Stored before the callback runs, so a move or release made from inside it already follows
    // the right owner.
    controlTookPress_ = c != nullptr;
    if (c)
        c->eventFn(&c->base, c->userData);
    else
        toPanel(p, p->mouseButton, q, x, y);
}

void SimUser::move(LWPanelID id, int x, int y, int modifiers) {
    Panel *p = host_.livePanel(id, "userMove");
    // Modifiers 1 are passed on as 0x81 while the button is down, and as 1 otherwise.
    int q = modifiers | (down_ ? kButtonDown : 0);
    logAction("userMove", id, x, y, q);
    p->mouseX = x;
    p->mouseY = y;
    if (down_ && !controlTookPress_) toPanel(p, p->mouseMove, q, x, y);
}

void SimUser::release(LWPanelID id, int x, int y, int modifiers) {
    Panel *p = host_.livePanel(id, "userRelease");
    logAction("userRelease", id, x, y, modifiers);
    p->mouseX = x;
    p->mouseY = y;
    // Saved because both flags are reset before the callback: it then sees the button up, and a
    // press it starts itself is not wiped afterwards.
    bool toPanelToo = !controlTookPress_;
    down_ = false;
    controlTookPress_ = false;
    if (toPanelToo) toPanel(p, p->mouseButton, modifiers, x, y);
}

void SimUser::click(LWPanelID panel, int x, int y, int modifiers) {
    press(panel, x, y, modifiers);
    release(panel, x, y, modifiers);
}

void SimUser::chooseMenuItem(int index) {
    host_.log().record({"userChooseMenuItem", {Arg::integer(index)}, {}});
    host_.queueMenuChoice(index);
}

void SimUser::answer(int answer) {
    host_.log().record({"userAnswer", {Arg::integer(answer)}, {}});
    host_.queueAnswer(answer);
}

void SimUser::closeWindow(LWPanelID id) {
    Panel *p = host_.livePanel(id, "userCloseWindow");
    host_.log().record({"userCloseWindow", {Arg::handle(host_.nameOf(id))}, {}});
    p->open = false;
    p->closedByUser = true;
}

}  // namespace hostsim
