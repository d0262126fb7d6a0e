// What the host sees of the module: the exported descriptor, five "Global" server
// records and their activation functions.
#include "module/descriptor.h"

#include "module/tables.h"

namespace vesk {
namespace {

// Activation only copies a constant address; it reads neither the requested name,
// the global function nor the server data (matching names is the host's work).
int handOut(const void *table, int version, void *local) {
    if (version != kGlobalVersion) return AFUNC_BADVERSION;
    static_cast<GlobalService *>(local)->data = const_cast<void *>(table);
    return AFUNC_OK;
}

}  // namespace

void *moduleStartup() { return reinterpret_cast<void *>(static_cast<std::uintptr_t>(4)); }

void moduleShutdown(void *) {}

int activatePanelTools(int version, GlobalFunc, void *local, void *) {
    return handOut(&kPanelTools, version, local);
}
int activatePanelControls(int version, GlobalFunc, void *local, void *) {
    return handOut(&kPanelControls, version, local);
}
int activatePanelProgress(int version, GlobalFunc, void *local, void *) {
    return handOut(&kPanelProgress, version, local);
}
int activatePanelDraw(int version, GlobalFunc, void *local, void *) {
    return handOut(&kPanelDraw, version, local);
}
int activateRasterDraw(int version, GlobalFunc, void *local, void *) {
    return handOut(&kRasterDraw, version, local);
}

const ServerRecord kServerRecords[6] = {
    {GLOBAL_CLASS, VESK_PANEL_TOOLS, activatePanelTools, nullptr},
    {GLOBAL_CLASS, VESK_PANEL_CONTROLS, activatePanelControls, nullptr},
    {GLOBAL_CLASS, VESK_PANEL_PROGRESS, activatePanelProgress, nullptr},
    {GLOBAL_CLASS, VESK_PANEL_DRAW, activatePanelDraw, nullptr},
    {GLOBAL_CLASS, VESK_RASTER_DRAW, activateRasterDraw, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace vesk

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine,
    vesk::moduleStartup, vesk::moduleShutdown, vesk::kServerRecords,
};
}
