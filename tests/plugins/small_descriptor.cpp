// A _mod_descrip that holds the host's sysSync and nothing more: what follows it in the
// file is no descriptor, so the host must not read it as one.
#include "host/module_record.h"


extern "C" {
VESK_PLUGIN_EXPORT std::uint32_t _mod_descrip = kModuleSysSync;
}
