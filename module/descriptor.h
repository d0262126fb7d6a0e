#pragma once

#include <cstdint>

#include "host/module_record.h"

#if defined(_WIN32)
#define VESK_EXPORT __declspec(dllexport)
#else
#define VESK_EXPORT __attribute__((visibility("default")))
#endif

namespace vesk {

void *moduleStartup();          // answers the server data 4; sets nothing up
void moduleShutdown(void *);    // frees nothing

int activatePanelTools(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelControls(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelProgress(int version, GlobalFunc global, void *local, void *serverData);
int activatePanelDraw(int version, GlobalFunc global, void *local, void *serverData);
int activateRasterDraw(int version, GlobalFunc global, void *local, void *serverData);

extern const ServerRecord kServerRecords[6];

}  // namespace vesk

extern "C" VESK_EXPORT ModuleDescriptor _mod_descrip;
