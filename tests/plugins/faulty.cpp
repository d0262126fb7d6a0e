// A client plug-in that faults where VESK_TEST_FAULT says, built once for each: in its
// startup, in its command's activation, in its panel's key callback (a crash), or there
// in a loop that never calls the host, or waits there for the user in a loop of its own on
// handle() or in a blocking open of a second panel that no step reaches; or in its
// shutdown, once the session is played (a crash, or a loop). The session runner must end
// the run with a report and leave nothing written.
#include <cstdint>

#include "host/generic_server.h"
#include "host/module_record.h"
#include "host/panel_services.h"

#define FAULT_IN_STARTUP 1
#define FAULT_IN_ACTIVATION 2
#define FAULT_IN_KEY 3
#define LOOP_IN_KEY 4
#define HANDLE_LOOP_IN_KEY 5
#define BLOCKING_OPEN_IN_KEY 6
#define FAULT_IN_SHUTDOWN 7
#define LOOP_IN_SHUTDOWN 8

namespace {

// A store to an address no process maps, which neither the compiler nor the sanitizers
// see coming: it reaches the fault.
volatile std::uintptr_t nowhere = 16;
void crash() { *reinterpret_cast<volatile int *>(nowhere) = 1; }

volatile bool forever = true;
LWPanelFuncs *panels = nullptr;

int onKey(LWPanelID panel, void *, int) {
    if (VESK_TEST_FAULT == LOOP_IN_KEY)
        while (forever) {
        }
    if (VESK_TEST_FAULT == HANDLE_LOOP_IN_KEY) {
        while (panels->handle(panel, 0) != -1) {
        }
        return 1;
    }
    if (VESK_TEST_FAULT == BLOCKING_OPEN_IN_KEY) {
        LWPanelID inner = panels->create("Inner", panels);
        panels->open(inner, PANF_BLOCKING);
        panels->destroy(inner);
        return 1;
    }
    if (VESK_TEST_FAULT == FAULT_IN_KEY) crash();
    return 1;
}

void *startup() {
    if (VESK_TEST_FAULT == FAULT_IN_STARTUP) crash();
    return nullptr;
}

void shutdown(void *) {
    if (VESK_TEST_FAULT == LOOP_IN_SHUTDOWN)
        while (forever) {
        }
    if (VESK_TEST_FAULT == FAULT_IN_SHUTDOWN) crash();
}

int activateFaulty(int, GlobalFunc global, void *, void *) {
    panels = static_cast<LWPanelFuncs *>(global("LWPanelServices", GFUSE_TRANSIENT));
    if (!panels) return AFUNC_BADGLOBAL;
    LWPanelID panel = panels->create("Faulty", panels);
    if (VESK_TEST_FAULT == FAULT_IN_ACTIVATION) crash();
    panels->set(panel, PAN_USERKEYS, reinterpret_cast<void *>(&onKey));
    panels->open(panel, PANF_NOBUTT | PANF_PASSALLKEYS);
    while (panels->handle(panel, 0) != -1) {
    }
    panels->destroy(panel);
    return AFUNC_OK;
}

const ServerRecord servers[] = {
    {LAYOUT_GENERIC_CLASS, "VeskTest_Faulty", activateFaulty, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" {
VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip = {
    kModuleSysSync, kModuleSysVersion, kModuleSysMachine, startup, shutdown, servers,
};
}
