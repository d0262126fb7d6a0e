// SimHost's controls: added to a panel and laid out one under the other, the panel
// sized to them, drawn by the client in a mode whose flags the host keeps, and their
// attributes. The host's own kinds answer their own parts first (sim_host_own.cpp).
//
//   addControl -> makeOwn, layout, fitPanel -> resizeCanvas
//   nextControl
//   controlDraw -> paintControl, then the flags kept from the mode
//   controlGet / controlSet -> ownGet / ownSet, else the attributes every control has
#include "hostsim/core/sim_host.h"

#include <algorithm>
#include <cstdio>

#include "host/control_kinds.h"
#include "hostsim/own/own_values.h"
#include "hostsim/pixels/font.h"
#include "hostsim/core/sim_host_shared.h"

namespace hostsim {

namespace {

// Vertical space in pixels that layout leaves between one control's bottom and the next one's top.
constexpr int kControlGap = 4;

}  // namespace

// Builds the control, lets makeOwn replace its size if the host draws that kind itself, then
// places it and grows the panel. The panel owns the control; the client gets the address of its
// base, which stays the same because each Control is allocated on its own.
LWControl *SimHost::addControl(LWPanelID id, const char *kind, LWPanControlDesc *desc, const char *label) {
    Panel *p = clientPanel(id, "addControl");
    if (p->destroyed) {
        record("addControl", {handleArg(id), Arg::string(kind)}, "null");
        return nullptr;
    }
    // The area fields are read only from an area description; for another type they would be bytes
    // of some other member, so the log gets 0 by 0.
    const bool area = desc && desc->type == LWT_AREA;
    auto logged = [&](std::string result) {
        if (!log_.wanted()) return log_.count();  // a light host builds no call
        record("addControl", {handleArg(id), Arg::string(kind), desc ? I(desc->type) : Arg::string(nullptr),
                              I(area ? desc->area.width : 0), I(area ? desc->area.height : 0), Arg::string(label)},
               std::move(result));
    };
    // Refused before anything is built, so the panel's controls, layout and size stay as they
    // were.
    if (refuseControls_.take()) {
        logged("null");
        return nullptr;
    }
    auto c = std::make_unique<Control>();
    c->base = {controlDrawTrampoline, controlGetTrampoline, controlSetTrampoline, nullptr};
    c->panel = p;
    c->kind = kind ? kind : "";
    c->label = label ? label : "";
    c->padding = padding_;
    if (desc && desc->type == LWT_AREA) {
        c->hotW = desc->area.width;
        c->hotH = desc->area.height;
    } else {
        // Fallback size for a description without an area; makeOwn overwrites it for the kinds
        // that have their own size.
        c->hotW = 80;
        c->hotH = metrics_.textHeight + 4;
    }
    // An empty label takes no room, not even the padding. A text 40 wide with padding 2 gives 48.
    // This must come before makeOwn, which sets the width back to 0 for kinds that show the label
    // inside themselves.
    c->labelWidth = c->label.empty() ? 0 : textWidth(c->label) + 6 + padding_;
    makeOwn(c.get(), desc);
    Control *raw = c.get();
    liveControls_.insert(raw);
    // Must run before the push below: layout takes the last control in the list as the one above,
    // and after the push that would be this control itself.
    layout(p, raw);
    p->controls.push_back(std::move(c));
    // Runs after the push, because it measures only the controls in the panel's list.
    fitPanel(p);
    // Named before the call is logged, as the logged result is that name.
    nameHandle(raw, "control");
    logged(nameOf(raw));
    // Both complaints come once the control is in place and its call logged, so the log shows the
    // call first.
    if (p->open) misuse("addControl", nameOf(id) + " is open: controls are added before it opens");
    if (!isKindIn(kHostControlKinds, kind))
        misuse("addControl", std::string("the host has no control kind \"") + (kind ? kind : "(null)") + "\"");
    return &raw->base;
}

// Walks the panel's controls in the order they were added: a null `after` gives the first one. The
// last control, or one that is not in this panel, gives null.
LWControl *SimHost::nextControl(LWPanelID id, LWControl *after) {
    Panel *p = clientPanel(id, "nextControl");
    if (p->destroyed) {
        record("nextControl", {handleArg(id), handleArg(after)}, "null");
        return nullptr;
    }
    LWControl *next = nullptr;
    auto &cs = p->controls;
    if (!after) {
        if (!cs.empty()) next = &cs.front()->base;
    } else {
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (size_t i = 0; i + 1 < cs.size(); ++i)
            if (&cs[i]->base == after) next = &cs[i + 1]->base;
    }
    record("nextControl", {handleArg(id), handleArg(after)}, nameOf(next));
    return next;
}

// Only the last control in the list decides the place, wherever the client has moved it since. If
// it is at y 10 and 20 high, the new one goes to 10 + 20 + 4 = 34.
void SimHost::layout(Panel *p, Control *c) {
    c->x = kMargin;
    c->y = kMargin;
    if (!p->controls.empty()) {
        const Control &last = *p->controls.back();
        c->y = last.y + last.height() + kControlGap;
    }
}

// Finds the smallest size that holds every control plus a margin on the right and below; an empty
// panel is two margins each way. It can shrink the panel as well as grow it. Once the client or
// the user has set a size, sizeFixed makes this do nothing.
void SimHost::fitPanel(Panel *p) {
    if (p->sizeFixed) return;
    int w = 2 * kMargin, h = 2 * kMargin;
    for (auto &c : p->controls) {
        w = std::max(w, c->x + c->width() + kMargin);
        h = std::max(h, c->y + c->height() + kMargin);
    }
    // The controls are measured without the button strip, so its height is added here; otherwise
    // the buttons would cover the lowest control.
    resizeCanvas(p, w, h + p->buttonStrip);
}

// Changes only the pixels: controls and buttons are neither moved nor painted again, so callers
// that need this do it themselves, as userResizesPanel does.
void SimHost::resizeCanvas(Panel *p, int w, int h) {
    if (w == p->canvas.width() && h == p->canvas.height()) return;
    if (!pictureFits(w, h)) {
        misuse("panelSize", nameOf(p) + " would be larger than a window can be: its size stays");
        return;
    }
    // The old picture is copied into the top left corner, so a larger panel shows plain background
    // to the right and below until something is drawn there.
    Canvas grown = newCanvas(w, h, kPanelBackground);
    grown.blit(p->canvas, 0, 0, 0, 0, p->canvas.width(), p->canvas.height());
    p->canvas = std::move(grown);
}

// A control of a destroyed panel: recorded, and answered with nothing.
bool SimHost::controlGone(Control *c, const char *op) {
    // Reading c->panel works even after panelDestroy, because a destroyed panel is kept in
    // destroyed_ together with its controls.
    if (!c->panel->destroyed) return false;
    misuse(op, nameOf(c) + " belongs to " + nameOf(c->panel) + ", which was destroyed: the host would read freed memory");
    return true;
}

void SimHost::controlDraw(Control *c, int mode) {
    record("ctlDraw", {handleArg(c), I(mode)});
    if (controlGone(c, "ctlDraw")) return;
    // Relies on the draw modes being consecutive numbers from DR_ERASE to DR_REFRESH.
    if (mode < DR_ERASE || mode > DR_REFRESH) {
        misuse("ctlDraw", "no draw mode " + std::to_string(mode));
        return;
    }
    paintControl(c, mode);
    // Kept once the draw is done: the callback saw the flags of the draws before.
    switch (mode) {
    // Erase adds its flags, ghost replaces them all and render clears them; a refresh leaves them
    // alone. So erase followed by refresh paints nothing, while erase followed by ghost leaves
    // only CTLF_DISABLE and the control is visible again.
    case DR_ERASE: c->flags |= CTLF_INVISIBLE | CTLF_DISABLE; break;
    case DR_GHOST: c->flags = CTLF_DISABLE; break;
    case DR_RENDER: c->flags = 0; break;
    default: break;
    }
}

namespace {

// How an attribute is carried and which way it may go. controlGet and controlSet both branch on
// this, so they agree on what is read only, set only or unknown.
enum class AttrUse { Int, Pointer, Value, Label, ReadOnlyInt, ReadOnlyPointer, SetOnly, Range, None };

AttrUse controlAttribute(int a) {
    switch (a) {
    case CTL_X: case CTL_Y: return AttrUse::Int;
    case CTL_W: case CTL_H: case CTL_HOTX: case CTL_HOTY: case CTL_HOTW: case CTL_HOTH: case CTL_LABELWIDTH:
    case CTL_MOUSEX: case CTL_MOUSEY: case CTL_FLAGS: case CTL_MOUSEBUTTON:
        return AttrUse::ReadOnlyInt;
    case CTL_VALUE: return AttrUse::Value;
    case CTL_USERDRAW: case CTL_USEREVENT: case CTL_USERDATA: return AttrUse::Pointer;
    case CTL_LABEL: return AttrUse::Label;
    case CTL_PANEL: case CTL_PANFUN: return AttrUse::ReadOnlyPointer;
    // Reached only by controls without a range: ownGet and ownSet answer first for those that have
    // one. Both callers therefore treat it as misuse.
    case CTL_RANGEMIN: case CTL_RANGEMAX: return AttrUse::Range;
    case CTL_ACTIVATE: return AttrUse::SetOnly;
    default: return AttrUse::None;
    }
}

}  // namespace

// A record of another shape would have its buffer or its numbers taken from the bytes of
// its other fields.
bool SimHost::typeWordFits(Control *c, int attribute, int wanted, const LWValue &record, const char *op) {
    if (record.type == wanted) return true;
    // The parameter named record hides the method of that name, hence this->. The call is logged
    // here because the callers return at once on false, without logging it themselves.
    this->record(op, {handleArg(c), I(attribute)}, "");
    const std::string what = attribute == CTL_LABEL ? "a label record" : c->kind + "'s value record";
    misuse(op, what + " must have the type word " + std::to_string(wanted) + ", not " + std::to_string(record.type));
    return false;
}

void SimHost::controlGet(Control *c, int attribute, LWValue *out) {
    if (c->panel->destroyed) {
        record("ctlGet", {handleArg(c), I(attribute)});
        controlGone(c, "ctlGet");
        // The caller's type word is put back after the record is zeroed, so a client reading from
        // a destroyed panel gets a zero value of the shape it asked for.
        const int type = out->type;
        *out = LWValue{};
        out->type = type;
        return;
    }
    // True means the kind has answered, logged and complained as needed. False leaves the
    // attributes every control shares, such as position, flags and label, to the code below.
    if (ownGet(c, attribute, out)) return;
    const AttrUse use = controlAttribute(attribute);
    // Checked before the buffer is touched: in a record of another type, the buffer pointer and
    // length would be read from unrelated bytes.
    if (use == AttrUse::Label && !typeWordFits(c, CTL_LABEL, LWT_STRING, *out, "ctlGet")) return;
    // The host writes a whole value record: the caller's must be as large as the union.
    LWValue v{};
    // Carried over because the whole record is copied back to the caller at the end.
    v.type = out->type;
    std::string answer;
    switch (use) {
    case AttrUse::Pointer:
    case AttrUse::ReadOnlyPointer: {
        void *ptr = attribute == CTL_USERDRAW    ? reinterpret_cast<void *>(c->drawFn)
                    : attribute == CTL_USEREVENT ? reinterpret_cast<void *>(c->eventFn)
                    : attribute == CTL_USERDATA  ? c->userData
                    : attribute == CTL_PANEL     ? static_cast<void *>(c->panel)
                                                 : static_cast<void *>(&gPanelFuncs);
        v.ptr.ptr = ptr;
        answer = nameOf(ptr);
        break;
    }
    case AttrUse::Int:
    case AttrUse::ReadOnlyInt: {
        int i = 0;
        switch (attribute) {
        case CTL_X: i = c->x; break;
        case CTL_Y: i = c->y; break;
        case CTL_W: i = c->width(); break;
        case CTL_H: i = c->height(); break;
        case CTL_HOTX: i = c->hotX(); break;
        case CTL_HOTY: i = c->hotY(); break;
        case CTL_HOTW: i = c->hotW; break;
        case CTL_HOTH: i = c->hotH; break;
        case CTL_LABELWIDTH: i = c->labelWidth; break;
        case CTL_MOUSEX: i = c->mouseX; break;
        case CTL_MOUSEY: i = c->mouseY; break;
        case CTL_FLAGS: i = c->flags; break;
        case CTL_MOUSEBUTTON: i = c->mouseButton; break;
        default: break;
        }
        v.intv.value = i;
        answer = std::to_string(i);
        break;
    }
    case AttrUse::Value:
        // Hands back the record last given to controlSet, with its type word. An area kind has no
        // value, so v stays zero and the misuse is told after the call is logged.
        if (!isKindIn(kHostAreaKinds, c->kind.c_str())) v = c->value;
        break;
    case AttrUse::Label:
        // Writes into the caller's own buffer and cuts the text to fit: with bufLen 4, "Scale"
        // becomes "Sca" and a terminating zero. The log gets the full label either way.
        if (out->str.buf && out->str.bufLen > 0) {
            v.str = out->str;
            std::snprintf(v.str.buf, static_cast<size_t>(v.str.bufLen), "%s", c->label.c_str());
        }
        answer = c->label;
        break;
    default: break;
    }
    record("ctlGet", {handleArg(c), I(attribute)}, answer);
    if (use == AttrUse::None) misuse("ctlGet", "no control attribute " + std::to_string(attribute));
    if (use == AttrUse::SetOnly) misuse("ctlGet", "control attribute " + std::to_string(attribute) + " is set only");
    if (use == AttrUse::Range) misuse("ctlGet", c->kind + " has no range");
    if (use == AttrUse::Value && isKindIn(kHostAreaKinds, c->kind.c_str()))
        misuse("ctlGet", c->kind + " has no value");
    *out = v;
}

// Kinds drawn by the host take their own attributes first. What is left is read from the record by
// its use: a pointer, a text, or otherwise an int.
void SimHost::controlSet(Control *c, int attribute, LWValue *in) {
    if (c->panel->destroyed) {
        record("ctlSet", {handleArg(c), I(attribute)});
        controlGone(c, "ctlSet");
        return;
    }
    if (ownSet(c, attribute, in)) return;
    const AttrUse use = controlAttribute(attribute);
    if (use == AttrUse::Pointer || use == AttrUse::ReadOnlyPointer) {
        void *ptr = in->ptr.ptr;
        record("ctlSet", {handleArg(c), I(attribute), handleArg(ptr)});
        if (use == AttrUse::ReadOnlyPointer) {
            misuse("ctlSet", "control attribute " + std::to_string(attribute) + " is read only");
            return;
        }
        if (attribute == CTL_USERDRAW) c->drawFn = reinterpret_cast<ControlDrawFunc>(ptr);
        if (attribute == CTL_USEREVENT) c->eventFn = reinterpret_cast<ControlEventFunc>(ptr);
        if (attribute == CTL_USERDATA) {
            c->userData = ptr;
            // A kind may finish its setting up at this moment; ownCheckSetUp complains at open
            // about one that is still unfinished.
            if (c->own) c->own->userDataSet();
        }
        return;
    }
    if (use == AttrUse::Label) {
        if (!typeWordFits(c, CTL_LABEL, LWT_STRING, *in, "ctlSet")) return;
        // Supplies only the shape, so that readValue reads the record as a string.
        OwnValue text;
        text.shape = OwnValue::String;
        c->label = readValue(*in, text).s;
        record("ctlSet", {handleArg(c), I(attribute), Arg::string(c->label.c_str())});
        return;
    }
    const int v = in->intv.value;
    record("ctlSet", {handleArg(c), I(attribute), I(v)});
    switch (use) {
    case AttrUse::Int:
        (attribute == CTL_X ? c->x : c->y) = v;
        // A moved control can change the size the panel needs. The other controls stay where they
        // are, and the moved one is not repainted here.
        fitPanel(c->panel);
        break;
    case AttrUse::ReadOnlyInt:
        misuse("ctlSet", attribute == CTL_FLAGS
                             ? std::string("CTL_FLAGS is read only: the host keeps it from the draw modes")
                             : "control attribute " + std::to_string(attribute) + " is read only");
        break;
    case AttrUse::Value:
        if (isKindIn(kHostAreaKinds, c->kind.c_str())) {
            misuse("ctlSet", c->kind + " has no value");
        } else {
            // The whole record is kept, type word included, since these controls have no shape of
            // their own to convert it to.
            c->value = *in;
            // Paints only while the panel is open. If a draw callback sets its own control's
            // value, paintControl's drawing flag keeps that callback from being entered again.
            repaintValue(c);
        }
        break;
    case AttrUse::Range: misuse("ctlSet", c->kind + " has no range"); break;
    case AttrUse::SetOnly: break;  // activation: nothing waits for keys here
    default: misuse("ctlSet", "no control attribute " + std::to_string(attribute)); break;
    }
}

}  // namespace hostsim
