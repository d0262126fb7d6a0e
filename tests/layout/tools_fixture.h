// A panel 300 pixels wide with controls of chosen geometry, and the host calls the
// layout tools make on them.
#pragma once

#include <climits>
#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "module/tables.h"

namespace vesk::testing {

using hostsim::Call;
using Calls = std::vector<Call>;
using namespace hostsim::expect;

struct Geometry {
    int x, y, w, h, labelWidth = 0;
};

// The three controls most cases use: "control 1", "control 2", "control 3".
inline constexpr Geometry kA = {20, 30, 100, 24, 40};
inline constexpr Geometry kB = {50, 90, 60, 18, 25};
inline constexpr Geometry kC = {5, 150, 80, 20, 50};
inline const char *const A = "control 1";
inline const char *const B = "control 2";
inline const char *const C = "control 3";

inline constexpr int kPanelWidth = 300;

struct ToolsPanel {
    hostsim::SimHost host;
    const VeskPanelTools &tools = vesk::kPanelTools;
    LWPanelID panel = nullptr;

    ToolsPanel() {
        LWPanelFuncs *funcs = host.panelFuncs();
        panel = funcs->create("Layout", funcs);
        int width = kPanelWidth, height = 400;
        funcs->set(panel, PAN_W, &width);  // a fixed size: the panel never grows to fit
        funcs->set(panel, PAN_H, &height);
    }

    // Controls get the names "control 1", "control 2"... in order; the log starts empty.
    std::vector<LWControl *> add(std::initializer_list<Geometry> geometries) {
        std::vector<LWControl *> out;
        for (const Geometry &g : geometries) {
            LWPanControlDesc desc{};
            desc.type = LWT_AREA;
            desc.area = {LWT_AREA, 10, 10};
            LWControl *c = host.panelFuncs()->addControl(panel, "AreaControl", &desc, "");
            hostsim::Control *sim = hostsim::SimHost::control(c);
            sim->x = g.x;
            sim->y = g.y;
            sim->labelWidth = g.labelWidth;
            sim->hotW = g.w - g.labelWidth - 2 - sim->padding;  // the box as given, padding or not
            sim->hotH = g.h - 2 - sim->padding;
            out.push_back(c);
        }
        host.log().clear();
        return out;
    }

    Calls calls() { return host.log().only({"ctlGet", "ctlSet", "panelGet"}); }
    bool untouched() { return host.log().calls().empty(); }
    static int x(LWControl *c) { return hostsim::SimHost::control(c)->x; }
    static int y(LWControl *c) { return hostsim::SimHost::control(c)->y; }
};

inline Calls operator+(Calls a, const Calls &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The two vertical rules as the host sees them.
inline Calls below(const char *ref, const char *moved, int x, int y) {
    return {CtlGet(ref, 1), CtlGet(ref, 3), CtlGet(moved, 0), CtlSet(moved, 0, x), CtlSet(moved, 1, y)};
}
inline Calls above(const char *ref, const char *moved, int x, int y) {
    return {CtlGet(ref, 1), CtlGet(moved, 3), CtlGet(moved, 0), CtlSet(moved, 0, x), CtlSet(moved, 1, y)};
}
// x written, then y read and written back.
inline Calls moveKeepY(const char *c, int x, int y) {
    return {CtlSet(c, 0, x), CtlGet(c, 1), CtlSet(c, 1, y)};
}
inline Call PanelWidth(const char *panel = "panel 1") {
    return {"panelGet", {H(panel), I(PAN_W)}, std::to_string(kPanelWidth)};
}

}  // namespace vesk::testing
