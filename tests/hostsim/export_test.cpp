// Plug-in files export _mod_descrip and nothing else of ours, and test programs nothing:
// read from the ELF dynamic symbol table on Linux, from the PE export table on Windows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Symbol {
    std::string name;
    bool object;  // a data object (ELF), not a function
};

template <typename T>
T read(const Bytes &b, size_t at, bool &ok) {
    T v{};
    if (at > b.size() || b.size() - at < sizeof(T)) {
        ok = false;
        return v;
    }
    std::memcpy(&v, b.data() + at, sizeof(T));  // both formats are little-endian here
    return v;
}

std::string cString(const Bytes &b, size_t at) {
    std::string s;
    while (at < b.size() && b[at]) s += static_cast<char>(b[at++]);
    return s;
}

// Defined symbols of .dynsym (ELF64).
std::vector<Symbol> elfDynamicSymbols(const Bytes &b, bool &ok) {
    std::vector<Symbol> out;
    if (b.size() < 64 || b[4] != 2) {
        ok = false;
        return out;
    }
    auto shoff = read<std::uint64_t>(b, 0x28, ok);
    auto shentsize = read<std::uint16_t>(b, 0x3A, ok);
    auto shnum = read<std::uint16_t>(b, 0x3C, ok);
    for (unsigned i = 0; ok && i < shnum; ++i) {
        size_t sh = shoff + static_cast<size_t>(i) * shentsize;
        if (read<std::uint32_t>(b, sh + 4, ok) != 11) continue;  // SHT_DYNSYM
        auto offset = read<std::uint64_t>(b, sh + 0x18, ok);
        auto size = read<std::uint64_t>(b, sh + 0x20, ok);
        auto link = read<std::uint32_t>(b, sh + 0x28, ok);
        auto strOffset = read<std::uint64_t>(b, shoff + static_cast<size_t>(link) * shentsize + 0x18, ok);
        for (size_t s = offset + 24; ok && s + 24 <= offset + size; s += 24) {
            auto name = read<std::uint32_t>(b, s, ok);
            auto info = read<std::uint8_t>(b, s + 4, ok);
            auto shndx = read<std::uint16_t>(b, s + 6, ok);
            if (shndx != 0) out.push_back({cString(b, strOffset + name), (info & 0xF) == 1});
        }
    }
    return out;
}

// Names of the PE export table, of an image for this build's machine: 32-bit x86 (PE32)
// or x86-64 (PE32+, whose wider optional header moves the data directories on by 16).
std::vector<Symbol> peExports(const Bytes &b, bool &ok, unsigned &functionCount) {
    std::vector<Symbol> out;
    auto pe = read<std::uint32_t>(b, 0x3C, ok);
    if (!ok || read<std::uint32_t>(b, pe, ok) != 0x4550) {  // "PE\0\0"
        ok = false;
        return out;
    }
    const bool wide = sizeof(void *) == 8;
    EXPECT_EQ(read<std::uint16_t>(b, pe + 4, ok), wide ? 0x8664 : 0x14C) << "not an image for this machine";
    auto sections = read<std::uint16_t>(b, pe + 6, ok);
    auto optSize = read<std::uint16_t>(b, pe + 20, ok);
    size_t opt = pe + 24;
    EXPECT_EQ(read<std::uint16_t>(b, opt, ok), wide ? 0x20B : 0x10B) << "not a PE32" << (wide ? "+" : "") << " image";
    auto exportRva = read<std::uint32_t>(b, opt + (wide ? 112 : 96), ok);
    auto toFile = [&](std::uint32_t rva) -> size_t {
        for (unsigned i = 0; i < sections; ++i) {
            size_t s = opt + optSize + static_cast<size_t>(i) * 40;
            auto vsize = read<std::uint32_t>(b, s + 8, ok), va = read<std::uint32_t>(b, s + 12, ok);
            auto rawSize = read<std::uint32_t>(b, s + 16, ok), raw = read<std::uint32_t>(b, s + 20, ok);
            if (rva >= va && rva < va + std::max(vsize, rawSize)) return raw + (rva - va);
        }
        ok = false;
        return 0;
    };
    if (!ok || exportRva == 0) return out;
    size_t dir = toFile(exportRva);
    functionCount = read<std::uint32_t>(b, dir + 20, ok);
    auto names = read<std::uint32_t>(b, dir + 24, ok);
    size_t nameTable = toFile(read<std::uint32_t>(b, dir + 32, ok));
    for (unsigned i = 0; ok && i < names; ++i)
        out.push_back({cString(b, toFile(read<std::uint32_t>(b, nameTable + 4 * i, ok))), true});
    return out;
}

bool sanitizerGenerated(const std::string &name) {
    return name.rfind("__odr_asan", 0) == 0 || name.rfind("__asan", 0) == 0;
}

// The names a file exports (sanitizer-made ones left out), or a failure.
testing::AssertionResult exportedNames(const char *file, std::vector<std::string> &names) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return testing::AssertionFailure() << "cannot open " << file;
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool ok = true;
    if (b.size() > 4 && b[0] == 0x7F && b[1] == 'E' && b[2] == 'L' && b[3] == 'F') {
        for (const Symbol &s : elfDynamicSymbols(b, ok)) {
            if (sanitizerGenerated(s.name)) continue;
            names.push_back(s.name);
            if (s.name == "_mod_descrip" && !s.object)
                return testing::AssertionFailure() << "_mod_descrip is not a data object in " << file;
        }
    } else if (b.size() > 2 && b[0] == 'M' && b[1] == 'Z') {
        unsigned functions = 0;
        for (const Symbol &s : peExports(b, ok, functions)) names.push_back(s.name);
        if (functions != names.size()) return testing::AssertionFailure() << "exports without a name in " << file;
    } else {
        return testing::AssertionFailure() << file << " is neither an ELF nor a PE file";
    }
    if (!ok) return testing::AssertionFailure() << "malformed file " << file;
    return testing::AssertionSuccess();
}

// The module and client plug-ins built with vesk_plugin_file: a plug-in's own functions
// and the module's header-only code it uses stay hidden.
TEST(PluginExports, OnlyTheModuleDescriptor) {
    for (const char *file : {VESK_MODULE_FILE, VESK_SHOWCASE_FILE, VESK_SETTINGS_FILE}) {
        SCOPED_TRACE(file);
        std::vector<std::string> names;
        ASSERT_TRUE(exportedNames(file, names));
        EXPECT_EQ(names, std::vector<std::string>{"_mod_descrip"});
    }
}

#if defined(_WIN32)
// A program that links a plug-in's code (this one links the module's, descriptor and all)
// exports nothing, so its link writes no import library.
TEST(PluginExports, NothingFromATestProgram) {
    std::vector<std::string> names;
    ASSERT_TRUE(exportedNames(VESK_TEST_PROGRAM, names));
    EXPECT_EQ(names, std::vector<std::string>{});
}
#endif

}  // namespace
