/*
 * Simulates a plug-in host: it hands out service tables by name, owns the rasters, panels,
 * controls and menus created through them, and logs calls with their answers. Plug-in code reaches
 * it through plain functions with no host argument, so the live SimHost is found through the
 * file-level pointer currentHost, and one must be alive before such a call. Handles are raw
 * pointers into owning maps, looked up there before use, and the program aborts on an unknown one.
 * Refusals, menu choices and question answers are set up beforehand and consumed as calls arrive.
 * Drawing goes to in-memory canvases that grow with their controls.
 */
#include "hostsim/sim_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "hostsim/font.h"

namespace hostsim {

extern LWRasterFuncs gRasterFuncs;
extern DrawFuncs gDrawFuncs;
extern LWPanelFuncs gPanelFuncs;
extern ContextMenuFuncs gContextMenuFuncs;
extern LWMessageFuncs gMessageFuncs;
// These three go into the base of every control made by addControl, so plug-in calls through an
// LWControl come back to the host.
void controlDrawTrampoline(LWControl *c, int mode);
void controlGetTrampoline(LWControl *c, int a, LWValue *v);
void controlSetTrampoline(LWControl *c, int a, LWValue *v);

namespace {

SimHost *currentHost = nullptr;

constexpr int kMargin = 10;
constexpr int kControlGap = 4;
constexpr Rgb kPanelBackground = 0xA0A0A0;  // palette 0x102A
constexpr int kDefaultTextHeight = 14;

void *globalTrampoline(const char *name, int use);

Arg I(long long v) { return Arg::integer(v); }

}  // namespace

// Hosts nest: the new one becomes current and remembers the one before it, which the destructor
// puts back. They should be destroyed in reverse order of construction.
SimHost::SimHost() : previous_(currentHost) {
    currentHost = this;
    setTextHeight(kDefaultTextHeight);
}

SimHost::~SimHost() {
    // A host that is not the current one leaves the pointer alone, so the inner host keeps
    // receiving calls.
    if (currentHost == this) currentHost = previous_;
}

// Aborts instead of returning null, because the callers use the reference at once and have no way
// to report a failure to the plug-in.
SimHost &SimHost::current() {
    if (!currentHost) {
        std::fprintf(stderr, "hostsim: a host call was made with no SimHost alive\n");
        std::abort();
    }
    return *currentHost;
}

// The font and metrics_ must hold the same height: addControl sizes fields from metrics_, while
// text is measured and drawn with the font. Change the height only through here.
void SimHost::setTextHeight(int height) {
    metrics_.textHeight = height;
    setFontPixelHeight(height);
}

// ---- Names ---------------------------------------------------------------------------

std::string SimHost::nameOf(const void *pointer) {
    // A pointer seen for the first time gets "ptr" and a running number, and keeps that name at
    // later calls. The log thus shows the same object under one name and never a raw address,
    // which would differ from run to run.
    if (!pointer) return "null";
    auto it = names_.find(pointer);
    if (it != names_.end()) return it->second;
    std::string name = "ptr " + std::to_string(++pointerCount_);
    names_[pointer] = name;
    return name;
}

// Overwrites a name the address may already have, since the allocator can reuse memory that was
// logged earlier as something else. Each kind counts separately: the first two rasters are "raster
// 1" and "raster 2", and a panel made next is still "panel 1".
void SimHost::nameHandle(const void *pointer, const std::string &kind) {
    names_[pointer] = kind + " " + std::to_string(++kindCounts_[kind]);
}

void SimHost::record(std::string op, std::vector<Arg> args, std::string result) {
    log_.record({std::move(op), std::move(args), std::move(result)});
}

// ---- Global services -------------------------------------------------------------------

namespace {
void *globalTrampoline(const char *name, int use) {
    SimHost &h = SimHost::current();
    return h.globalService(name, use);
}
}  // namespace

GlobalFunc SimHost::global() const { return globalTrampoline; }

// Answers one request for a service. The request is logged and counted before a refusal is looked
// at, so refused requests show up in the counts too; granted goes up only for an acquire that got
// a non-null answer. A null name is looked up as an empty string.
void *SimHost::globalService(const char *name, int use) {
    std::string n = name ? name : "";
    record("global", {Arg::string(name), I(use)});
    // This reference is held across serviceNamed, where a server's activate function may call back
    // into globalService and add entries. The container must keep references valid when it grows.
    Counts &c = services_[n];
    (use == GFUSE_ACQUIRE ? c.acquire : use == GFUSE_RELEASE ? c.release : c.transient)++;
    if (auto refused = refusedServices_.find(n); refused != refusedServices_.end()) {
        Refuser &r = refused->second;
        // A release asks always() and does not call take(), so that letting go of a service does
        // not count as one of the requests to be refused.
        if (use == GFUSE_RELEASE ? r.always() : r.take()) return nullptr;
    }
    void *service = serviceNamed(n, name);
    if (service && use == GFUSE_ACQUIRE) ++c.granted;
    return service;
}

// The built-in tables come first, so a registered server cannot replace one of them. Among
// registered servers the earliest with the name decides: if its activate function fails, the
// answer is null and later servers of that name are not tried.
void *SimHost::serviceNamed(const std::string &n, const char *name) {
    if (n == "LWPanelServices") return &gPanelFuncs;
    if (n == "RasterServices") return &gRasterFuncs;
    if (n == "ContextMenuServices") return &gContextMenuFuncs;
    if (n == "Info Messages 2") return &gMessageFuncs;
    for (const Server &s : servers_) {
        if (s.name != n) continue;
        // The server puts its answer in data; it starts as null, so a server that succeeds without
        // setting it yields null.
        GlobalService local{name, nullptr};
        if (s.activate(1, globalTrampoline, &local, s.serverData) != AFUNC_OK) return nullptr;
        return local.data;
    }
    return nullptr;
}

// Counts requests, not successes: after two refused acquires and one answered, this gives 3 and
// grants gives 1. These four look up with find, so asking about an unknown name gives 0 and adds
// no entry.
int SimHost::acquisitions(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.acquire;
}
int SimHost::releases(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.release;
}
int SimHost::transientUses(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.transient;
}
// Only acquires are counted here; a transient request that was answered does not appear.
int SimHost::grants(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.granted;
}
void SimHost::refuseService(const std::string &name, Refusal how) { refusedServices_[name].arm(how); }

void SimHost::registerGlobalServer(const std::string &name, ActivateFunc activate, void *serverData) {
    servers_.push_back({name, activate, serverData});
}

// Removes every server registered with this data. Null matches all servers that were registered
// with null.
void SimHost::unregisterGlobalServers(void *serverData) {
    std::erase_if(servers_, [&](const Server &s) { return s.serverData == serverData; });
}

// By name and function: two plug-ins may well hand back the same server data.
void SimHost::unregisterGlobalServer(const std::string &name, ActivateFunc activate) {
    std::erase_if(servers_, [&](const Server &s) { return s.name == name && s.activate == activate; });
}

LWPanelFuncs *SimHost::panelFuncs() { return &gPanelFuncs; }
LWRasterFuncs *SimHost::rasterFuncs() { return &gRasterFuncs; }
DrawFuncs *SimHost::drawFuncs() { return &gDrawFuncs; }
ContextMenuFuncs *SimHost::contextMenuFuncs() { return &gContextMenuFuncs; }
LWMessageFuncs *SimHost::messageFuncs() { return &gMessageFuncs; }

// ---- Handle checks -------------------------------------------------------------------------

namespace {
// Ends the program, so the live... functions that call it can use their iterator straight after
// the check.
[[noreturn]] void badHandle(const char *op, const std::string &name, const char *kind) {
    std::fprintf(stderr, "hostsim: %s was given %s, which is not a live %s\n", op, name.c_str(), kind);
    std::abort();
}
}  // namespace

// The id is only compared with the keys, not dereferenced, so a pointer to a destroyed raster can
// be tested. The op name is there for the error text. livePanel and liveMenu work the same way.
Raster *SimHost::liveRaster(LWRasterID id, const char *op) {
    auto it = rasters_.find(static_cast<Raster *>(id));
    if (it == rasters_.end()) badHandle(op, nameOf(id), "raster");
    return it->first;
}

Panel *SimHost::livePanel(LWPanelID id, const char *op) {
    auto it = panels_.find(static_cast<Panel *>(id));
    if (it == panels_.end()) badHandle(op, nameOf(id), "panel");
    return it->first;
}

Menu *SimHost::liveMenu(void *menu, const char *op) {
    auto it = menus_.find(static_cast<Menu *>(menu));
    if (it == menus_.end()) badHandle(op, nameOf(menu), "menu");
    return it->first;
}

// ---- Rasters ---------------------------------------------------------------------------

LWRasterID SimHost::newRaster(int width, int height) {
    auto r = std::make_unique<Raster>();
    r->canvas = Canvas(width, height);
    // The raw pointer is taken before the move, because it is both the map key and the handle
    // given out; the map entry is the sole owner.
    Raster *raw = r.get();
    rasters_[raw] = std::move(r);
    nameHandle(raw, "raster");
    return raw;
}

// Unlike newRaster, this is the logged call and can be refused. It records after creation because
// the log entry needs the new raster's name.
LWRasterID SimHost::rasterCreate(int w, int h, int flags) {
    if (refuseRasters_.take()) {
        record("rasterCreate", {I(w), I(h), I(flags)}, "null");
        return nullptr;
    }
    LWRasterID id = newRaster(w, h);
    record("rasterCreate", {I(w), I(h), I(flags)}, nameOf(id));
    return id;
}

// forget comes last, after the log entry and the check have used the handle. A second destroy of
// the same id ends in badHandle, unless a new raster has taken the address.
void SimHost::rasterDestroy(LWRasterID id) {
    record("rasterDestroy", {handleArg(id)});
    rasters_.erase(liveRaster(id, "rasterDestroy"));
    forget(id);
}

// Copies from the raster at sx, sy to the panel at x, y.
void SimHost::blitPanel(LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h) {
    record("blitPanel", {handleArg(r), I(sx), I(sy), handleArg(p), I(x), I(y), I(w), I(h)});
    livePanel(p, "blitPanel")->canvas.blit(liveRaster(r, "blitPanel")->canvas, sx, sy, x, y, w, h);
}

// Lets drawing code serve both kinds of target; isRaster must match what target really is, since
// it selects the map to search.
Canvas &SimHost::canvasOf(void *target, bool isRaster, const char *op) {
    return isRaster ? liveRaster(static_cast<LWRasterOpaque *>(target), op)->canvas
                    : livePanel(target, op)->canvas;
}

// ---- Panels ----------------------------------------------------------------------------

std::vector<Panel *> SimHost::panels() const {
    // The pointers are borrowed: panels_ stays the owner, and each one is valid until
    // panelDestroy.
    std::vector<Panel *> out;
    for (auto &[raw, owned] : panels_) out.push_back(raw);
    return out;
}

std::vector<Menu *> SimHost::menus() const {
    std::vector<Menu *> out;
    for (auto &[raw, owned] : menus_) out.push_back(raw);
    return out;
}

LWPanelID SimHost::panelCreate(const char *title) {
    // Only tested, not taken, so one setting refuses every panel for as long as it holds.
    if (refusePanels_) {
        record("panelCreate", {Arg::string(title)}, "null");
        return nullptr;
    }
    auto p = std::make_unique<Panel>();
    p->title = title ? title : "";
    // An empty panel is just its margins, 20 by 20; fitPanel enlarges it as controls are added.
    p->canvas = Canvas(2 * kMargin, 2 * kMargin, kPanelBackground);
    Panel *raw = p.get();
    panels_[raw] = std::move(p);
    nameHandle(raw, "panel");
    record("panelCreate", {Arg::string(title)}, nameOf(raw));
    return raw;
}

void SimHost::panelDestroy(LWPanelID id) {
    record("panelDestroy", {handleArg(id)});
    Panel *p = livePanel(id, "panelDestroy");
    // The controls die with the panel, so they must be forgotten before the erase frees them.
    for (auto &c : p->controls) forget(c.get());
    panels_.erase(p);
    forget(id);
}

// Opens and draws the panel, then returns at once; no events are handled here.
int SimHost::panelOpen(LWPanelID id, int flags) {
    record("panelOpen", {handleArg(id), I(flags)}, "1");
    Panel *p = livePanel(id, "panelOpen");
    p->open = true;
    p->closedByUser = false;
    redrawPanel(p);
    return 1;
}

int SimHost::panelHandle(LWPanelID id, int flags) {
    livePanel(id, "panelHandle");
    // The hook plays the user's part and may close the panel or make other host calls. The panel
    // is therefore looked up again afterwards, and this call is logged after those made inside the
    // hook.
    if (handleHook_) handleHook_(id);
    int answer = livePanel(id, "panelHandle")->open ? 0 : -1;
    record("panelHandle", {handleArg(id), I(flags)}, std::to_string(answer));
    return answer;
}

// The mode is logged only; the whole panel is redrawn in any case.
void SimHost::panelDraw(LWPanelID id, int mode) {
    record("panelDraw", {handleArg(id), I(mode)});
    redrawPanel(livePanel(id, "panelDraw"));
}

void SimHost::panelClose(LWPanelID id) {
    record("panelClose", {handleArg(id)});
    livePanel(id, "panelClose")->open = false;
}

// For PAN_USERDATA out must point to a pointer, for anything else to an int. An attribute not
// listed here writes 0.
void SimHost::panelGet(LWPanelID id, int attribute, void *out) {
    Panel *p = livePanel(id, "panelGet");
    int value = 0;
    switch (attribute) {
    case PAN_W: value = p->canvas.width(); break;
    case PAN_H: value = p->canvas.height(); break;
    case PAN_MOUSEX: value = p->mouseX; break;
    case PAN_MOUSEY: value = p->mouseY; break;
    case PAN_USERDATA: *static_cast<void **>(out) = p->userData; break;
    default: break;
    }
    if (attribute != PAN_USERDATA) std::memcpy(out, &value, sizeof value);
    record("panelGet", {handleArg(id), I(attribute)},
           attribute == PAN_USERDATA ? nameOf(p->userData) : std::to_string(value));
}

// What in holds depends on the attribute: for PAN_W and PAN_H it points to an int, for the others
// it is itself the data or function pointer. Attributes not listed are logged and otherwise
// ignored.
void SimHost::panelSet(LWPanelID id, int attribute, void *in) {
    Panel *p = livePanel(id, "panelSet");
    switch (attribute) {
    case PAN_W:
    case PAN_H: {
        int v;
        std::memcpy(&v, in, sizeof v);
        record("panelSet", {handleArg(id), I(attribute), I(v)});
        int w = attribute == PAN_W ? v : p->canvas.width();
        int h = attribute == PAN_H ? v : p->canvas.height();
        // The old picture is kept at the top left. Setting one side pins both: a 20 by 20 panel
        // given PAN_W 300 becomes 300 by 20, and fitPanel no longer changes its height for later
        // controls.
        Canvas grown(w, h, kPanelBackground);
        grown.blit(p->canvas, 0, 0, 0, 0, p->canvas.width(), p->canvas.height());
        p->canvas = std::move(grown);
        p->sizeFixed = true;
        return;
    }
    case PAN_USERDATA: p->userData = in; break;
    case PAN_MOUSEBUTTON: p->mouseButton = reinterpret_cast<PanelMouseFunc>(in); break;
    case PAN_MOUSEMOVE: p->mouseMove = reinterpret_cast<PanelMouseFunc>(in); break;
    case PAN_USERDRAW: p->userDraw = reinterpret_cast<PanelDrawFunc>(in); break;
    default: break;
    }
    record("panelSet", {handleArg(id), I(attribute), handleArg(in)});
}

// ---- Controls --------------------------------------------------------------------------

LWControl *SimHost::addControl(LWPanelID id, const char *kind, LWPanControlDesc *desc, const char *label) {
    Panel *p = livePanel(id, "addControl");
    const bool area = desc && desc->type == LWT_AREA;
    // Built before the refusal test so that a refused and a granted call log the same arguments;
    // each path moves them only once.
    std::vector<Arg> args = {handleArg(id), Arg::string(kind), desc ? I(desc->type) : Arg::string(nullptr),
                             I(area ? desc->area.width : 0), I(area ? desc->area.height : 0), Arg::string(label)};
    if (refuseControls_.take()) {
        record("addControl", std::move(args), "null");
        return nullptr;
    }
    auto c = std::make_unique<Control>();
    c->base = {controlDrawTrampoline, controlGetTrampoline, controlSetTrampoline, nullptr};
    c->panel = p;
    c->kind = kind ? kind : "";
    c->label = label ? label : "";
    if (desc && desc->type == LWT_AREA) {
        c->hotW = desc->area.width;
        c->hotH = desc->area.height;
    } else {
        // Controls other than areas get a stock field; with the default text height of 14 it is 80
        // by 18.
        c->hotW = 80;
        c->hotH = metrics_.textHeight + 4;
    }
    c->labelWidth = c->label.empty() ? 0 : textWidth(c->label) + 6;
    Control *raw = c.get();
    // The order matters: layout places the control below the last one in the list, so the new one
    // must not be in it yet, while fitPanel measures the list and must come after the push.
    layout(p, raw);
    p->controls.push_back(std::move(c));
    fitPanel(p);
    nameHandle(raw, "control");
    record("addControl", std::move(args), nameOf(raw));
    return &raw->base;
}

// Stacks controls in one column at the left margin. If the last one is at y 10 and 18 high, the
// next goes to 10 + 18 + 4 = 32. A control the plug-in has moved shifts those added after it, not
// those already placed.
void SimHost::layout(Panel *p, Control *c) {
    c->x = kMargin;
    c->y = kMargin;
    if (!p->controls.empty()) {
        const Control &last = *p->controls.back();
        c->y = last.y + last.height() + kControlGap;
    }
}

// Sizes the canvas to the furthest right and bottom edges plus a margin, never below 20 by 20. A
// control at x 10 that is 150 wide gives 10 + 150 + 10 = 170. The panel can shrink as well as
// grow, and pixels that still fit are carried over.
void SimHost::fitPanel(Panel *p) {
    if (p->sizeFixed) return;
    int w = 2 * kMargin, h = 2 * kMargin;
    for (auto &c : p->controls) {
        w = std::max(w, c->x + c->width() + kMargin);
        h = std::max(h, c->y + c->height() + kMargin);
    }
    if (w == p->canvas.width() && h == p->canvas.height()) return;
    Canvas grown(w, h, kPanelBackground);
    grown.blit(p->canvas, 0, 0, 0, 0, p->canvas.width(), p->canvas.height());
    p->canvas = std::move(grown);
}

// Paints from back to front: background, controls in the order they were added, then the panel's
// own draw function, which can therefore draw over the controls.
void SimHost::redrawPanel(Panel *p) {
    p->canvas.fill(kPanelBackground);
    for (auto &c : p->controls) {
        if (c->flags & CTLF_INVISIBLE) continue;
        if (c->drawFn)
            c->drawFn(&c->base, c->userData, DR_REFRESH);
        else
            drawHostControl(c.get());
    }
    if (p->userDraw) p->userDraw(p, p->userData, DR_REFRESH);
}

// The host's own look for controls that draw nothing themselves: label, sunken field.
void SimHost::drawHostControl(Control *c) {
    Canvas &cv = c->panel->canvas;
    if (!c->label.empty()) cv.text(0x000000, c->x, c->y + 2, c->label);
    // The outer box is one pixel larger on every side, so an 80 by 18 field gets an 82 by 20
    // surround. It must be drawn first, or it would cover the field.
    cv.box(0x505050, c->hotX() - 1, c->hotY() - 1, c->hotW + 2, c->hotH + 2);
    cv.box((c->flags & CTLF_DISABLE) ? 0x909090 : 0xC8C8C8, c->hotX(), c->hotY(), c->hotW, c->hotH);
}

void SimHost::controlDraw(Control *c, int mode) {
    record("ctlDraw", {handleArg(c), I(mode)});
    // CTLF_INVISIBLE holds back only the host's own drawing here; a plug-in draw function is
    // called regardless and is given the mode as it came.
    if (c->drawFn)
        c->drawFn(&c->base, c->userData, mode);
    else if (!(c->flags & CTLF_INVISIBLE))
        drawHostControl(c);
}

// User data is answered through ptrValue, everything else through intValue. An unknown attribute
// answers 0.
void SimHost::controlGet(Control *c, int attribute, LWValue *out) {
    int v = 0;
    switch (attribute) {
    case CTL_X: v = c->x; break;
    case CTL_Y: v = c->y; break;
    case CTL_W: v = c->width(); break;
    case CTL_H: v = c->height(); break;
    case CTL_HOTX: v = c->hotX(); break;
    case CTL_HOTY: v = c->hotY(); break;
    case CTL_HOTW: v = c->hotW; break;
    case CTL_HOTH: v = c->hotH; break;
    case CTL_LABELWIDTH: v = c->labelWidth; break;
    case CTL_FLAGS: v = c->flags; break;
    case CTL_USERDATA:
        out->value.ptrValue = c->userData;
        record("ctlGet", {handleArg(c), I(attribute)}, nameOf(c->userData));
        return;
    default: break;
    }
    out->value.intValue = v;
    record("ctlGet", {handleArg(c), I(attribute)}, std::to_string(v));
}

void SimHost::controlSet(Control *c, int attribute, LWValue *in) {
    // Function and data pointers are handled first and return, because they sit in other members
    // of the value than the integer read below.
    switch (attribute) {
    case CTL_USERDRAW:
        c->drawFn = reinterpret_cast<ControlDrawFunc>(in->value.funcValue);
        record("ctlSet", {handleArg(c), I(attribute), handleArg(reinterpret_cast<const void *>(in->value.funcValue))});
        return;
    case CTL_USEREVENT:
        c->eventFn = reinterpret_cast<ControlEventFunc>(in->value.funcValue);
        record("ctlSet", {handleArg(c), I(attribute), handleArg(reinterpret_cast<const void *>(in->value.funcValue))});
        return;
    case CTL_USERDATA:
        c->userData = in->value.ptrValue;
        record("ctlSet", {handleArg(c), I(attribute), handleArg(in->value.ptrValue)});
        return;
    default: break;
    }
    int v = in->value.intValue;
    record("ctlSet", {handleArg(c), I(attribute), I(v)});
    switch (attribute) {
    case CTL_X: c->x = v; break;
    case CTL_Y: c->y = v; break;
    case CTL_FLAGS: c->flags = v; break;
    default: break;
    }
    // A new position can change the space the panel needs. Nothing is redrawn here, so a move or a
    // changed flag shows at the next draw.
    fitPanel(c->panel);
}

// ---- Context menus and messages ----------------------------------------------------------

void *SimHost::menuCreate(LWPanControlDesc *desc, void *userData) {
    if (refuseMenus_.take()) {
        record("menuCreate", {desc ? I(desc->type) : Arg::string(nullptr), handleArg(userData)}, "null");
        return nullptr;
    }
    auto m = std::make_unique<Menu>();
    // Only a popup description supplies the callbacks; userData is kept for any type, since
    // menuDeploy passes it to both of them.
    if (desc && desc->type == LWT_POPUP) {
        m->countFn = desc->popup.countFn;
        m->nameFn = desc->popup.nameFn;
        m->width = desc->popup.width;
    }
    m->userData = userData;
    Menu *raw = m.get();
    menus_[raw] = std::move(m);
    nameHandle(raw, "menu");
    record("menuCreate", {desc ? I(desc->type) : Arg::string(nullptr), handleArg(userData)}, nameOf(raw));
    return raw;
}

// Shows no real menu: it asks the plug-in for its entries, as a host would, keeps them in
// lastShown and answers with the next queued choice. The panel id is only logged.
int SimHost::menuDeploy(void *menu, LWPanelID panelId, int current) {
    Menu *m = liveMenu(menu, "menuDeploy");
    m->lastShown.clear();
    m->lastInitial = current;
    int count = m->countFn ? m->countFn(m->userData) : 0;
    for (int i = 0; i < count && m->nameFn; ++i) {
        const char *name = m->nameFn(m->userData, i);
        // A null name still takes a place, so positions in lastShown match the indices a choice
        // refers to.
        m->lastShown.push_back(name ? name : "");
    }
    int choice = -1;
    if (!menuChoices_.empty()) {
        choice = menuChoices_.front();
        menuChoices_.pop_front();
    }
    // With three entries a queued 2 is returned, while 3 becomes -1, meaning nothing was chosen.
    // The queued value is used up either way, and an empty queue also gives -1.
    if (choice < 0 || choice >= count) choice = -1;
    record("menuDeploy", {handleArg(menu), handleArg(panelId), I(current)}, std::to_string(choice));
    return choice;
}

void SimHost::menuDestroy(void *menu) {
    record("menuDestroy", {handleArg(menu)});
    menus_.erase(liveMenu(menu, "menuDestroy"));
    forget(menu);
}

void SimHost::message(const char *kind, const char *line1, const char *line2) {
    record(kind, {Arg::string(line1), Arg::string(line2)});
    std::string k = kind;
    // Any kind other than msgError and msgWarning is filed as info. The last field tells a null
    // second line from an empty one, which the stored text alone cannot.
    Message m{k == "msgError" ? "error" : k == "msgWarning" ? "warning" : "info", line1 ? line1 : "",
              line2 ? line2 : "", line2 != nullptr};
    // Must come before the move below, which may leave line1 empty.
    if (m.kind == "error") errors_.push_back(m.line1);
    messages_.push_back(std::move(m));
}

// Takes the next queued answer, or 0 when none is left. Unlike a menu choice, the value is passed
// on without a range check.
int SimHost::question(const char *kind, const char *title, const char *line1, const char *line2) {
    int answer = 0;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    record(kind, {Arg::string(title), Arg::string(line1), Arg::string(line2)}, std::to_string(answer));
    questions_.push_back({title ? title : "", line1 ? line1 : "", line2 ? line2 : "", answer});
    return answer;
}

}  // namespace hostsim
