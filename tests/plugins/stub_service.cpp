// A user's stand-in for a service the host lacks: a "Global" server of its own file.
#include "host/module_record.h"
#include "tests/plugins/test_client.h"

namespace {

int stubTable[1] = {TEST_STUB_ANSWER};

void *startup() { return stubTable; }
void shutdown(void *) {}

int activateStub(int version, GlobalFunc, void *local, void *) {
    if (version != 1) return AFUNC_BADVERSION;
    static_cast<GlobalService *>(local)->data = stubTable;
    return AFUNC_OK;
}

const ServerRecord servers[] = {
    {"Global", TEST_STUB_SERVICE, activateStub, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
