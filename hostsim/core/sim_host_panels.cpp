// SimHost's panels: created, opened (blocking or not), handled, drawn, closed by the
// client or the user, destroyed (kept, so that late calls are told), their attributes,
// and the host's buttons at the bottom of an open panel.
//
//   panelCreate / panelDestroy
//   panelOpen -> placeButtons, ownCheckSetUp, redrawPanel, then runUntilClosed if blocking
//   panelHandle -> the onHandle hook (runUntilClosed if blocking)
//   panelDraw / panelClose / userClosesPanel
//   userSizeFor / userResizesPanel      the user's resize: the size taken, then the redraw
//   panelGet / panelSet                 the attributes: pointers, integers, read-only and set-only
#include "hostsim/core/sim_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hostsim/core/sim_host_shared.h"

namespace hostsim {

namespace {

// The host's buttons: a row at the bottom of the panel.
constexpr int kButtonWidth = 80, kButtonGap = 8;
// A blocking open or handle whose panel never closes would never return.
constexpr long kMaxBlockingRounds = 1000000;

int buttonRowWidth(size_t buttons) { return static_cast<int>(buttons) * (kButtonWidth + kButtonGap) + kButtonGap; }

}  // namespace

LWPanelID SimHost::panelCreate(const char *title) {
    if (refusePanels_) {
        record("panelCreate", {Arg::string(title)}, "null");
        return nullptr;
    }
    auto p = std::make_unique<Panel>();
    p->title = p->titleText = title ? title : "";
    p->canvas = newCanvas(2 * kMargin, 2 * kMargin, kPanelBackground);
    Panel *raw = p.get();
    p->display = {this, raw};  // no window system here: handles that are this host's own
    panels_[raw] = std::move(p);
    nameHandle(raw, "panel");
    record("panelCreate", {Arg::string(title)}, nameOf(raw));
    return raw;
}

void SimHost::panelDestroy(LWPanelID id) {
    record("panelDestroy", {handleArg(id)});
    Panel *p = clientPanel(id, "panelDestroy");
    if (p->destroyed) return;
    if (p->open) misuse("panelDestroy", nameOf(id) + " is open: close it first");
    // Kept, named, with its controls: a client that calls through them afterwards is
    // told so rather than reading freed memory. Not its pixels, which nobody sees again:
    // a client that makes a window for each operation would grow the host all day.
    p->destroyed = true;
    p->canvas = Canvas::unpainted(p->canvas.width(), p->canvas.height());
    p->open = false;
    p->focus = nullptr;
    for (auto &c : p->controls) liveControls_.erase(c.get());
    auto it = panels_.find(p);
    destroyed_[p] = std::move(it->second);
    panels_.erase(it);
}

int SimHost::panelOpen(LWPanelID id, int flags) {
    const bool blocking = flags & PANF_BLOCKING;
    record("panelOpen", {handleArg(id), I(flags)}, blocking ? "" : "1");
    Panel *p = clientPanel(id, "panelOpen");
    if (p->destroyed) return 0;
    p->open = true;
    p->closedByUser = false;
    p->openFlags = flags;
    p->result = 0;
    placeButtons(p);
    ownCheckSetUp(p);
    // The client's draw and open callbacks may take the panel down: it then answers as closed.
    redrawPanel(p);
    if (isLivePanel(p) && p->userOpen) p->userOpen(p, p->userData);
    // The new window takes the input focus.
    if (isLivePanel(p) && p->open && p->userActivate) p->userActivate(p, p->userData);
    if (!blocking) return 1;
    int answer = isLivePanel(p) ? runUntilClosed(id, "panelOpen") : 0;
    record("panelOpenEnd", {handleArg(id)}, std::to_string(answer));
    return answer;
}

// The user's actions until the panel is down (closed, or destroyed by the client from a
// callback: then Cancel); answers the panel's result.
int SimHost::runUntilClosed(LWPanelID id, const char *op) {
    for (long round = 0; panelUp(id); ++round) {
        if (!handleHook_ || round == kMaxBlockingRounds) {
            std::fprintf(stderr, "hostsim: a blocking %s of %s never returns: %s\n", op, nameOf(id).c_str(),
                         handleHook_ ? "the user never closes the panel" : "no user acts (SimHost::onHandle)");
            std::abort();
        }
        handleHook_(id);
    }
    return isLivePanel(panel(id)) ? panel(id)->result : 0;
}

int SimHost::panelHandle(LWPanelID id, int flags) {
    if (clientPanel(id, "panelHandle")->destroyed) {
        record("panelHandle", {handleArg(id), I(flags)}, "-1");
        return -1;
    }
    if (flags & EVNT_BLOCKING) {
        if (panelUp(id)) runUntilClosed(id, "panelHandle");
    } else if (handleHook_) {
        handleHook_(id);
    }
    int answer = panelUp(id) ? 0 : -1;
    record("panelHandle", {handleArg(id), I(flags)}, std::to_string(answer));
    return answer;
}

void SimHost::panelDraw(LWPanelID id, int mode) {
    record("panelDraw", {handleArg(id), I(mode)});
    Panel *p = clientPanel(id, "panelDraw");
    if (p->destroyed) return;
    if (mode < DR_ERASE || mode > DR_REFRESH) {
        misuse("panelDraw", "no draw mode " + std::to_string(mode));
        return;
    }
    redrawPanel(p, mode);
}

void SimHost::panelClose(LWPanelID id) {
    record("panelClose", {handleArg(id)});
    Panel *p = clientPanel(id, "panelClose");
    if (!p->open) return;
    p->open = false;
    if (p->userClose) p->userClose(p, p->userData);
}

void SimHost::userClosesPanel(Panel *p, int result) {
    p->open = false;
    p->closedByUser = true;
    p->result = result;
    if (p->userClose) p->userClose(p, p->userData);
}

// The window can shrink to the margins and the host's buttons, and grow to the screen.
std::optional<std::pair<int, int>> SimHost::userSizeFor(const Panel *p, int w, int h) const {
    if (!p->open || !(p->openFlags & PANF_RESIZE)) return std::nullopt;
    const int narrowest = p->buttons.empty() ? 2 * kMargin : buttonRowWidth(p->buttons.size());
    const int lowest = 2 * kMargin + p->buttonStrip;
    // The smallest wins over the screen (a text height that makes the buttons taller than it).
    return std::pair{std::max(narrowest, std::min(w, metrics_.width)), std::max(lowest, std::min(h, metrics_.height))};
}

// The user's size stays: the panel no longer sizes itself to its controls. Drawn again
// whole, so that the draw callback can place the controls for the new size.
void SimHost::userResizesPanel(Panel *p, int w, int h) {
    resizeCanvas(p, w, h);
    p->sizeFixed = true;
    placeButtons(p);
    redrawPanel(p);
}

namespace {

// Panel attributes whose value is a pointer (given as `in` itself, written as a pointer
// through `out`), and those the client may not set.
bool panelPointerAttribute(int a) {
    switch (a) {
    case PAN_USERDRAW: case PAN_USERACTIVATE: case PAN_USEROPEN: case PAN_USERCLOSE: case PAN_TITLE:
    case PAN_USERDATA: case PAN_USERKEYS: case PAN_INSTANCE: case PAN_MOUSEBUTTON: case PAN_MOUSEMOVE:
    case PAN_PANFUN: case PAN_HOSTDISPLAY: case PAN_USERKEYUPS: case PAN_MOUSEWHEEL:
        return true;
    default: return false;
    }
}

bool panelReadOnly(int a) {
    switch (a) {
    case PAN_MOUSEX: case PAN_MOUSEY: case PAN_FLAGS: case PAN_PANFUN: case PAN_VERSION:
    case PAN_HOSTDISPLAY: case PAN_QUALIFIERS:
        return true;
    default: return false;
    }
}

// Set only: a result handed back by a client that closes the panel itself, and raising
// the window.
bool panelSetOnly(int a) { return a == PAN_RESULT || a == PAN_TO_FRONT; }

constexpr int kLastPanelAttribute = PAN_MOUSEWHEEL;

}  // namespace

void SimHost::panelGet(LWPanelID id, int attribute, void *out) {
    Panel *p = clientPanel(id, "panelGet");
    if (p->destroyed) {  // nothing to read: a zero, or a null pointer
        record("panelGet", {handleArg(id), I(attribute)});
        std::memset(out, 0, panelPointerAttribute(attribute) ? sizeof(void *) : sizeof(int));
        return;
    }
    if (attribute < 0 || attribute > kLastPanelAttribute) {
        record("panelGet", {handleArg(id), I(attribute)});
        misuse("panelGet", "no panel attribute " + std::to_string(attribute));
        return;
    }
    if (panelSetOnly(attribute)) {
        record("panelGet", {handleArg(id), I(attribute)});
        misuse("panelGet", "panel attribute " + std::to_string(attribute) + " is set only");
        return;
    }
    if (panelPointerAttribute(attribute)) {
        void *v = nullptr;
        switch (attribute) {
        case PAN_USERDRAW: v = reinterpret_cast<void *>(p->userDraw); break;
        case PAN_USERACTIVATE: v = reinterpret_cast<void *>(p->userActivate); break;
        case PAN_USEROPEN: v = reinterpret_cast<void *>(p->userOpen); break;
        case PAN_USERCLOSE: v = reinterpret_cast<void *>(p->userClose); break;
        case PAN_TITLE: v = const_cast<char *>(p->titleText.c_str()); break;
        case PAN_USERDATA: v = p->userData; break;
        case PAN_USERKEYS: v = reinterpret_cast<void *>(p->userKeys); break;
        case PAN_MOUSEBUTTON: v = reinterpret_cast<void *>(p->mouseButton); break;
        case PAN_MOUSEMOVE: v = reinterpret_cast<void *>(p->mouseMove); break;
        case PAN_PANFUN: v = &gPanelFuncs; break;
        case PAN_USERKEYUPS: v = reinterpret_cast<void *>(p->userKeyUps); break;
        case PAN_MOUSEWHEEL: v = reinterpret_cast<void *>(p->mouseWheel); break;
        case PAN_HOSTDISPLAY: v = &p->display; break;
        default: break;  // the instance: none here
        }
        std::memcpy(out, &v, sizeof v);
        record("panelGet", {handleArg(id), I(attribute)}, attribute == PAN_TITLE ? p->titleText : nameOf(v));
        return;
    }
    int value = 0;
    switch (attribute) {
    case PAN_X: value = p->x; break;
    case PAN_Y: value = p->y; break;
    case PAN_W: value = p->canvas.width(); break;
    case PAN_H: value = p->canvas.height(); break;
    case PAN_MOUSEX: value = p->mouseX; break;
    case PAN_MOUSEY: value = p->mouseY; break;
    case PAN_FLAGS: value = p->openFlags; break;
    case PAN_VERSION: value = kPanelsVersion; break;
    case PAN_QUALIFIERS: value = p->qualifiers; break;
    default: break;
    }
    std::memcpy(out, &value, sizeof value);
    record("panelGet", {handleArg(id), I(attribute)}, std::to_string(value));
}

void SimHost::panelSet(LWPanelID id, int attribute, void *in) {
    Panel *p = clientPanel(id, "panelSet");
    if (p->destroyed) {
        record("panelSet", {handleArg(id), I(attribute)});
        return;
    }
    if (attribute < 0 || attribute > kLastPanelAttribute) {
        record("panelSet", {handleArg(id), I(attribute), handleArg(in)});
        misuse("panelSet", "no panel attribute " + std::to_string(attribute));
        return;
    }
    if (panelPointerAttribute(attribute)) {
        record("panelSet", {handleArg(id), I(attribute),
                            attribute == PAN_TITLE ? Arg::string(static_cast<const char *>(in)) : handleArg(in)});
        if (panelReadOnly(attribute)) {
            misuse("panelSet", "panel attribute " + std::to_string(attribute) + " is read only");
            return;
        }
        switch (attribute) {
        case PAN_USERDRAW: p->userDraw = reinterpret_cast<PanelDrawFunc>(in); break;
        case PAN_USERACTIVATE: p->userActivate = reinterpret_cast<PanelHookFunc>(in); break;
        case PAN_USEROPEN: p->userOpen = reinterpret_cast<PanelHookFunc>(in); break;
        case PAN_USERCLOSE: p->userClose = reinterpret_cast<PanelHookFunc>(in); break;
        case PAN_TITLE: p->titleText = in ? static_cast<const char *>(in) : ""; break;
        case PAN_USERDATA: p->userData = in; break;
        case PAN_USERKEYS: p->userKeys = reinterpret_cast<PanelKeyFunc>(in); break;
        case PAN_MOUSEBUTTON: p->mouseButton = reinterpret_cast<PanelMouseFunc>(in); break;
        case PAN_MOUSEMOVE: p->mouseMove = reinterpret_cast<PanelMouseFunc>(in); break;
        case PAN_USERKEYUPS: p->userKeyUps = reinterpret_cast<PanelKeyFunc>(in); break;
        case PAN_MOUSEWHEEL: p->mouseWheel = reinterpret_cast<PanelMouseFunc>(in); break;
        default: break;  // the instance: nothing here uses it
        }
        return;
    }
    int v = 0;
    if (in) std::memcpy(&v, in, sizeof v);
    record("panelSet", {handleArg(id), I(attribute), I(v)});
    if (!in) {
        misuse("panelSet", "panel attribute " + std::to_string(attribute) + " needs the address of an int");
        return;
    }
    if (panelReadOnly(attribute)) {
        misuse("panelSet", "panel attribute " + std::to_string(attribute) + " is read only");
        return;
    }
    switch (attribute) {
    case PAN_X: p->x = v; break;
    case PAN_Y: p->y = v; break;
    case PAN_W:
    case PAN_H:
        if (p->open && !(p->openFlags & PANF_RESIZE)) {
            misuse("panelSet", nameOf(id) + " is open without PANF_RESIZE: its size stays");
            break;
        }
        resizeCanvas(p, attribute == PAN_W ? v : p->canvas.width(), attribute == PAN_H ? v : p->canvas.height());
        p->sizeFixed = true;
        placeButtons(p);
        if (p->open) redrawPanel(p);
        break;
    case PAN_RESULT: p->result = v; break;
    default: break;  // to front: one window, always in front
    }
}

// The host's buttons sit in a strip at the bottom, right-aligned: Continue (or Abort),
// then Cancel.
void SimHost::placeButtons(Panel *p) {
    const int flags = p->openFlags;
    p->buttons.clear();
    // Only an open panel shows them: a size set before the open is the size without them.
    const int strip = !p->open || (flags & PANF_NOBUTT) ? 0 : metrics_.textHeight + 16;
    if (strip != p->buttonStrip) {
        const int h = p->canvas.height() - p->buttonStrip + strip;
        p->buttonStrip = strip;
        resizeCanvas(p, p->canvas.width(), h);
    }
    if (!strip) return;
    const bool cancel = flags & PANF_CANCEL;
    std::vector<std::pair<PanelButton, std::string>> shown = {
        {PanelButton::Continue, cancel && (flags & PANF_ABORT) ? "Abort" : "Continue"}};
    if (cancel) shown.push_back({PanelButton::Cancel, "Cancel"});
    const int bh = metrics_.textHeight + 6;
    const int needed = buttonRowWidth(shown.size());
    if (p->canvas.width() < needed && !p->sizeFixed) resizeCanvas(p, needed, p->canvas.height());
    int x = p->canvas.width() - needed + kButtonGap;
    const int y = p->canvas.height() - strip + (strip - bh) / 2;
    for (auto &[which, text] : shown) {
        p->buttons.push_back({which, text, x, y, kButtonWidth, bh});
        x += kButtonWidth + kButtonGap;
    }
}

}  // namespace hostsim
