// A client command that opens its window and goes on asking for its events after the
// user closed it, as a client whose loop ignores handle()'s -1 would. It gives up after
// many calls so that a runner that does not stop it cannot hang its test.
#include "host/generic_server.h"
#include "host/panel_services.h"

namespace {

constexpr int kGiveUpAfter = 1000000;

int activateRunaway(int, GlobalFunc global, void *, void *) {
    auto *panels = static_cast<LWPanelFuncs *>(global("LWPanelServices", GFUSE_TRANSIENT));
    if (!panels) return AFUNC_BADGLOBAL;
    LWPanelID panel = panels->create("Runaway", panels);
    panels->open(panel, PANF_NOBUTT);
    for (int i = 0; i < kGiveUpAfter; ++i) panels->handle(panel, 0);
    panels->destroy(panel);
    return AFUNC_OK;
}

const ServerRecord servers[] = {
    {LAYOUT_GENERIC_CLASS, "VeskTest_Runaway", activateRunaway, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, nullptr, nullptr, servers,
};
}
