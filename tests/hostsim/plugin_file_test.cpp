// A plug-in file's headers, checked before the platform's loader maps it: the smallest
// ELF shared object and PE DLL that pass, spoilt one way per case. Both formats are
// checked on every platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "hostsim/plugin_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class T>
void put(Bytes &b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);  // little-endian, as both formats are
}

// A 64-bit x86 shared object: the header and one PT_LOAD segment over the whole file.
Bytes elf() {
    Bytes b(120);
    std::memcpy(b.data(), "\x7f" "ELF\x02\x01\x01", 7);
    put<std::uint16_t>(b, 16, 3);   // a shared object
    put<std::uint16_t>(b, 18, 62);  // x86-64
    put<std::uint64_t>(b, 32, 64);  // program headers
    put<std::uint16_t>(b, 54, 56);
    put<std::uint16_t>(b, 56, 1);
    put<std::uint32_t>(b, 64, 1);     // PT_LOAD
    put<std::uint64_t>(b, 64 + 32, 120);  // its bytes in the file
    return b;
}

// A 32-bit x86 DLL: one section holding the whole file at address 0x1000; its import
// table (one DLL, "k.dll") sits in the DOS header's unused bytes.
Bytes pe() {
    Bytes b(256);
    b[0] = 'M', b[1] = 'Z';
    put<std::uint32_t>(b, 4 + 12, 0x1000 + 48);  // the import's name
    put<std::uint32_t>(b, 4 + 16, 1);
    std::memcpy(b.data() + 48, "k.dll", 6);
    put<std::uint32_t>(b, 0x3C, 0x40);
    std::memcpy(b.data() + 0x40, "PE\0\0", 4);
    put<std::uint16_t>(b, 0x44, 0x14C);  // i386
    put<std::uint16_t>(b, 0x46, 1);      // one section
    put<std::uint16_t>(b, 0x54, 112);    // the optional header, with two directories
    put<std::uint16_t>(b, 0x58, 0x10B);
    put<std::uint32_t>(b, 0x58 + 92, 2);
    put<std::uint32_t>(b, 0x58 + 104, 0x1000 + 4);  // the import directory
    put<std::uint32_t>(b, 0xC8 + 8, 256);            // the section
    put<std::uint32_t>(b, 0xC8 + 12, 0x1000);
    put<std::uint32_t>(b, 0xC8 + 16, 256);
    return b;
}

struct Spoilt {
    const char *name;
    void (*spoil)(Bytes &);
    const char *why;  // empty: accepted
};

void cutTo(Bytes &b, size_t size) { b.resize(size); }

const Spoilt kElfCases[] = {
    {"whole", [](Bytes &) {}, ""},
    {"not ELF", [](Bytes &b) { b[1] = 'X'; }, "not an ELF shared object"},
    {"32-bit", [](Bytes &b) { b[4] = 1; }, "built for another machine (not 64-bit"},
    {"another machine", [](Bytes &b) { put<std::uint16_t>(b, 18, 3); }, "ELF machine 3, expected 62"},
    {"a program", [](Bytes &b) { put<std::uint16_t>(b, 16, 2); }, "not an ELF shared object (type 2)"},
    {"cut inside the header", [](Bytes &b) { cutTo(b, 40); }, "cut short inside its ELF header"},
    {"cut inside the program headers", [](Bytes &b) { cutTo(b, 100); }, "its program headers end past its 100"},
    {"segment past the end", [](Bytes &b) { put<std::uint64_t>(b, 64 + 32, 4096); },
     "its segment 0 ends past its 120 bytes"},
    {"section headers past the end",
     [](Bytes &b) {
         put<std::uint64_t>(b, 40, 100);
         put<std::uint16_t>(b, 58, 64);
         put<std::uint16_t>(b, 60, 2);
     },
     "its section headers end past"},
    {"nothing to load", [](Bytes &b) { put<std::uint32_t>(b, 64, 6); }, "load nothing"},
};

const Spoilt kPeCases[] = {
    {"whole", [](Bytes &) {}, ""},
    {"not PE", [](Bytes &b) { b[0x41] = 'X'; }, "not a Windows DLL"},
    {"another machine", [](Bytes &b) { put<std::uint16_t>(b, 0x44, 0x8664); }, "PE machine 34404, expected 332"},
    {"cut inside the section table", [](Bytes &b) { cutTo(b, 220); }, "its section table ends past its 220"},
    {"section past the end", [](Bytes &b) { put<std::uint32_t>(b, 0xC8 + 16, 512); },
     "its section 1 ends past its 256 bytes"},
    {"import name outside every section", [](Bytes &b) { put<std::uint32_t>(b, 4 + 12, 0x9000); },
     "its import table is damaged"},
    {"import name without its end",
     [](Bytes &b) {
         put<std::uint32_t>(b, 4 + 12, 0x1000 + 250);
         std::memset(b.data() + 250, 'k', 6);
     },
     "its import table is damaged"},
};

TEST(PluginFile, ElfHeadersAndSegmentsMustLieWithinTheFile) {
    for (const Spoilt &c : kElfCases) {
        SCOPED_TRACE(c.name);
        Bytes b = elf();
        c.spoil(b);
        std::string why;
        bool accepted = hostsim::checkElfFile(b.data(), b.size(), {62, true}, why);
        EXPECT_EQ(accepted, !*c.why) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(PluginFile, PeHeadersSectionsAndImportsMustLieWithinTheFile) {
    for (const Spoilt &c : kPeCases) {
        SCOPED_TRACE(c.name);
        Bytes b = pe();
        c.spoil(b);
        std::string why;
        std::vector<std::string> imports;
        bool accepted = hostsim::checkPeFile(b.data(), b.size(), {0x14C, false}, imports, why);
        EXPECT_EQ(accepted, !*c.why) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        if (accepted) {
            EXPECT_EQ(imports, std::vector<std::string>{"k.dll"});
        }
    }
}

}  // namespace
