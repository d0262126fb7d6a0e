/*
 * Checks from a file's bytes alone whether it is a shared object or DLL for a given machine, and
 * whether the parts its headers point to lie inside it. Both checks work outwards from the fixed
 * header and establish that a range is in the file before reading from it, so the order of the
 * tests matters. The first test that does not hold puts its reason in why and ends the check. The
 * PE check also collects the names of imported DLLs, using the section list to turn image
 * addresses into file offsets.
 */
#include "hostsim/plugin_file.h"

#include <cstring>

namespace hostsim {
namespace {

// Little-endian fields at byte offsets; every read is bounds-checked by its caller
// through Bytes::has, so that any file, however damaged, is read safely.
struct Bytes {
    const std::uint8_t *data;
    std::size_t size;

    // Written with a subtraction because at + length could wrap around for huge values from a
    // file. With a size of 100, a range at 90 may be 10 long but not 11, and an empty range at 100
    // is accepted.
    bool has(std::uint64_t at, std::uint64_t length) const { return at <= size && length <= size - at; }
    std::uint64_t read(std::uint64_t at, int width) const {
        std::uint64_t v = 0;
        // Goes from the last byte down to the first, so the bytes 34 12 give 0x1234.
        for (int i = width - 1; i >= 0; --i) v = v << 8 | data[at + i];
        return v;
    }
    std::uint32_t u16(std::uint64_t at) const { return static_cast<std::uint32_t>(read(at, 2)); }
    std::uint32_t u32(std::uint64_t at) const { return static_cast<std::uint32_t>(read(at, 4)); }
};

std::string number(std::uint64_t v) { return std::to_string(v); }

bool fail(std::string &why, std::string text) {
    why = std::move(text);
    return false;
}

// ---- ELF ---------------------------------------------------------------------------------

constexpr std::uint32_t kElfDyn = 3;  // a shared object
constexpr std::uint32_t kPtLoad = 1, kPtDynamic = 2;

// Where the header's fields are in the two classes.
struct ElfLayout {
    int word;  // 4 or 8
    std::uint64_t headerSize, phoff, shoff, phentsize, phnum, shentsize, shnum;
    // The size of one program header, then offsets counted from the start of that header, not of
    // the file.
    std::uint64_t phSize, pOffset, pFilesz;
};
constexpr ElfLayout kElf32 = {4, 52, 28, 32, 42, 44, 46, 48, 32, 4, 16};
constexpr ElfLayout kElf64 = {8, 64, 32, 40, 54, 56, 58, 60, 56, 8, 32};

}  // namespace

FileMachine elfMachineOfThisBuild() {
#if defined(__x86_64__) || defined(_M_X64)
    return {62, true};
#elif defined(__i386__) || defined(_M_IX86)
    return {3, false};
#elif defined(__aarch64__)
    return {183, true};
#else
#error "the ELF machine number of this build is not known"
#endif
}

FileMachine peMachineOfThisBuild() { return {static_cast<std::uint16_t>(sizeof(void *) == 8 ? 0x8664 : 0x14C), sizeof(void *) == 8}; }

bool checkElfFile(const std::uint8_t *data, std::size_t size, FileMachine machine, std::string &why) {
    Bytes f{data, size};
    // The first 16 bytes are the same in both ELF classes, so they are tested before a layout is
    // chosen. Byte 4 is the class (1 for 32-bit, 2 for 64-bit) and byte 5 the byte order (1 for
    // little-endian).
    if (!f.has(0, 16) || std::memcmp(data, "\x7f" "ELF", 4) != 0) return fail(why, "not an ELF shared object");
    if (data[4] != (machine.wide ? 2 : 1) || data[5] != 1)
        return fail(why, std::string("built for another machine (not ") + (machine.wide ? "64" : "32") +
                             "-bit little-endian)");
    const ElfLayout &l = machine.wide ? kElf64 : kElf32;
    if (!f.has(0, l.headerSize)) return fail(why, "the file is cut short inside its ELF header");
    if (f.u16(16) != kElfDyn) return fail(why, "not an ELF shared object (type " + number(f.u16(16)) + ")");
    if (f.u16(18) != machine.machine)
        return fail(why, "built for another machine (ELF machine " + number(f.u16(18)) + ", expected " +
                             number(machine.machine) + ")");
    std::uint64_t phoff = f.read(l.phoff, l.word), shoff = f.read(l.shoff, l.word);
    std::uint64_t phnum = f.u16(l.phnum), shnum = f.u16(l.shnum);
    // The loop below steps by l.phSize, so the file's own entry size has to agree with it.
    if (phnum == 0 || f.u16(l.phentsize) != l.phSize) return fail(why, "its ELF program headers are damaged");
    // The product cannot overflow: both factors are small, at most 65535 * 56.
    if (!f.has(phoff, phnum * l.phSize))
        return fail(why, "the file is cut short: its program headers end past its " + number(size) + " bytes");
    // A file without section headers is accepted, since shnum may be 0.
    if (shnum != 0 && !f.has(shoff, shnum * f.u16(l.shentsize)))
        return fail(why, "the file is cut short: its section headers end past its " + number(size) + " bytes");
    bool loads = false;
    for (std::uint64_t i = 0; i < phnum; ++i) {
        std::uint64_t at = phoff + i * l.phSize;
        std::uint32_t type = f.u32(at);
        // Only loadable and dynamic segments have their file ranges checked; an odd range in
        // another kind does not turn the file down.
        if (type != kPtLoad && type != kPtDynamic) continue;
        // A dynamic segment alone does not count as loading something.
        loads |= type == kPtLoad;
        std::uint64_t offset = f.read(at + l.pOffset, l.word), length = f.read(at + l.pFilesz, l.word);
        if (!f.has(offset, length))
            return fail(why, "the file is cut short: its segment " + number(i) + " ends past its " + number(size) +
                                 " bytes");
    }
    if (!loads) return fail(why, "its ELF program headers load nothing");
    return true;
}

// ---- PE ----------------------------------------------------------------------------------

namespace {

constexpr std::uint64_t kSectionSize = 40, kImportSize = 20;
constexpr std::uint64_t kMaxImports = 4096;  // a longer table has lost its closing record

struct Section {
    std::uint64_t address, rawSize, rawOffset;  // where it is in the image, and in the file
};

// The file offset of an address of the image, with the bytes that follow it there.
bool fileOffset(const std::vector<Section> &sections, std::uint64_t rva, std::uint64_t &offset,
                std::uint64_t &left) {
    for (const Section &s : sections)
        if (rva >= s.address && rva - s.address < s.rawSize) {
            // For a section at address 0x1000 with 0x200 bytes stored at file offset 0x400, rva
            // 0x1010 gives offset 0x410 and left 0x1F0. An address past the stored bytes finds
            // nothing, even if the section is larger in memory.
            offset = s.rawOffset + (rva - s.address);
            left = s.rawSize - (rva - s.address);
            return true;
        }
    return false;
}

// Appends one DLL name for each import record until the closing record. It needs no Bytes::has of
// its own because checkPeFile has already checked that every section's stored bytes lie in the
// file, and fileOffset answers only within those. On failure, the names read so far stay in
// imports.
bool readImports(const Bytes &f, const std::vector<Section> &sections, std::uint64_t tableRva,
                 std::vector<std::string> &imports, std::string &why) {
    for (std::uint64_t i = 0;; ++i) {
        std::uint64_t at, left;
        // Each record's address is translated afresh, and the whole record must fit in the
        // section's remaining bytes.
        if (i == kMaxImports || !fileOffset(sections, tableRva + i * kImportSize, at, left) || left < kImportSize)
            return fail(why, "its import table is damaged");
        std::uint32_t nameRva = f.u32(at + 12);
        // Both the name and the address table field must be zero to end the list.
        if (nameRva == 0 && f.u32(at + 16) == 0) return true;  // the closing record
        std::uint64_t name, room;
        if (!fileOffset(sections, nameRva, name, room)) return fail(why, "its import table is damaged");
        // The search stops at the end of the section's stored bytes, so a name without a
        // terminator is reported as damage.
        const void *end = std::memchr(f.data + name, 0, room);
        if (!end) return fail(why, "its import table is damaged");
        imports.emplace_back(reinterpret_cast<const char *>(f.data + name),
                             static_cast<const std::uint8_t *>(end) - (f.data + name));
    }
}

}  // namespace

bool checkPeFile(const std::uint8_t *data, std::size_t size, FileMachine machine,
                 std::vector<std::string> &imports, std::string &why) {
    Bytes f{data, size};
    if (!f.has(0, 64) || data[0] != 'M' || data[1] != 'Z') return fail(why, "not a Windows DLL");
    std::uint64_t pe = f.u32(0x3C);
    // 24 bytes are the 4-byte signature and the 20-byte COFF header; the optional header starts
    // right after them.
    if (!f.has(pe, 24) || std::memcmp(data + pe, "PE\0\0", 4) != 0) return fail(why, "not a Windows DLL");
    if (f.u16(pe + 4) != machine.machine)
        return fail(why, "built for another machine (PE machine " + number(f.u16(pe + 4)) + ", expected " +
                             number(machine.machine) + ")");
    std::uint64_t sectionCount = f.u16(pe + 6), optionalSize = f.u16(pe + 20), optional = pe + 24;
    bool wide = machine.wide;
    std::uint64_t directories = optional + (wide ? 112 : 96), countAt = optional + (wide ? 108 : 92);
    // The optional header must reach at least to the directories, which also covers the directory
    // count in the four bytes just before them.
    if (!f.has(optional, optionalSize) || optionalSize < directories - optional ||
        f.u16(optional) != (wide ? 0x20Bu : 0x10Bu))
        return fail(why, "the file is cut short or damaged inside its PE headers");
    std::uint64_t table = optional + optionalSize;
    if (!f.has(table, sectionCount * kSectionSize))
        return fail(why, "the file is cut short: its section table ends past its " + number(size) + " bytes");
    std::vector<Section> sections;
    for (std::uint64_t i = 0; i < sectionCount; ++i) {
        std::uint64_t at = table + i * kSectionSize;
        Section s{f.u32(at + 12), f.u32(at + 16), f.u32(at + 20)};
        // A section with no stored bytes, such as one for zeroed data, has no file range to check.
        if (s.rawSize != 0 && !f.has(s.rawOffset, s.rawSize))
            return fail(why, "the file is cut short: its section " + number(i + 1) + " ends past its " +
                                 number(size) + " bytes");
        sections.push_back(s);
    }
    std::uint64_t importRva = 0;
    // Directory entries are 8 bytes each and imports are the second, hence a count above 1, 16
    // bytes of room and the offset of 8. Without that entry importRva stays 0, and the file passes
    // with nothing added to imports.
    if (f.u32(countAt) > 1 && directories + 16 <= optional + optionalSize)
        importRva = f.u32(directories + 8);
    return importRva == 0 || readImports(f, sections, importRva, imports, why);
}

}  // namespace hostsim
