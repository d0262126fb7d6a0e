// SimHost, the host itself: its life as the current host, the display metrics, the
// names of handles and the call log, misuse, and the checked lookups of handles.
//
//   SimHost() / ~SimHost() / current()   the current host; unclaimed misuses reported at the end
//   setTextHeight                        the display metrics' text
//   misuse / takeMisuses / rgbPaint      misuse, bounded by kind
//   nameOf / nameHandle / record         the log's names for handles, and its calls
//   liveRaster / livePanel / clientPanel / liveMenu / panels / menus   the live objects
//
// The rest of the class, one file a concern: services and refusals (sim_host_services.cpp),
// rasters (sim_host_rasters.cpp), panels (sim_host_panels.cpp), how panels and controls are
// painted (sim_host_drawing.cpp), controls (sim_host_controls.cpp), the host's own controls
// (sim_host_own.cpp), menus, messages and the scripted answers (sim_host_answers.cpp).
#include "hostsim/core/sim_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "hostsim/pixels/font.h"
#include "hostsim/core/sim_host_shared.h"
#include "hostsim/scene/scene_services.h"

namespace hostsim {

namespace {

SimHost *currentHost = nullptr;

void (*misuseReporter)(const std::string &) = nullptr;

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
    metrics_.textAscent = textAscent(height);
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

// ---- Objects ---------------------------------------------------------------------------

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

}  // namespace hostsim
