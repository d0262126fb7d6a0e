// A module descriptor of another host: its sysSync is not the host's. The host must
// refuse it before running any of its code, so its start-up function stops the program.
#include <cstdlib>

#include "host/module_record.h"

namespace {
void *startup() { std::abort(); }
void shutdown(void *) { std::abort(); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    0x12345678, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
