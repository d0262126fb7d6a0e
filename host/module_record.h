// Host records for loading a plug-in module and activating its servers.
#pragma once

#include <cstddef>
#include <cstdint>

// The host's global-service function: (service name, use) -> service table.
using GlobalFunc = void *(*)(const char *serviceName, int use);

enum GlobalUse : int {
    GFUSE_TRANSIENT = 0,  // taken without a later release
    GFUSE_ACQUIRE = 1,
    GFUSE_RELEASE = 2,
};

// (version, the host's global function, the local record, server data) -> AFUNC_*.
using ActivateFunc = int (*)(int version, GlobalFunc global, void *local, void *serverData);

enum ActivateResult : int {
    AFUNC_OK = 0,
    AFUNC_BADVERSION = 1,
    AFUNC_BADGLOBAL = 2,
    AFUNC_BADLOCAL = 3,
    AFUNC_BADAPP = 4,
};

// The version a "Global" server is activated with.
inline constexpr int kGlobalVersion = 1;

// The class of the servers whose activation hands out a service table (GlobalService).
#define GLOBAL_CLASS "Global"

struct ServerRecord {
    const char *className;
    const char *name;
    ActivateFunc activate;
    void *tagInfo;
};

// The three numbers are the host's unsigned long: 4 bytes on 32 and 64-bit Windows alike,
// so on 64-bit the pointers start at +16.
struct ModuleDescriptor {
    std::uint32_t sysSync;
    std::uint32_t sysVersion;
    std::uint32_t sysMachine;
    void *(*startup)(void);
    void (*shutdown)(void *serverData);
    const ServerRecord *serverDefs;
};

// What a plug-in file exports: the one name the host looks up, given C linkage.
//   extern "C" {
//   VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {...};
//   }
// Built by vesk_plugin_file, which defines VESK_PLUGIN_FILE; compiled into any other
// program (a test that links the plug-in's code) the definition is an ordinary one that
// nothing exports.
#if !defined(VESK_PLUGIN_FILE)
#define VESK_PLUGIN_EXPORT
#elif defined(_WIN32)
#define VESK_PLUGIN_EXPORT __declspec(dllexport)
#else
#define VESK_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

inline constexpr std::uint32_t kModuleSysSync = 0x04121994;
inline constexpr std::uint32_t kModuleSysVersion = 3;
inline constexpr std::uint32_t kModuleSysMachine = 0x300;

// Local record of a "Global" server activation: the requested name, then the answer.
struct GlobalService {
    const char *id;
    void *data;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(ModuleDescriptor, sysMachine) == 8);
static_assert(offsetof(ModuleDescriptor, startup) == 12);
static_assert(offsetof(ModuleDescriptor, shutdown) == 16);
static_assert(offsetof(ModuleDescriptor, serverDefs) == 20);
static_assert(sizeof(ModuleDescriptor) == 24);
static_assert(offsetof(ServerRecord, name) == 4 && offsetof(ServerRecord, activate) == 8 &&
              offsetof(ServerRecord, tagInfo) == 12);
static_assert(sizeof(ServerRecord) == 16);
static_assert(offsetof(GlobalService, data) == 4 && sizeof(GlobalService) == 8);
#elif defined(_WIN64)
static_assert(offsetof(ModuleDescriptor, sysMachine) == 8);
static_assert(offsetof(ModuleDescriptor, startup) == 16);
static_assert(offsetof(ModuleDescriptor, shutdown) == 24);
static_assert(offsetof(ModuleDescriptor, serverDefs) == 32);
static_assert(sizeof(ModuleDescriptor) == 40);
static_assert(offsetof(ServerRecord, name) == 8 && offsetof(ServerRecord, activate) == 16 &&
              offsetof(ServerRecord, tagInfo) == 24);
static_assert(sizeof(ServerRecord) == 32);
static_assert(offsetof(GlobalService, data) == 8 && sizeof(GlobalService) == 16);
#endif
