/*
 * Declares the descriptor the host reads, with the startup, shutdown and activation functions and
 * the server records it leads to.
 */
#pragma once

#include <cstdint>

#include "host/module_record.h"

namespace vesk {

void *moduleStartup();          // answers the server data 4; sets nothing up
void moduleShutdown(void *);    // frees nothing

// Each activation writes its table's address into local only when version equals kGlobalVersion;
// otherwise local stays untouched.
int activatePanelTools(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelControls(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelProgress(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelDraw(int version, GlobalFunc global, void *local, void *serverData);
int activateRasterDraw(int version, GlobalFunc global, void *local, void *serverData);

extern const ServerRecord kServerRecords[6];

}  // namespace vesk

extern "C" VESK_PLUGIN_EXPORT ModuleDescriptor _mod_descrip;
