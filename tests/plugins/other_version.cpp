// A module descriptor of this host's sysSync but another sysVersion, which the host
// refuses before running any of its code: its start-up function stops the program.
#include <cstdlib>

#include "host/module_record.h"

#if defined(_WIN32)
#define TEST_EXPORT __declspec(dllexport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#endif

namespace {
void *startup() { std::abort(); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
TEST_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion + 1, kModuleSysMachine, startup, nullptr, servers,
};
}
