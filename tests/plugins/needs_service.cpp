// A client that does not use the module and needs a service the host lacks: its command
// refuses to run (bad global) unless some plug-in file answers TEST_STUB_SERVICE, and
// otherwise tells what the stand-in answered.
#include <cstdio>

#include "host/generic_server.h"
#include "host/panel_services.h"
#include "tests/plugins/test_client.h"

namespace {

void *startup() {
    static int data;
    return &data;
}
void shutdown(void *) {}

int activateCommand(int version, GlobalFunc global, void *, void *) {
    if (version != kLayoutGenericVersion) return AFUNC_BADVERSION;
    auto *messages = static_cast<LWMessageFuncs *>(global(kMessageServiceName, GFUSE_TRANSIENT));
    auto *stub = static_cast<const int *>(global(TEST_STUB_SERVICE, GFUSE_TRANSIENT));
    global("LW Item Info 5", GFUSE_TRANSIENT);
    if (!stub) return AFUNC_BADGLOBAL;
    char line[64];
    std::snprintf(line, sizeof line, "the stand-in answered %d", *stub);
    if (messages) messages->info(line, nullptr);
    return AFUNC_OK;
}

const ServerRecord servers[] = {
    {"LayoutGeneric", "VeskTest_NeedsService", activateCommand, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
