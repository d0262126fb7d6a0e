// A client plug-in whose import is there but needs a library that is not (chain_library.cpp):
// it cannot load, and the library to name is the one at the end of the chain.
#include "host/module_record.h"

#if defined(_WIN32)
#define TEST_IMPORT __declspec(dllimport)
#else
#define TEST_IMPORT
#endif

extern "C" TEST_IMPORT int vesk_test_chain_function(void);

namespace {
void *startup() { return reinterpret_cast<void *>(static_cast<std::intptr_t>(vesk_test_chain_function())); }
const ServerRecord servers[] = {{nullptr, nullptr, nullptr, nullptr}};
}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, nullptr, servers,
};
}
