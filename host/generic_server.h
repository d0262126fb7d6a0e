// Servers of the host's "LayoutGeneric" class: commands that a user starts from the
// host's menus. The host activates the server (version 1, its global function, the local
// record below, the server data) and the server does its whole job inside that call:
// it builds its windows, runs their event loop and tears them down before it returns.
#pragma once

#include "host/module_record.h"

#define LAYOUT_GENERIC_CLASS "LayoutGeneric"

// The local record of a "LayoutGeneric" activation. The host clears it before the call.
struct GenericLocal {
    // Set by a server that could not do its job: a text saying why, in static storage.
    const char *failure;
};

enum GenericResult : int {
    AFUNC_GENERIC_FAILED = 2,  // the server could not run; failure says why
};
