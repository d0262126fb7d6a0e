// A shared library that is no plug-in module: it exports no _mod_descrip.
#include "host/module_record.h"

extern "C" VESK_PLUGIN_EXPORT int vesk_test_not_a_module(void) { return 1; }
