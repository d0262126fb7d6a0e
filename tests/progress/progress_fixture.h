// A progress object on the simulated host, with its handles named for the call log:
// "progress 1", its draw callback "drawProgress 1", then "panel 1", "control 1"...
#pragma once

#include <vector>

#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_user.h"
#include "base/heap.h"
#include "module/tables.h"
#include "progress/progress_panel.h"

namespace vesk::testing {

using hostsim::Call;
using Calls = std::vector<Call>;
using namespace hostsim::expect;

inline const void *drawCallback() { return reinterpret_cast<const void *>(&vesk::progress::drawProgress); }

struct ProgressOnHost {
    hostsim::SimHost host;
    const VeskPanelProgress &t = vesk::kPanelProgress;
    VeskProgressPanel *p = nullptr;

    ProgressOnHost() {
        host.nameHandle(drawCallback(), "drawProgress");
        p = t.newProgress(host.global());
        host.nameHandle(p, "progress");
        host.log().clear();
    }
    ~ProgressOnHost() {
        vesk::failAllocationsFrom(0);
        t.freeProgress(p);
    }

    hostsim::Panel *panel() { return host.panel(t.getHostPanel(p)); }
    LWControl *canvas() { return &panel()->controls.at(0)->base; }
    // The panel's handle answers -1 until the window is opened again.
    void userCloses() { hostsim::SimUser(host).closeWindow(t.getHostPanel(p)); }
    Calls calls() { return host.log().calls(); }
};

inline Calls operator+(Calls a, const Calls &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Call PanelCreate(const char *title, const char *result) { return {"panelCreate", {S(title)}, result}; }
inline Call PanelOpen(const char *panel = "panel 1") { return {"panelOpen", {H(panel), I(16)}, "1"}; }
inline Call PanelHandle(const char *answer, const char *panel = "panel 1") {
    return {"panelHandle", {H(panel), I(0)}, answer};
}
inline Call PanelClose(const char *panel = "panel 1") { return {"panelClose", {H(panel)}, {}}; }
inline Call PanelDestroy(const char *panel = "panel 1") { return {"panelDestroy", {H(panel)}, {}}; }
inline Call YesNo(const char *title, const char *line1, const char *line2, const char *answer) {
    return {"msgYesNo", {S(title), S(line1), S(line2)}, answer};
}
inline Call Error(const char *line1) { return {"msgError", {S(line1), S(nullptr)}, {}}; }

// What building the panel asks of the host.
inline Calls building(const char *title, const char *panel = "panel 1", const char *canvas = "control 1") {
    return {PanelCreate(title, panel),
            {"addControl", {H(panel), S("CanvasControl"), I(LWT_AREA), I(400), I(20), S("")}, canvas},
            CtlSetPtr(canvas, CTL_USERDATA, "progress 1"),
            CtlSetPtr(canvas, CTL_USEREVENT, "null"),
            CtlSetPtr(canvas, CTL_USERDRAW, "drawProgress 1")};
}

// One paint of the canvas as this host lays it out (active area 11, 11, 400 x 20: the
// full bar is 398 wide).
inline Calls painting(int barWidth, const char *text = nullptr, const char *canvas = "control 1") {
    Calls c = {CtlGet(canvas, CTL_HOTX), CtlGet(canvas, CTL_HOTY), CtlGet(canvas, CTL_HOTW),
               CtlGet(canvas, CTL_HOTH), RGBBox(132, 130, 132, 11, 12, 400, 18),
               RGBBox(0, 60, 150, 12, 12, barWidth, 18)};
    if (text) c.push_back(Text(text, 0x102C, 14, 13));
    return c;
}

// Opening shows the window, and this host paints it at once.
inline Calls showing(int barWidth = 0, const char *text = nullptr, const char *panel = "panel 1",
                     const char *canvas = "control 1") {
    return Calls{PanelOpen(panel)} + painting(barWidth, text, canvas);
}
inline Call CtlDraw(const char *canvas = "control 1") { return {"ctlDraw", {H(canvas), I(DR_REFRESH)}, {}}; }

}  // namespace vesk::testing
