// A client plug-in for the live host's reload test, built twice with a different
// GREETING_BUILD: one "LayoutGeneric" command whose panel, "Greeting", shows which build
// is loaded.
#include "host/generic_server.h"
#include "host/panel_services.h"

#if defined(_WIN32)
#define GREETING_EXPORT __declspec(dllexport)
#else
#define GREETING_EXPORT __attribute__((visibility("default")))
#endif

namespace {

constexpr int kWidth = 220, kHeight = 40;

LWPanelFuncs *panels = nullptr;

int attribute(LWControl *control, int tag) {
    LWValue v{LWT_INTEGER, {}};
    control->get(control, tag, &v);
    return v.value.intValue;
}

void drawGreeting(LWControl *control, void *panel, int) {
    int x = attribute(control, CTL_HOTX), y = attribute(control, CTL_HOTY);
    panels->drawFuncs->draw.drawBox(panel, GREETING_COLOUR, x, y, kWidth, kHeight);
    panels->drawFuncs->draw.drawText(panel, "This is " GREETING_BUILD, rgbColour(0, 0, 0), x + 10, y + 12);
}

int activateGreeting(int version, GlobalFunc global, void *local, void *) {
    if (version != 1) return AFUNC_BADVERSION;
    panels = static_cast<LWPanelFuncs *>(global("LWPanelServices", GFUSE_TRANSIENT));
    if (!panels) {
        static_cast<GenericLocal *>(local)->failure = "the host offers no panel services";
        return AFUNC_GENERIC_FAILED;
    }
    LWPanelID panel = panels->create("Greeting", panels);
    LWPanControlDesc desc{};
    desc.type = LWT_AREA;
    desc.area.width = kWidth;
    desc.area.height = kHeight;
    LWControl *area = panels->addControl(panel, "CanvasControl", &desc, "");
    LWValue v{LWT_INTEGER, {}};
    v.value.ptrValue = panel;
    area->set(area, CTL_USERDATA, &v);
    v.value.funcValue = reinterpret_cast<void (*)(void)>(&drawGreeting);
    area->set(area, CTL_USERDRAW, &v);
    panels->open(panel, PANF_NOBUTT_NONBLOCKING);
    while (panels->handle(panel, 0) != -1) {
    }
    panels->destroy(panel);
    return AFUNC_OK;
}

void *startup() { return reinterpret_cast<void *>(1); }
void shutdown(void *) {}

const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, "Greeting", activateGreeting, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
GREETING_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
