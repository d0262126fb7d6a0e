// The showcase plug-in: one "LayoutGeneric" command, "VeskShowcase_SceneBrowser", that
// opens the scene browser (browser.h) and runs it until the user closes its window.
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

#if defined(_WIN32)
#define SHOWCASE_EXPORT __declspec(dllexport)
#else
#define SHOWCASE_EXPORT __attribute__((visibility("default")))
#endif

namespace {

const char *obtainServices(GlobalFunc global, Services &s) {
    s.panels = static_cast<LWPanelFuncs *>(global("LWPanelServices", GFUSE_TRANSIENT));
    s.rasters = static_cast<LWRasterFuncs *>(global("RasterServices", GFUSE_TRANSIENT));
    if (!s.panels || !s.rasters) return "the host offers no panel or raster services";
    s.controls = static_cast<const VeskPanelControls *>(global(VESK_PANEL_CONTROLS, GFUSE_TRANSIENT));
    s.tools = static_cast<const VeskPanelTools *>(global(VESK_PANEL_TOOLS, GFUSE_TRANSIENT));
    s.progress = static_cast<const VeskPanelProgress *>(global(VESK_PANEL_PROGRESS, GFUSE_TRANSIENT));
    s.panelDraw = static_cast<const VeskPanelDraw *>(global(VESK_PANEL_DRAW, GFUSE_TRANSIENT));
    s.rasterDraw = static_cast<const VeskRasterDraw *>(global(VESK_RASTER_DRAW, GFUSE_TRANSIENT));
    if (!s.controls || !s.tools || !s.progress || !s.panelDraw || !s.rasterDraw)
        return "the Vesk Panels module is not loaded (a Vesk_ service is missing)";
    return nullptr;
}

int fail(GenericLocal *local, const char *why) {
    local->failure = why;
    return AFUNC_GENERIC_FAILED;
}

int activateSceneBrowser(int version, GlobalFunc global, void *local, void *) {
    if (version != 1) return AFUNC_BADVERSION;
    auto *record = static_cast<GenericLocal *>(local);
    Services services{};
    if (const char *why = obtainServices(global, services)) return fail(record, why);

    Browser *browser = new (std::nothrow) Browser;
    if (!browser) return fail(record, "out of memory");
    if (const char *why = browser->build(global, services)) {
        delete browser;
        return fail(record, why);
    }
    // Non-blocking: open returns with the window up; each handle() delivers what the
    // user did since the last one, and answers -1 once the window has been closed.
    services.panels->open(browser->panel(), PANF_NOBUTT_NONBLOCKING);
    while (services.panels->handle(browser->panel(), 0) != -1) {
    }
    browser->destroy();
    delete browser;
    return AFUNC_OK;
}

void *startup() { return reinterpret_cast<void *>(1); }  // nothing to set up; any nonzero value
void shutdown(void *) {}

const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, "VeskShowcase_SceneBrowser", activateSceneBrowser, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
SHOWCASE_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
