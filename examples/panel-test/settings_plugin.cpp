// The settings panel as a plug-in: one "LayoutGeneric" command, "VeskExample_Settings",
// that runs the dialog and, when the user continues, tells what was set, so that a
// session (settings.session) shows the panel at work and its log ends with the result.
#include <cstdio>

#include "settings_panel.h"
#include "host/generic_server.h"

namespace {

const char *kQualityNames[] = {"draft", "good", "best"};

int activateSettings(int version, GlobalFunc global, void *, void *) {
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    auto *messages = static_cast<LWMessageFuncs *>(global(kMessageServiceName, GFUSE_TRANSIENT));
    SettingsPanel s;
    if (!createSettings(s, global)) {
        if (messages) messages->error("The settings panel could not be built.", nullptr);
        return AFUNC_BADGLOBAL;
    }
    const bool continued = runSettings(s) == 1;
    char summary[160];
    const char *pass = "no pass";
    for (const Pass &p : s.pass)
        if (p.selected) pass = p.name;
    std::snprintf(summary, sizeof summary, "%s: %d samples, shadows %s, %s quality, %s, %d render%s", s.sceneName,
                  s.sampleCount, s.castShadows ? "on" : "off", kQualityNames[s.chosenQuality], pass, s.renders,
                  s.renders == 1 ? "" : "s");
    destroySettings(s);
    if (messages) messages->info("Render settings", continued ? summary : "Cancelled: nothing was set.");
    return AFUNC_OK;
}

void *startup() { return reinterpret_cast<void *>(1); }  // nothing to set up; any nonzero value
void shutdown(void *) {}

const ServerRecord kServers[] = {
    {LAYOUT_GENERIC_CLASS, "VeskExample_Settings", activateSettings, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, kServers,
};
}
