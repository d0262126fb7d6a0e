// A client plug-in that imports a library which is not where the platform looks for it
// (missing_library.cpp, built into a folder on no search path): it cannot load.
#include "host/module_record.h"

#if defined(_WIN32)
#define TEST_EXPORT __declspec(dllexport)
#define TEST_IMPORT __declspec(dllimport)
#else
#define TEST_EXPORT __attribute__((visibility("default")))
#define TEST_IMPORT
#endif

extern "C" TEST_IMPORT int vesk_test_missing_function(void);

namespace {
void *startup() { return reinterpret_cast<void *>(static_cast<std::intptr_t>(vesk_test_missing_function())); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
TEST_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, nullptr, servers,
};
}
