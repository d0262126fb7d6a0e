// LeakSanitizer's suppressions for the live host (sanitized builds only): the D-Bus library
// that SDL opens keeps a buffer it frees only in dbus_shutdown, which SDL 2 never calls.
extern "C" const char *__lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char *__lsan_default_options() { return "print_suppressions=0"; }
