// What the loader checks of a loaded plug-in before it calls any of its functions: that
// its _mod_descrip is a whole descriptor of this host (sysSync, sysVersion, sysMachine)
// and that the server list, and every class and server name in it, lies within the
// file's mapped image and ends with its null record there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/module_record.h"

namespace hostsim {

// A readable part of a loaded file's image: [begin, end).
struct ImageSegment {
    std::uintptr_t begin, end;
};

// symbolSize is the size the file gives _mod_descrip, where the platform tells it.
// Answers the server records up to the null one; on failure why says what is wrong,
// without the file's name.
bool checkDescriptor(const std::vector<ImageSegment> &image, const void *descriptor,
                     std::optional<std::size_t> symbolSize, std::vector<const ServerRecord *> &servers,
                     std::string &why);

}  // namespace hostsim
