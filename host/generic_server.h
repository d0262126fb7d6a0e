// Servers of the host's "LayoutGeneric" class: commands that a user starts from the
// host's menus. The host activates the server with version 2, its global function, the
// local record below and the server data; the server does its whole job inside that
// call (builds its windows, runs them, takes them down) and answers AFUNC_*.
#pragma once

#include <cstddef>

#include "host/module_record.h"

#define LAYOUT_GENERIC_CLASS "LayoutGeneric"

inline constexpr int kLayoutGenericVersion = 2;

// The host's local record of a "LayoutGeneric" activation: scene and command services
// the server may call. A command code from lookup is what execute takes.
struct LWLayoutGeneric {
    int (*saveScene)(const char *file);                                             // +0
    int (*loadScene)(const char *file, const char *name);                           // +4
    void *data;                                                                     // +8
    int (*lookup)(void *data, const char *commandName);                             // +12
    int (*execute)(void *data, int command, int argc, const void *argv, void *result);  // +16
    int (*evaluate)(void *data, const char *command);                               // +20
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(LWLayoutGeneric, data) == 8);
static_assert(offsetof(LWLayoutGeneric, lookup) == 12);
static_assert(offsetof(LWLayoutGeneric, execute) == 16);
static_assert(offsetof(LWLayoutGeneric, evaluate) == 20);
static_assert(sizeof(LWLayoutGeneric) == 24);
#elif defined(_WIN64)
static_assert(offsetof(LWLayoutGeneric, data) == 16);
static_assert(offsetof(LWLayoutGeneric, lookup) == 24);
static_assert(offsetof(LWLayoutGeneric, execute) == 32);
static_assert(offsetof(LWLayoutGeneric, evaluate) == 40);
static_assert(sizeof(LWLayoutGeneric) == 48);
#endif
