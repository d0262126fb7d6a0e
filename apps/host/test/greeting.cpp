// A client plug-in for the live host's reload test, built twice with a different
// GREETING_BUILD: one "LayoutGeneric" command whose panel, "Greeting", shows which build
// is loaded.
#include "client/control_values.h"
#include "host/control_kinds.h"
#include "host/generic_server.h"
#include "host/panel_services.h"

namespace {

constexpr int kWidth = 220, kHeight = 40;

// Set in activateGreeting before the control exists. drawGreeting is a plain function pointer with
// no slot for it, so it reaches the draw functions through this variable.
LWPanelFuncs *panels = nullptr;

// The second argument is the panel because activateGreeting stores it as the control's
// CTL_USERDATA.
void drawGreeting(LWControl *control, void *panel, int) {
    int x = controlInt(control, CTL_HOTX), y = controlInt(control, CTL_HOTY);
    panels->drawFuncs->drawBox(panel, GREETING_COLOUR, x, y, kWidth, kHeight);
    // GREETING_BUILD has to be a string literal, since it is joined to the text before it at
    // compile time.
    panels->drawFuncs->drawText(panel, "This is " GREETING_BUILD, hostColour(0, 0, 0), x + 10, y + 12);
}

int activateGreeting(int version, GlobalFunc global, void *, void *) {
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    panels = static_cast<LWPanelFuncs *>(global(kPanelServiceName, GFUSE_TRANSIENT));
    if (!panels) return AFUNC_BADGLOBAL;
    LWPanelID panel = panels->create("Greeting", panels);
    LWPanControlDesc desc{};
    desc.type = LWT_AREA;
    desc.area.width = kWidth;
    desc.area.height = kHeight;
    LWControl *area = panels->addControl(panel, control_kind::kCanvas, &desc, "");
    setControlPointer(area, CTL_USERDATA, panel);
    setControlFunction(area, CTL_USERDRAW, &drawGreeting);
    panels->open(panel, PANF_NOBUTT);
    // The body is empty because drawing happens in the callback during handle(). Only -1 ends the
    // loop, and the panel is destroyed after that.
    while (panels->handle(panel, 0) != -1) {
    }
    panels->destroy(panel);
    return AFUNC_OK;
}

// The value is just a non-null pointer: nothing is allocated, so shutdown has nothing to free.
void *startup() { return reinterpret_cast<void *>(1); }
void shutdown(void *) {}

// The record of nulls marks the end of the table, so new servers go before it.
const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, "Greeting", activateGreeting, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
