// What the loader checks in a plug-in file's bytes before the platform's loader maps it:
// that the file is a shared library of this machine whose headers, and every part that
// the loader maps, lie within the file (a file cut short passes the platform's own
// checks on Linux and then faults inside dlopen); for ELF, that the load segments are in
// order without overlap and that every address the dynamic section gives (string and
// symbol tables, hashes, relocations and what they write, versions, init and fini) lies
// in them; for PE, that the export directory and the import table lie in the sections.
// Both formats are checked on every platform, so that either can be tested and fuzzed
// anywhere; the loader checks its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

struct FileMachine {
    std::uint16_t machine;  // e_machine (ELF) or Machine (PE)
    bool wide;              // 64-bit
};

FileMachine elfMachineOfThisBuild();
FileMachine peMachineOfThisBuild();

// An ELF shared object; on failure why says what is wrong, without the file's name.
bool checkElfFile(const std::uint8_t *bytes, std::size_t size, FileMachine machine, std::string &why);

// A PE image; answers the names of the DLLs it imports, in the file's order.
bool checkPeFile(const std::uint8_t *bytes, std::size_t size, FileMachine machine,
                 std::vector<std::string> &imports, std::string &why);

}  // namespace hostsim
