// SimHost's part in the host's own controls (own_control.h): made from the client's
// description, their values and ranges through the attributes, the user's pointer and
// keys, the keyboard focus, and what the kinds ask of the host through OwnHost (Site).
//
//   makeOwn                            at addControl: the kind from the catalogue, sized
//   ownGet / ownSet -> typeWordFits     the value (attribute 4), the range, activation
//   ownPointer / ownKey / setFocus      the user; the field losing the focus commits
//   ownChanged / ownMenu / ownFlagsHanded / ownNodeMoved / ownFileDialog   for Site
//   ownCheckSetUp                       at open: a list never set up is a misuse
// They are painted with the rest of the panel (sim_host_drawing.cpp).
#include "host/control_kinds.h"
#include "hostsim/own/own_values.h"
#include "hostsim/core/sim_host_shared.h"
#include "hostsim/scene/scene_services.h"

namespace hostsim {
namespace {

// What a kind asks of the host, for one control.
class Site final : public OwnHost {
public:
    Site(SimHost &host, Control &control) : host_(host), c_(control) {}

    void changed() override { host_.ownChanged(&c_); }
    bool alive() const override { return host_.controlIsLive(&c_); }
    void *userData() override { return c_.userData; }
    int menu(const std::vector<std::string> &items, int current, int underPointer) override {
        return host_.ownMenu(&c_, items, current, underPointer);
    }
    void flagsHanded(void *node, int flags) override { host_.ownFlagsHanded(&c_, node, flags); }
    void nodeMoved(void *node, void *parent, int index) override { host_.ownNodeMoved(&c_, node, parent, index); }
    std::optional<std::string> fileDialog(const std::string &current) override {
        return host_.ownFileDialog(&c_, current);
    }
    Rect box() override { return {c_.x, c_.y, c_.width(), c_.height()}; }
    void takeFocus() override { host_.setFocus(c_.panel, &c_); }
    void dropFocus() override {
        if (c_.panel->focus == &c_) c_.panel->focus = nullptr;
    }

private:
    SimHost &host_;
    Control &c_;
};

std::string joined(const std::vector<Arg> &args) {
    std::string s;
    for (const Arg &a : args) s += (s.empty() ? "" : ", ") + a.str();
    return s;
}

}  // namespace

void SimHost::makeOwn(Control *c, const LWPanControlDesc *desc) {
    OwnDescription d = readDescription(c->kind, desc);
    if (c->kind == control_kind::kLWList || c->kind == control_kind::kLWPickList)
        d.entries = sceneServices().items(d.itemType);
    else if (c->kind == control_kind::kChannel)
        d.entries = sceneServices().channels();
    c->own = makeOwnControl(c->kind, d, c->label, metrics_.textHeight);
    if (!c->own) return;
    c->hotW = c->own->hotWidth();
    c->hotH = c->own->hotHeight();
    if (c->own->labelInside()) c->labelWidth = 0;
}

// The value as log arguments: an integer, a float, three of either, a text, a handle, or
// nothing for a control without a value.
std::vector<Arg> SimHost::ownValueArgs(const Control *c) {
    const OwnValue &v = c->own->value();
    switch (v.shape) {
    case OwnValue::None: return {};
    case OwnValue::Int: return {Arg::integer(v.i[0])};
    case OwnValue::Float: return {Arg::real(v.f[0])};
    case OwnValue::IntVec: return {Arg::integer(v.i[0]), Arg::integer(v.i[1]), Arg::integer(v.i[2])};
    case OwnValue::FloatVec: return {Arg::real(v.f[0]), Arg::real(v.f[1]), Arg::real(v.f[2])};
    case OwnValue::String: return {Arg::string(v.s.c_str())};
    case OwnValue::Pointer: return {Arg::handle(nameOf(v.p))};
    }
    return {};
}

bool SimHost::ownGet(Control *c, int attribute, LWValue *out) {
    if (!c->own) return false;
    if ((attribute == CTL_RANGEMIN || attribute == CTL_RANGEMAX) && !c->own->hasRange()) return false;
    if (attribute == CTL_VALUE && c->own->value().shape == OwnValue::None) {
        record("ctlGet", {handleArg(c), I(attribute)}, "");
        misuse("ctlGet", c->kind + " has no value");
        return true;
    }
    // A get writes every other shape whole; a string it writes through the record's buffer.
    if (attribute == CTL_VALUE && c->own->value().shape == OwnValue::String &&
        !typeWordFits(c, CTL_VALUE, LWT_STRING, *out, "ctlGet"))
        return true;
    switch (attribute) {
    case CTL_VALUE: writeValue(c->own->value(), *out); break;
    case CTL_RANGEMIN: out->intv.value = c->own->rangeMin(); break;
    case CTL_RANGEMAX: out->intv.value = c->own->rangeMax(); break;
    default: return false;
    }
    std::string answer = attribute == CTL_VALUE ? joined(ownValueArgs(c))
                       : std::to_string(attribute == CTL_RANGEMIN ? c->own->rangeMin() : c->own->rangeMax());
    record("ctlGet", {handleArg(c), I(attribute)}, answer);
    return true;
}

// A record of another shape would have its bytes taken for the kind's fields (a string's
// buffer read from an integer's value): nothing of it is read or written.
bool SimHost::ownSet(Control *c, int attribute, LWValue *in) {
    if (!c->own) return false;
    if ((attribute == CTL_RANGEMIN || attribute == CTL_RANGEMAX) && !c->own->hasRange()) return false;
    switch (attribute) {
    case CTL_VALUE: {
        if (c->own->value().shape == OwnValue::None) {
            record("ctlSet", {handleArg(c), I(attribute)});
            misuse("ctlSet", c->kind + " has no value");
            return true;
        }
        if (!typeWordFits(c, CTL_VALUE, valueType(c->own->value().shape), *in, "ctlSet")) return true;
        c->own->setValue(readValue(*in, c->own->value()));
        std::vector<Arg> args{handleArg(c), I(attribute)};
        for (Arg &a : ownValueArgs(c)) args.push_back(std::move(a));
        record("ctlSet", std::move(args));
        repaintValue(c);
        return true;
    }
    case CTL_RANGEMIN:
    case CTL_RANGEMAX: {
        int v = in->intv.value;
        record("ctlSet", {handleArg(c), I(attribute), I(v)});
        if (attribute == CTL_RANGEMIN)
            c->own->setRange(v, c->own->rangeMax());
        else
            c->own->setRange(c->own->rangeMin(), v);
        return true;
    }
    case CTL_ACTIVATE: {
        record("ctlSet", {handleArg(c), I(attribute), I(in->intv.value)});
        Site site(*this, *c);
        c->own->activate(site);  // the field that loses the focus commits: its callback may take the panel down
        if (controlIsLive(c)) paintControl(c, DR_REFRESH);
        return true;
    }
    default: return false;
    }
}

// An event callback may take the panel down; nothing of its controls is touched after.
bool SimHost::controlIsLive(const Control *c) const { return liveControls_.count(c) != 0; }

void SimHost::ownChanged(Control *c) {
    std::vector<Arg> args{handleArg(c)};
    for (Arg &a : ownValueArgs(c)) args.push_back(std::move(a));
    record("ctlEvent", std::move(args));
    paintControl(c, DR_REFRESH);
    if (controlIsLive(c) && c->eventFn) c->eventFn(&c->base, c->userData);
}

int SimHost::ownMenu(Control *c, const std::vector<std::string> &items, int current, int underPointer) {
    if (menuChoices_.empty() && menuHook_) {
        Menu shown;
        shown.width = c->hotW;  // the items drop from the control, as wide as it at least
        shown.lastShown = items;
        shown.lastInitial = current;
        shown.underPointer = underPointer;
        menuHook_(shown, c->panel);
    }
    int choice = -1;
    if (!menuChoices_.empty()) {
        choice = menuChoices_.front();
        menuChoices_.pop_front();
    }
    if (choice < 0 || choice >= static_cast<int>(items.size())) choice = -1;
    record("ctlMenu", {handleArg(c), I(current)}, std::to_string(choice));
    return choice;
}

void SimHost::ownFlagsHanded(Control *c, void *node, int flags) {
    record("ctlFlags", {handleArg(c), handleArg(node), I(flags)});
}

void SimHost::ownNodeMoved(Control *c, void *node, void *parent, int index) {
    record("ctlMove", {handleArg(c), handleArg(node), handleArg(parent), I(index)});
}

void SimHost::ownCheckSetUp(Panel *p) {
    for (auto &c : p->controls)
        if (c->own && c->own->unfinished())
            misuse("panelOpen", nameOf(c.get()) + " (" + c->kind +
                                    ") never had its user data set (attribute 16): the host finishes setting "
                                    "a list up on that set, so the list shows nothing");
}

std::optional<std::string> SimHost::ownFileDialog(Control *c, const std::string &current) {
    if (!gPanelFuncs.globalFun) {
        record("fileDialog", {handleArg(c), Arg::string(current.c_str())}, "cancel");
        misuse("fileDialog", c->kind + " opens the host's file dialog, which needs the client's global function "
                                       "stored in the panel functions (globalFun, +48)");
        return std::nullopt;
    }
    std::optional<std::string> answer = takeFileAnswer(c->label, current);
    record("fileDialog", {handleArg(c), Arg::string(current.c_str())}, answer ? *answer : "cancel");
    return answer;
}

void SimHost::setFocus(Panel *p, Control *c) {
    Control *was = p->focus;
    if (was == c) return;
    p->focus = c;
    if (was && was->own) {
        Site site(*this, *was);
        was->own->blur(site);
        if (controlIsLive(was)) paintControl(was, DR_REFRESH);
    }
}

void SimHost::ownPointer(Control *c, OwnPointer what, int x, int y) {
    // A ghosted control keeps its value from the user, yet its event callback runs.
    if (c->flags & CTLF_DISABLE) {
        if (what == OwnPointer::Press) ownChanged(c);
        return;
    }
    Site site(*this, *c);
    switch (what) {
    case OwnPointer::Press: c->own->press(site, hotRect(*c), x, y); break;
    case OwnPointer::Drag: c->own->drag(site, hotRect(*c), x, y); break;
    case OwnPointer::Release: c->own->release(site, hotRect(*c), x, y); break;
    }
    // The control shows the result at once (a pressed face, the knob moved, the focus).
    if (controlIsLive(c)) paintControl(c, DR_REFRESH);
}

bool SimHost::ownKey(Panel *p, int code) {
    Control *c = p->focus;
    if (!c || !c->own) return false;
    if (c->flags & (CTLF_INVISIBLE | CTLF_DISABLE)) {  // an erased or ghosted field lets the focus go
        setFocus(p, nullptr);
        return false;
    }
    Site site(*this, *c);
    bool taken = c->own->key(site, code);
    if (taken && controlIsLive(c)) paintControl(c, DR_REFRESH);
    return taken;
}

}  // namespace hostsim
