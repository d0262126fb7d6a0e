// A client plug-in that imports a library which is not where the platform looks for it
// (missing_library.cpp, built into a folder on no search path): it cannot load.
#include "host/module_record.h"

#if defined(_WIN32)
#define TEST_IMPORT __declspec(dllimport)
#else
#define TEST_IMPORT
#endif

extern "C" TEST_IMPORT int vesk_test_missing_function(void);

namespace {
void *startup() { return reinterpret_cast<void *>(static_cast<std::intptr_t>(vesk_test_missing_function())); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, nullptr, servers,
};
}
