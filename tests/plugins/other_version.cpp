// A module descriptor of this host's sysSync but another sysVersion, which the host
// refuses before running any of its code: its start-up function stops the program.
#include <cstdlib>

#include "host/module_record.h"

namespace {
void *startup() { std::abort(); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion + 1, kModuleSysMachine, startup, nullptr, servers,
};
}
