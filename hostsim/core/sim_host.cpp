#include "hostsim/core/sim_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/control_kinds.h"
#include "hostsim/pixels/font.h"
#include "hostsim/core/host_look.h"
#include "hostsim/scene/scene_services.h"

namespace hostsim {

extern LWRasterFuncs gRasterFuncs;
extern DrawFuncs gDrawFuncs;
extern LWPanelFuncs gPanelFuncs;
extern ContextMenuFuncs gContextMenuFuncs;
extern LWMessageFuncs gMessageFuncs;
void controlDrawTrampoline(LWControl *c, int mode);
void controlGetTrampoline(LWControl *c, int a, LWValue *v);
void controlSetTrampoline(LWControl *c, int a, LWValue *v);

namespace {

SimHost *currentHost = nullptr;

constexpr int kMargin = 10;
constexpr int kControlGap = 4;
const Rgb kPanelBackground = paletteColour(LWP_BACKGROUND - kPaletteBase);
constexpr int kDefaultTextHeight = 14;
// The host's buttons: a row at the bottom of the panel.
constexpr int kButtonWidth = 80, kButtonGap = 8;
// A blocking open or handle whose panel never closes would never return.
constexpr long kMaxBlockingRounds = 1000000;

void (*misuseReporter)(const std::string &) = nullptr;

void *globalTrampoline(const char *name, int use);

Arg I(long long v) { return Arg::integer(v); }

}  // namespace

SimHost::SimHost(Weight weight) : previous_(currentHost), light_(weight == Weight::Light) {
    currentHost = this;
    if (light_) log_.keep(0);
    setTextHeight(kDefaultTextHeight);
    metrics_.width = 1920;
    metrics_.height = 1080;
    metrics_.pixX = metrics_.pixY = 1;
    metrics_.maxColors = 1 << 24;
    metrics_.depth = 24;
    if (const char *pad = std::getenv("VESK_HOSTSIM_PADDING")) padding_ = std::max(0, std::atoi(pad));
    // The client's own slots of the panel functions start empty for every host.
    gPanelFuncs.user_data = nullptr;
    gPanelFuncs.globalFun = nullptr;
}

SimHost::~SimHost() {
    if (currentHost == this) currentHost = previous_;
    if (!misuseReporter) return;
    for (const std::string &m : misuses_) misuseReporter(m);
    for (const MisuseCount &m : misuseCounts_)
        if (m.count > kMisusesKeptPerKind)
            misuseReporter(m.first + " (and " + std::to_string(m.count - kMisusesKeptPerKind) + " more like it)");
}

void reportUnclaimedMisusesTo(void (*report)(const std::string &)) { misuseReporter = report; }

SimHost *SimHost::currentOrNull() { return currentHost; }

SimHost &SimHost::current() {
    if (!currentHost) {
        std::fprintf(stderr, "hostsim: a host call was made with no SimHost alive\n");
        std::abort();
    }
    return *currentHost;
}

void SimHost::setTextHeight(int height) {
    metrics_.textHeight = height;
    metrics_.textAscent = height * 4 / 5;
    setFontPixelHeight(height);
}

// ---- Misuse ------------------------------------------------------------------------------

namespace {

// A misuse's kind: its text without the numbers and quoted names that vary between
// occurrences ("no panel attribute 99" is "no panel attribute #").
std::string misuseKind(const std::string &text) {
    std::string kind;
    bool quoted = false;
    for (char ch : text) {
        if (ch == '"') {
            if (!quoted) kind += "\"...\"";
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (ch >= '0' && ch <= '9') {
            if (kind.empty() || kind.back() != '#') kind += '#';
        } else {
            kind += ch;
        }
    }
    return kind;
}

}  // namespace

void SimHost::misuse(const std::string &op, const std::string &what) {
    record("misuse", {Arg::string(op.c_str()), Arg::string(what.c_str())});
    std::string text = op + ": " + what;
    std::string kind = misuseKind(text);
    auto found = misuseKindIndex_.find(kind);
    if (found == misuseKindIndex_.end()) {
        if (misuseKindIndex_.size() + 1 >= kMisuseKinds) kind.clear();  // the last kind takes every new one
        found = misuseKindIndex_.try_emplace(kind, misuseCounts_.size()).first;
        if (found->second == misuseCounts_.size()) misuseCounts_.push_back({text, 0});
    }
    if (++misuseCounts_[found->second].count <= kMisusesKeptPerKind) misuses_.push_back(std::move(text));
}

std::vector<std::string> SimHost::takeMisuses() {
    misuseCounts_.clear();
    misuseKindIndex_.clear();
    return std::exchange(misuses_, {});
}

Paint SimHost::rgbPaint(const char *op, int r, int g, int b) {
    for (int v : {r, g, b})
        if (v < 0 || v > 255) {
            misuse(op, "colour components must be 0 to 255, not " + std::to_string(r) + ", " + std::to_string(g) +
                           ", " + std::to_string(b));
            break;
        }
    return rgbOf(r, g, b);
}

bool SimHost::textGiven(const char *op, const char *text) {
    if (!text) misuse(op, "the text is null");
    return text != nullptr;
}

// ---- Names ---------------------------------------------------------------------------

std::string SimHost::nameOf(const void *pointer) {
    if (!pointer) return "null";
    auto it = names_.find(pointer);
    if (it != names_.end()) return it->second;
    std::string name = "ptr " + std::to_string(++pointerCount_);
    names_[pointer] = name;
    return name;
}

void SimHost::nameHandle(const void *pointer, const std::string &kind) {
    names_[pointer] = kind + " " + std::to_string(++kindCounts_[kind]);
}

void SimHost::record(std::string op, std::initializer_list<Arg> args, std::string result) {
    if (log_.wanted())
        log_.record({std::move(op), std::vector<Arg>(args), std::move(result)});
    else
        log_.count();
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

// The call is logged before a plug-in's server runs (its own calls follow it) and its
// answer filled in after: "host", "plug-in" or "none".
void *SimHost::globalService(const char *name, int use) {
    std::string n = name ? name : "";
    const size_t at = log_.recorded();
    log_.holdNext();
    record("global", {Arg::string(name), I(use)});
    Counts &c = services_[n];
    (use == GFUSE_ACQUIRE ? c.acquire : use == GFUSE_RELEASE ? c.release : c.transient)++;
    void *service = nullptr;
    const char *answer = "none";
    auto refused = refusedServices_.find(n);
    if (refused == refusedServices_.end() ||
        !(use == GFUSE_RELEASE ? refused->second.always() : refused->second.take())) {
        bool fromPlugin = false;
        service = serviceNamed(n, name, fromPlugin);
        if (service) answer = fromPlugin ? "plug-in" : "host";
    }
    log_.answer(at, answer);
    if (!service && std::find(unanswered_.begin(), unanswered_.end(), n) == unanswered_.end())
        unanswered_.push_back(n);
    if (service && use == GFUSE_ACQUIRE) ++c.granted;
    return service;
}

void *SimHost::serviceNamed(const std::string &n, const char *name, bool &fromPlugin) {
    if (n == kPanelServiceName) return &gPanelFuncs;
    if (n == kRasterServiceName) return &gRasterFuncs;
    if (n == kContextMenuServiceName) return &gContextMenuFuncs;
    if (n == kMessageServiceName) return &gMessageFuncs;
    // A plug-in's server stands in for the host's scene and dialog services of its name.
    for (const Server &s : servers_) {
        if (s.name != n) continue;
        fromPlugin = true;
        GlobalService local{name, nullptr};
        const int result = s.activate(kGlobalVersion, globalTrampoline, &local, s.serverData);
        if (result == AFUNC_OK) return local.data;
        record("activateRefused", {Arg::string(name)}, std::to_string(result));
        return nullptr;
    }
    if (void *service = sceneServices().service(n)) return service;
    return hostDialogService(n);
}

// The old scene's ids are forgotten, so the new one's are named from 1 again.
void SimHost::setScene(Scene scene) {
    if (sceneServices_) {
        SceneServices &old = *sceneServices_;
        for (size_t i = 0; i < old.scene().items.size(); ++i) {
            forget(old.itemId(static_cast<int>(i)));
            forget(old.groupOf(static_cast<int>(i)));
        }
        for (int i = 0; i < old.channelCount(); ++i) forget(old.channelId(i));
        for (const char *kind : {"object", "light", "camera", "group", "channel"}) kindCounts_.erase(kind);
    }
    sceneServices_ = std::make_unique<SceneServices>(*this, std::move(scene));
}

SceneServices &SimHost::sceneServices() {
    if (!sceneServices_) sceneServices_ = std::make_unique<SceneServices>(*this, defaultScene());
    return *sceneServices_;
}

std::optional<std::array<float, 3>> SimHost::takeColorPickerAnswer() {
    if (colourAnswers_.empty()) return std::nullopt;
    auto colour = colourAnswers_.front();
    colourAnswers_.pop_front();
    return colour;
}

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
int SimHost::grants(const std::string &name) const {
    auto it = services_.find(name);
    return it == services_.end() ? 0 : it->second.granted;
}
void SimHost::refuseService(const std::string &name, Refusal how) { refusedServices_[name].arm(how); }

void SimHost::registerGlobalServer(const std::string &name, ActivateFunc activate, void *serverData) {
    servers_.push_back({name, activate, serverData});
}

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
[[noreturn]] void badHandle(const char *op, const std::string &name, const char *kind) {
    std::fprintf(stderr, "hostsim: %s was given %s, which is not a live %s\n", op, name.c_str(), kind);
    std::abort();
}
}  // namespace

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

Panel *SimHost::clientPanel(LWPanelID id, const char *op) {
    if (auto it = panels_.find(static_cast<Panel *>(id)); it != panels_.end()) return it->first;
    auto gone = destroyed_.find(static_cast<Panel *>(id));
    if (gone == destroyed_.end()) badHandle(op, nameOf(id), "panel");
    misuse(op, nameOf(id) + " was destroyed: the host would read freed memory");
    return gone->first;
}

bool SimHost::panelUp(LWPanelID id) const {
    auto it = panels_.find(static_cast<Panel *>(id));
    return it != panels_.end() && it->first->open;
}

Menu *SimHost::liveMenu(void *menu, const char *op) {
    auto it = menus_.find(static_cast<Menu *>(menu));
    if (it == menus_.end()) badHandle(op, nameOf(menu), "menu");
    return it->first;
}

// ---- Rasters ---------------------------------------------------------------------------

LWRasterID SimHost::newRaster(int width, int height) {
    auto r = std::make_unique<Raster>();
    r->canvas = newCanvas(width, height, 0x000000);
    Raster *raw = r.get();
    rasters_[raw] = std::move(r);
    nameHandle(raw, "raster");
    return raw;
}

LWRasterID SimHost::rasterCreate(int w, int h, int flags) {
    if (refuseRasters_.take()) {
        record("rasterCreate", {I(w), I(h), I(flags)}, "null");
        return nullptr;
    }
    LWRasterID id = newRaster(w, h);
    record("rasterCreate", {I(w), I(h), I(flags)}, nameOf(id));
    if (flags != 0) misuse("rasterCreate", "flags must be 0, not " + std::to_string(flags));
    if (w < 1 || h < 1)
        misuse("rasterCreate", "the size must be at least 1 x 1, not " + std::to_string(w) + " x " + std::to_string(h));
    return id;
}

void SimHost::rasterDestroy(LWRasterID id) {
    record("rasterDestroy", {handleArg(id)});
    rasters_.erase(liveRaster(id, "rasterDestroy"));
    forget(id);
}

void SimHost::blitPanel(LWRasterID r, int sx, int sy, LWPanelID p, int x, int y, int w, int h) {
    record("blitPanel", {handleArg(r), I(sx), I(sy), handleArg(p), I(x), I(y), I(w), I(h)});
    clientPanel(p, "blitPanel")->canvas.blit(liveRaster(r, "blitPanel")->canvas, sx, sy, x, y, w, h);
}

void SimHost::blitRaster(LWRasterID r, int sx, int sy, LWRasterID to, int x, int y, int w, int h) {
    record("blitRaster", {handleArg(r), I(sx), I(sy), handleArg(to), I(x), I(y), I(w), I(h)});
    Canvas copy = liveRaster(r, "blitRaster")->canvas;  // the same raster may be both
    liveRaster(to, "blitRaster")->canvas.blit(copy, sx, sy, x, y, w, h);
}

Canvas &SimHost::canvasOf(void *target, bool isRaster, const char *op) {
    return isRaster ? liveRaster(static_cast<LWRasterOpaque *>(target), op)->canvas
                    : clientPanel(target, op)->canvas;  // a destroyed panel's: nobody sees it
}

// ---- Panels ----------------------------------------------------------------------------

std::vector<Panel *> SimHost::panels() const {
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
    // told so rather than reading freed memory.
    p->destroyed = true;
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

void SimHost::resizeCanvas(Panel *p, int w, int h) {
    if (w == p->canvas.width() && h == p->canvas.height()) return;
    Canvas grown = newCanvas(w, h, kPanelBackground);
    grown.blit(p->canvas, 0, 0, 0, 0, p->canvas.width(), p->canvas.height());
    p->canvas = std::move(grown);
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
    const int needed = static_cast<int>(shown.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    if (p->canvas.width() < needed && !p->sizeFixed) resizeCanvas(p, needed, p->canvas.height());
    int x = p->canvas.width() - needed + kButtonGap;
    const int y = p->canvas.height() - strip + (strip - bh) / 2;
    for (auto &[which, text] : shown) {
        p->buttons.push_back({which, text, x, y, kButtonWidth, bh});
        x += kButtonWidth + kButtonGap;
    }
}

// ---- Controls --------------------------------------------------------------------------

LWControl *SimHost::addControl(LWPanelID id, const char *kind, LWPanControlDesc *desc, const char *label) {
    Panel *p = clientPanel(id, "addControl");
    if (p->destroyed) {
        record("addControl", {handleArg(id), Arg::string(kind)}, "null");
        return nullptr;
    }
    const bool area = desc && desc->type == LWT_AREA;
    auto logged = [&](std::string result) {
        if (!log_.wanted()) return log_.count();  // a light host builds no call
        record("addControl", {handleArg(id), Arg::string(kind), desc ? I(desc->type) : Arg::string(nullptr),
                              I(area ? desc->area.width : 0), I(area ? desc->area.height : 0), Arg::string(label)},
               std::move(result));
    };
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
        c->hotW = 80;
        c->hotH = metrics_.textHeight + 4;
    }
    c->labelWidth = c->label.empty() ? 0 : textWidth(c->label) + 6 + padding_;
    makeOwn(c.get(), desc);
    Control *raw = c.get();
    liveControls_.insert(raw);
    layout(p, raw);
    p->controls.push_back(std::move(c));
    fitPanel(p);
    nameHandle(raw, "control");
    logged(nameOf(raw));
    if (p->open) misuse("addControl", nameOf(id) + " is open: controls are added before it opens");
    if (!isKindIn(kHostControlKinds, kind))
        misuse("addControl", std::string("the host has no control kind \"") + (kind ? kind : "(null)") + "\"");
    return &raw->base;
}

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
        for (size_t i = 0; i + 1 < cs.size(); ++i)
            if (&cs[i]->base == after) next = &cs[i + 1]->base;
    }
    record("nextControl", {handleArg(id), handleArg(after)}, nameOf(next));
    return next;
}

void SimHost::layout(Panel *p, Control *c) {
    c->x = kMargin;
    c->y = kMargin;
    if (!p->controls.empty()) {
        const Control &last = *p->controls.back();
        c->y = last.y + last.height() + kControlGap;
    }
}

void SimHost::fitPanel(Panel *p) {
    if (p->sizeFixed) return;
    int w = 2 * kMargin, h = 2 * kMargin;
    for (auto &c : p->controls) {
        w = std::max(w, c->x + c->width() + kMargin);
        h = std::max(h, c->y + c->height() + kMargin);
    }
    resizeCanvas(p, w, h + p->buttonStrip);
}

// The panel's mode reaches its controls: erase leaves the background alone, ghost shows
// every control ghosted (their flags stay), render and refresh show each in its state.
// A draw callback may take the panel down (the drawing stops there) or add controls.
void SimHost::redrawPanel(Panel *p, int mode) {
    p->canvas.fill(kPanelBackground);
    if (mode != DR_ERASE)
        for (size_t i = 0; i < p->controls.size() && isLivePanel(p); ++i) {
            Control *c = p->controls[i].get();
            if (!(c->flags & CTLF_INVISIBLE)) paintControl(c, mode == DR_GHOST ? DR_GHOST : DR_REFRESH);
        }
    if (!isLivePanel(p)) return;
    drawHostButtons(p);
    if (p->userDraw) p->userDraw(p, p->userData, mode);
}

void SimHost::drawHostButtons(Panel *p) {
    if (p->buttons.empty()) return;
    drawHostBorder(p->canvas, 0, 0, p->canvas.height() - p->buttonStrip, p->canvas.width(), 0);
    for (const HostButton &b : p->buttons) drawHostButton(p->canvas, b.text, metrics_.textHeight, b.x, b.y, b.w, b.h);
}

// The host's own part of a control: erased to the background, or its frame, face and label.
void SimHost::drawHostControl(Control *c, int mode) {
    Canvas &cv = c->panel->canvas;
    if (mode == DR_ERASE) {
        cv.box(kPanelBackground, c->x, c->y, c->width(), c->height());
        return;
    }
    const bool ghosted = mode == DR_GHOST;
    if (c->own)
        ownDrawWithLabel(c, ghosted);
    else  // the drawing-area kinds: a frame around the client's inside, no label
        drawHostFrame(cv, c->hotX(), c->hotY(), c->hotW, c->hotH);
}

// The host paints its part, then the draw callback adds to it. A refresh draws the
// control in its present state: nothing for an erased one, ghost for a ghosted one.
void SimHost::paintControl(Control *c, int mode) {
    if (mode == DR_REFRESH && (c->flags & CTLF_INVISIBLE)) return;
    const int shown = mode == DR_REFRESH && (c->flags & CTLF_DISABLE) ? DR_GHOST : mode;
    drawHostControl(c, shown);
    if (!c->drawFn || c->drawing) return;  // a callback that sets its own value draws once
    c->drawing = true;
    c->drawFn(&c->base, c->userData, shown);
    c->drawing = false;
}

// A control of a destroyed panel: recorded, and answered with nothing.
bool SimHost::controlGone(Control *c, const char *op) {
    if (!c->panel->destroyed) return false;
    misuse(op, nameOf(c) + " belongs to " + nameOf(c->panel) + ", which was destroyed: the host would read freed memory");
    return true;
}

void SimHost::controlDraw(Control *c, int mode) {
    record("ctlDraw", {handleArg(c), I(mode)});
    if (controlGone(c, "ctlDraw")) return;
    if (mode < DR_ERASE || mode > DR_REFRESH) {
        misuse("ctlDraw", "no draw mode " + std::to_string(mode));
        return;
    }
    paintControl(c, mode);
    // Kept once the draw is done: the callback saw the flags of the draws before.
    switch (mode) {
    case DR_ERASE: c->flags |= CTLF_INVISIBLE | CTLF_DISABLE; break;
    case DR_GHOST: c->flags = CTLF_DISABLE; break;
    case DR_RENDER: c->flags = 0; break;
    default: break;
    }
}

// A value the client sets while the panel is up shows at once.
void SimHost::repaintValue(Control *c) {
    if (c->panel->open) paintControl(c, DR_REFRESH);
}

namespace {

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
    case CTL_RANGEMIN: case CTL_RANGEMAX: return AttrUse::Range;
    case CTL_ACTIVATE: return AttrUse::SetOnly;
    default: return AttrUse::None;
    }
}

}  // namespace

void SimHost::controlGet(Control *c, int attribute, LWValue *out) {
    if (c->panel->destroyed) {
        record("ctlGet", {handleArg(c), I(attribute)});
        controlGone(c, "ctlGet");
        const int type = out->type;
        *out = LWValue{};
        out->type = type;
        return;
    }
    if (ownGet(c, attribute, out)) return;
    const AttrUse use = controlAttribute(attribute);
    // The host writes a whole value record: the caller's must be as large as the union.
    LWValue v{};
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
        if (!isKindIn(kHostAreaKinds, c->kind.c_str())) v = c->value;
        break;
    case AttrUse::Label:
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
            if (c->own) c->own->userDataSet();
        }
        return;
    }
    if (use == AttrUse::Label) {
        record("ctlSet", {handleArg(c), I(attribute), Arg::string(in->str.buf)});
        c->label = in->str.buf ? in->str.buf : "";
        return;
    }
    const int v = in->intv.value;
    record("ctlSet", {handleArg(c), I(attribute), I(v)});
    switch (use) {
    case AttrUse::Int:
        (attribute == CTL_X ? c->x : c->y) = v;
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
            c->value = *in;
            repaintValue(c);
        }
        break;
    case AttrUse::Range: misuse("ctlSet", c->kind + " has no range"); break;
    case AttrUse::SetOnly: break;  // activation: nothing waits for keys here
    default: misuse("ctlSet", "no control attribute " + std::to_string(attribute)); break;
    }
}

// ---- Context menus and messages ----------------------------------------------------------

void *SimHost::menuCreate(LWPanControlDesc *desc, void *userData) {
    if (refuseMenus_.take()) {
        record("menuCreate", {desc ? I(desc->type) : Arg::string(nullptr), handleArg(userData)}, "null");
        return nullptr;
    }
    auto m = std::make_unique<Menu>();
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
    if (!desc || desc->type != LWT_POPUP) misuse("menuCreate", "a context menu needs a pop-up description (type 18)");
    return raw;
}

int SimHost::menuDeploy(void *menu, LWPanelID panelId, int current) {
    Menu *m = liveMenu(menu, "menuDeploy");
    m->lastShown.clear();
    m->lastInitial = current;
    int count = m->countFn ? m->countFn(m->userData) : 0;
    for (int i = 0; i < count && m->nameFn; ++i) {
        const char *name = m->nameFn(m->userData, i);
        m->lastShown.push_back(name ? name : "");
    }
    if (menuChoices_.empty() && menuHook_) menuHook_(*m, panelId);
    int choice = -1;
    if (!menuChoices_.empty()) {
        choice = menuChoices_.front();
        menuChoices_.pop_front();
    }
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
    Message m{k == "msgError" ? "error" : k == "msgWarning" ? "warning" : "info", line1 ? line1 : "",
              line2 ? line2 : "", line2 != nullptr};
    messages_.push_back(std::move(m));
    if (messageHook_) messageHook_(messages_.back());
}

std::vector<std::string> SimHost::errors() const {
    std::vector<std::string> texts;
    for (const Message &m : messages_)
        if (m.kind == "error") texts.push_back(m.line1);
    return texts;
}

int SimHost::question(const char *kind, const char *title, const char *line1, const char *line2) {
    if (answers_.empty() && questionHook_)
        questionHook_({title ? title : "", line1 ? line1 : "", line2 ? line2 : "", 0, kind});
    int answer = 0;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    record(kind, {Arg::string(title), Arg::string(line1), Arg::string(line2)}, std::to_string(answer));
    questions_.push_back({title ? title : "", line1 ? line1 : "", line2 ? line2 : "", answer, kind});
    return answer;
}

std::optional<std::string> SimHost::takeFileAnswer(const std::string &title, const std::string &current) {
    if (fileAnswers_.empty() && fileDialogHook_) fileDialogHook_(title, current);
    if (fileAnswers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

// ---- The "LayoutGeneric" local record ----------------------------------------------------

namespace {

int genericSaveScene(const char *file) {
    SimHost::current().log().record({"saveScene", {Arg::string(file)}, "0"});
    return 0;
}
int genericLoadScene(const char *file, const char *name) {
    SimHost::current().log().record({"loadScene", {Arg::string(file), Arg::string(name)}, "0"});
    return 0;
}
int genericLookup(void *data, const char *command) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int code = h.commandCode(command ? command : "");
    h.log().record({"lookup", {Arg::string(command)}, std::to_string(code)});
    return code;
}
int genericExecute(void *data, int command, int argc, const void *, void *) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int answer = h.takeCommandAnswer();
    h.log().record({"execute", {Arg::integer(command), Arg::string(h.commandName(command)), Arg::integer(argc)},
                    std::to_string(answer)});
    return answer;
}
int genericEvaluate(void *data, const char *command) {
    SimHost &h = *static_cast<SimHost *>(data);
    const int answer = h.takeCommandAnswer();
    h.log().record({"evaluate", {Arg::string(command)}, std::to_string(answer)});
    return answer;
}

constexpr int kCommandDone = 1;

}  // namespace

// Nothing is run: each command is logged and answers what was queued.
LWLayoutGeneric *SimHost::layoutGenericLocal() {
    static LWLayoutGeneric local;
    local = {genericSaveScene, genericLoadScene, this, genericLookup, genericExecute, genericEvaluate};
    return &local;
}

int SimHost::commandCode(const std::string &name) {
    auto it = std::find(commandNames_.begin(), commandNames_.end(), name);
    if (it == commandNames_.end()) it = commandNames_.insert(commandNames_.end(), name);
    return static_cast<int>(it - commandNames_.begin()) + 1;
}

const char *SimHost::commandName(int code) const {
    return code >= 1 && code <= static_cast<int>(commandNames_.size()) ? commandNames_[static_cast<size_t>(code - 1)].c_str()
                                                                       : nullptr;
}

int SimHost::takeCommandAnswer() {
    if (commandAnswers_.empty()) return kCommandDone;
    const int answer = commandAnswers_.front();
    commandAnswers_.pop_front();
    return answer;
}

}  // namespace hostsim
