// A client plug-in with a "Global" server and a server of another class.
#include "host/module_record.h"
#include "tests/plugins/test_client.h"

namespace {

// Startup returns this record's address and the global hands it out as data, so whoever loads the
// plug-in shares it with these functions. As a static it starts zeroed, which leaves onShutdown
// null until a test sets it.
TestClientState state;

void *startup() {
    state.serverData = &state;
    return state.serverData;
}

void shutdown(void *serverData) {
    if (state.onShutdown) state.onShutdown(serverData);
}

int activateGlobal(int version, GlobalFunc, void *local, void *serverData) {
    state.lastVersion = version;
    state.lastServerData = serverData;
    // The command's activation leaves its local argument alone and counts its runs instead.
    static_cast<GlobalService *>(local)->data = &state;
    return AFUNC_OK;
}

int activateCommand(int version, GlobalFunc, void *, void *serverData) {
    state.lastVersion = version;
    state.lastServerData = serverData;
    ++state.commandActivations;
    return AFUNC_OK;
}

// The all-null last entry ends the list.
const ServerRecord servers[] = {
    {TEST_CLIENT_COMMAND_CLASS, TEST_CLIENT_COMMAND, activateCommand, nullptr},
    {"Global", TEST_CLIENT_GLOBAL, activateGlobal, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
