// The showcase plug-in: one "LayoutGeneric" command, "VeskShowcase_SceneBrowser", that
// opens the scene browser (browser.h) and runs it until the user closes its window.
// Built with VESK_SHOWCASE_HOST_SCENE it is the plug-in file showcase-host-scene, whose
// command "VeskShowcase_HostSceneBrowser" shows the host's scene instead of its own,
// walked through Item Info with the Interface Info's selection.
//
// What a client of the module does, in order:
//   1. ask the global function it was given for the host's services and for the
//      module's five tables, by name;
//   2. build its panel with the host's panel services and the module's controls;
//   3. open the panel and let the host deliver its events through handle() until the
//      window is closed;
//   4. take everything down.
#include <new>

#include "examples/showcase/browser.h"
#include "host/generic_server.h"

namespace {

const char *obtainServices(GlobalFunc global, Services &s) {
    s.panels = static_cast<LWPanelFuncs *>(global(kPanelServiceName, GFUSE_TRANSIENT));
    s.rasters = static_cast<LWRasterFuncs *>(global(kRasterServiceName, GFUSE_TRANSIENT));
    if (!s.panels || !s.rasters) return "the host offers no panel or raster services";
    s.controls = static_cast<const VeskPanelControls *>(global(VESK_PANEL_CONTROLS, GFUSE_TRANSIENT));
    s.tools = static_cast<const VeskPanelTools *>(global(VESK_PANEL_TOOLS, GFUSE_TRANSIENT));
    s.progress = static_cast<const VeskPanelProgress *>(global(VESK_PANEL_PROGRESS, GFUSE_TRANSIENT));
    s.panelDraw = static_cast<const VeskPanelDraw *>(global(VESK_PANEL_DRAW, GFUSE_TRANSIENT));
    s.rasterDraw = static_cast<const VeskRasterDraw *>(global(VESK_RASTER_DRAW, GFUSE_TRANSIENT));
    if (!s.controls || !s.tools || !s.progress || !s.panelDraw || !s.rasterDraw)
        return "the Vesk Panels module is not loaded (a Vesk_ service is missing)";
#if defined(VESK_SHOWCASE_HOST_SCENE)
    s.items = static_cast<const LWItemInfo *>(global(kItemInfoName, GFUSE_TRANSIENT));
    s.interfaceInfo = static_cast<const LWInterfaceInfo *>(global(kInterfaceInfoName, GFUSE_TRANSIENT));
    if (!s.items || !s.interfaceInfo) return "the host offers no item or interface info";
#endif
    return nullptr;
}

// The host's way of saying why a command could not run: an error message.
void tellUser(GlobalFunc global, const char *why) {
    auto *messages = static_cast<LWMessageFuncs *>(global(kMessageServiceName, GFUSE_TRANSIENT));
    if (messages) messages->error(why, "The scene browser could not start.");
}

int activateSceneBrowser(int version, GlobalFunc global, void *, void *) {
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    Services services{};
    if (const char *why = obtainServices(global, services)) {
        tellUser(global, why);
        return AFUNC_BADGLOBAL;
    }

    Browser *browser = new (std::nothrow) Browser;
    if (!browser) {
        tellUser(global, "out of memory");
        return AFUNC_OK;
    }
    if (const char *why = browser->build(global, services)) {
        delete browser;
        tellUser(global, why);
        return AFUNC_OK;
    }
    // Non-blocking: open returns with the window up; each handle() delivers what the
    // user did since the last one, and answers -1 once the window has been closed. The
    // mouse trap lets the panel's own mouse callbacks see the clicks; no host buttons.
    services.panels->open(browser->panel(), PANF_MOUSETRAP | PANF_NOBUTT);
    while (services.panels->handle(browser->panel(), 0) != -1) {
    }
    browser->destroy();
    delete browser;
    return AFUNC_OK;
}

void *startup() { return reinterpret_cast<void *>(1); }  // nothing to set up; any nonzero value
void shutdown(void *) {}

#if defined(VESK_SHOWCASE_HOST_SCENE)
constexpr const char *kCommand = "VeskShowcase_HostSceneBrowser";
#else
constexpr const char *kCommand = "VeskShowcase_SceneBrowser";
#endif

const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, kCommand, activateSceneBrowser, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
