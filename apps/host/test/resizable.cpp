// A client plug-in for the resize tests: one "LayoutGeneric" command whose panel,
// "Resizable", is opened with PANF_RESIZE. Its draw callback frames the panel at its
// present size, writes the size, and moves its one control (a canvas) into the bottom
// right corner, as a client repositions its controls when the user resizes the window.
// Esc closes it.
#include <cstdio>

#include "client/control_values.h"
#include "host/control_kinds.h"
#include "host/generic_server.h"
#include "host/panel_services.h"

namespace {

constexpr int kWidth = 240, kHeight = 120;          // before the user resizes it
constexpr int kCornerWidth = 60, kCornerHeight = 24;  // the control's hot area
constexpr int kInset = 10;                          // from the panel's right and bottom edges

LWPanelFuncs *panels = nullptr;
LWControl *corner = nullptr;

void drawCorner(LWControl *control, void *panel, int mode) {
    if (mode == DR_ERASE) return;  // the host's background is all there is
    int x = controlInt(control, CTL_HOTX), y = controlInt(control, CTL_HOTY);
    panels->drawFuncs->drawBox(panel, hostColour(90, 140, 220), x, y, kCornerWidth, kCornerHeight);
    panels->drawFuncs->drawText(panel, "corner", hostColour(255, 255, 255), x + 8, y + 5);
}

// The host has painted the panel and the control where it was: the control is erased
// there and drawn again at its place for this size, then the frame and the size on top.
void drawPanel(LWPanelID panel, void *, int) {
    int w = 0, h = 0;
    panels->get(panel, PAN_W, &w);
    panels->get(panel, PAN_H, &h);
    corner->draw(corner, DR_ERASE);
    // The box is the hot area grown by a pixel on every side.
    setControlInt(corner, CTL_X, w - kInset - kCornerWidth - 2);
    setControlInt(corner, CTL_Y, h - kInset - kCornerHeight - 2);
    corner->draw(corner, DR_RENDER);
    const DrawFuncs *d = panels->drawFuncs;
    const int frame = hostColour(200, 60, 40);
    d->drawBox(panel, frame, 2, 2, w - 4, 1);
    d->drawBox(panel, frame, 2, h - 3, w - 4, 1);
    d->drawBox(panel, frame, 2, 2, 1, h - 4);
    d->drawBox(panel, frame, w - 3, 2, 1, h - 4);
    char size[32];
    std::snprintf(size, sizeof size, "%d x %d", w, h);
    d->drawText(panel, size, hostColour(0, 0, 0), 10, 10);
}

int activateResizable(int version, GlobalFunc global, void *, void *) {
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    panels = static_cast<LWPanelFuncs *>(global(kPanelServiceName, GFUSE_TRANSIENT));
    if (!panels) return AFUNC_BADGLOBAL;
    LWPanelID panel = panels->create("Resizable", panels);
    LWPanControlDesc desc{};
    desc.type = LWT_AREA;
    desc.area.width = kCornerWidth;
    desc.area.height = kCornerHeight;
    corner = panels->addControl(panel, control_kind::kCanvas, &desc, "");
    setControlPointer(corner, CTL_USERDATA, panel);
    setControlFunction(corner, CTL_USERDRAW, &drawCorner);
    int w = kWidth, h = kHeight;
    panels->set(panel, PAN_W, &w);
    panels->set(panel, PAN_H, &h);
    panels->set(panel, PAN_USERDRAW, reinterpret_cast<void *>(&drawPanel));
    panels->open(panel, PANF_NOBUTT | PANF_RESIZE);
    while (panels->handle(panel, 0) != -1) {
    }
    panels->destroy(panel);
    return AFUNC_OK;
}

void *startup() { return reinterpret_cast<void *>(1); }
void shutdown(void *) {}

const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, "Resizable", activateResizable, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
