#include "hostsim/loading/plugin_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace hostsim {
namespace {

// Little-endian fields at byte offsets; every read is bounds-checked by its caller
// through Bytes::has, so that any file, however damaged, is read safely.
struct Bytes {
    const std::uint8_t *data;
    std::size_t size;

    bool has(std::uint64_t at, std::uint64_t length) const { return at <= size && length <= size - at; }
    std::uint64_t read(std::uint64_t at, int width) const {
        std::uint64_t v = 0;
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
//
// The platform's loader maps the load segments and then trusts the dynamic section: it
// reads the string and symbol tables, the hashes, the relocations and the version records
// at the addresses given there, and calls the init functions, with no check of its own.
// So every address the dynamic section gives, with the extent read there, must lie in the
// file's bytes of a load segment (init and fini in an executable one), the segments must
// be in order without overlap, and each name must end within the string table.

constexpr std::uint32_t kElfDyn = 3;  // a shared object
constexpr std::uint32_t kPtLoad = 1, kPtDynamic = 2;
constexpr std::uint32_t kPfX = 1;

// Where the header's fields are in the two classes.
struct ElfLayout {
    int word;  // 4 or 8
    std::uint64_t headerSize, phoff, shoff, phentsize, phnum, shentsize, shnum;
    std::uint64_t phSize, pOffset, pVaddr, pFilesz, pMemsz, pFlags;
    std::uint64_t symSize, relSize, relaSize;
    int symShift;  // r_info >> symShift is the symbol's index
};
constexpr ElfLayout kElf32 = {4, 52, 28, 32, 42, 44, 46, 48, 32, 4, 8, 16, 20, 24, 16, 8, 12, 8};
constexpr ElfLayout kElf64 = {8, 64, 32, 40, 54, 56, 58, 60, 56, 8, 16, 32, 40, 4, 24, 16, 24, 32};

// The dynamic tags whose values the platform's loader reads.
enum : std::uint64_t {
    DtNull = 0, DtNeeded = 1, DtPltRelSz = 2, DtPltGot = 3, DtHash = 4, DtStrTab = 5, DtSymTab = 6,
    DtRela = 7, DtRelaSz = 8, DtStrSz = 10, DtSymEnt = 11, DtInit = 12, DtFini = 13, DtSoName = 14,
    DtRPath = 15, DtRel = 17, DtRelSz = 18, DtPltRel = 20, DtJmpRel = 23, DtInitArray = 25,
    DtFiniArray = 26, DtInitArraySz = 27, DtFiniArraySz = 28, DtRunPath = 29, DtPreinitArray = 32,
    DtPreinitArraySz = 33, DtRelrSz = 35, DtRelr = 36, DtGnuHash = 0x6ffffef5, DtVerSym = 0x6ffffff0,
    DtVerDef = 0x6ffffffc, DtVerDefNum = 0x6ffffffd, DtVerNeed = 0x6ffffffe, DtVerNeedNum = 0x6fffffff,
};
constexpr std::uint64_t kMaxDynamic = 4096;  // entries before DT_NULL: more is a lost end

struct LoadSegment {
    std::uint64_t vaddr, memsz, offset, filesz;
    bool exec;
};

class ElfImage {
public:
    ElfImage(const Bytes &f, const ElfLayout &l) : f_(f), l_(l) {}

    bool addSegment(const LoadSegment &s, std::string &why) {
        const std::uint64_t top = l_.word == 4 ? std::uint64_t{1} << 32 : 0;  // the end of the address space
        if (s.memsz < s.filesz || s.vaddr + s.memsz < s.vaddr || (top && s.vaddr + s.memsz > top))
            return fail(why, "a load segment of the file is damaged (its size in memory)");
        if (!loads_.empty() && s.vaddr < loads_.back().vaddr + loads_.back().memsz)
            return fail(why, "two load segments overlap or are out of order (at address " + hexText(s.vaddr) + ")");
        loads_.push_back(s);
        return true;
    }
    bool empty() const { return loads_.empty(); }

    // The file offset of [vaddr, vaddr + length), all of it file bytes of one load segment.
    bool at(std::uint64_t vaddr, std::uint64_t length, std::uint64_t &offset, bool exec = false) const {
        for (const LoadSegment &s : loads_)
            if (vaddr >= s.vaddr && vaddr - s.vaddr <= s.filesz && length <= s.filesz - (vaddr - s.vaddr)) {
                offset = s.offset + (vaddr - s.vaddr);
                return !exec || s.exec;
            }
        return false;
    }
    // [vaddr, vaddr + length) mapped by one load segment, its zero-filled end included.
    bool mapped(std::uint64_t vaddr, std::uint64_t length) const {
        for (const LoadSegment &s : loads_)
            if (vaddr >= s.vaddr && vaddr - s.vaddr <= s.memsz && length <= s.memsz - (vaddr - s.vaddr)) return true;
        return false;
    }
    std::uint64_t word(std::uint64_t offset) const { return f_.read(offset, l_.word); }

    static std::string hexText(std::uint64_t v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
        return buf;
    }

private:
    const Bytes &f_;
    const ElfLayout &l_;
    std::vector<LoadSegment> loads_;
};

// A count times a size, or a value no file has when it overflows.
std::uint64_t times(std::uint64_t count, std::uint64_t size) {
    return size && count > UINT64_MAX / size ? UINT64_MAX : count * size;
}

struct Dynamic {
    std::map<std::uint64_t, std::uint64_t> value;  // the last of each tag
    std::vector<std::uint64_t> names;              // string-table offsets: needed, soname, paths

    bool has(std::uint64_t tag) const { return value.count(tag) != 0; }
    std::uint64_t operator[](std::uint64_t tag) const {
        auto i = value.find(tag);
        return i == value.end() ? 0 : i->second;
    }
};

bool tableAt(const ElfImage &image, const Dynamic &d, std::uint64_t tag, std::uint64_t length, const char *what,
             std::uint64_t &offset, std::string &why) {
    if (image.at(d[tag], length, offset)) return true;
    return fail(why, std::string("its dynamic section's ") + what + " (at " + ElfImage::hexText(d[tag]) + ", " +
                         number(length) + " bytes) does not lie within the file's load segments");
}

bool checkDynamic(const Bytes &f, const ElfLayout &l, const ElfImage &image, std::uint64_t dynVaddr,
                  std::uint64_t dynSize, std::string &why) {
    // The loader reads the entries where the segment is mapped, not at its file offset.
    const std::uint64_t entry = 2 * static_cast<std::uint64_t>(l.word);
    std::uint64_t dyn;
    if (!image.at(dynVaddr, std::min<std::uint64_t>(dynSize, entry), dyn))
        return fail(why, "its dynamic section does not lie within the file's load segments");
    Dynamic d;
    for (std::uint64_t i = 0;; ++i) {
        std::uint64_t e;
        if (i == kMaxDynamic || i * entry >= dynSize || !image.at(dynVaddr + i * entry, entry, e))
            return fail(why, "its dynamic section has no end (no DT_NULL within the file's load segments)");
        std::uint64_t tag = image.word(e), value = image.word(e + l.word);
        if (tag == DtNull) break;
        if (tag == DtNeeded || tag == DtSoName || tag == DtRPath || tag == DtRunPath) d.names.push_back(value);
        d.value[tag] = value;
    }
    std::uint64_t at;
    // Names: the string table, and every name that the section gives ending within it.
    if (!d.has(DtStrTab) || !d.has(DtSymTab)) return fail(why, "its dynamic section has no string or symbol table");
    std::uint64_t strSize = d[DtStrSz], strtab;
    if (!tableAt(image, d, DtStrTab, strSize, "string table", strtab, why)) return false;
    auto nameEnds = [&](std::uint64_t name) {
        return name < strSize && std::memchr(f.data + strtab + name, 0, strSize - name);
    };
    for (std::uint64_t name : d.names)
        if (!nameEnds(name))
            return fail(why, "its dynamic section names a library or path outside its string table (offset " +
                                 number(name) + " of " + number(strSize) + ")");
    // Symbols: as many as the hash table's chain, each naming a string of the table.
    const std::uint64_t symSize = d.has(DtSymEnt) ? d[DtSymEnt] : l.symSize;
    if (symSize != l.symSize) return fail(why, "its dynamic section's symbol size is " + number(symSize));
    std::uint64_t symbols = 0;
    if (d.has(DtHash)) {
        if (!tableAt(image, d, DtHash, 8, "hash table", at, why)) return false;
        std::uint64_t buckets = f.u32(at), chain = f.u32(at + 4);
        if (!tableAt(image, d, DtHash, times(2 + buckets + chain, 4), "hash table", at, why)) return false;
        for (std::uint64_t b = 0; b < buckets + chain; ++b)
            if (f.u32(at + 8 + 4 * b) >= chain) return fail(why, "its hash table names a symbol past its chain");
        symbols = chain;
    }
    if (d.has(DtGnuHash)) {
        // Its chain has no length: it runs from the highest bucket to the entry marked last.
        if (!tableAt(image, d, DtGnuHash, 16, "GNU hash table", at, why)) return false;
        std::uint64_t buckets = f.u32(at), first = f.u32(at + 4), bloom = f.u32(at + 8);
        std::uint64_t head = 16 + times(bloom, l.word) + times(buckets, 4);
        if (!tableAt(image, d, DtGnuHash, head, "GNU hash table", at, why)) return false;
        std::uint64_t highest = 0;
        for (std::uint64_t b = 0; b < buckets; ++b) {
            std::uint64_t symbol = f.u32(at + head - 4 * (buckets - b));
            if (symbol != 0 && symbol < first) return fail(why, "its GNU hash table is damaged");
            highest = std::max(highest, symbol);
        }
        std::uint64_t count = std::max<std::uint64_t>(first, symbols);
        for (std::uint64_t i = highest; highest != 0; ++i) {
            std::uint64_t entry;
            if (!image.at(d[DtGnuHash] + head + 4 * (i - first), 4, entry))
                return fail(why, "its GNU hash table's chain has no end within the file's load segments");
            if (f.u32(entry) & 1) {
                count = std::max(count, i + 1);
                break;
            }
        }
        symbols = count;
    }
    std::uint64_t symtab;
    if (!tableAt(image, d, DtSymTab, times(symbols, symSize), "symbol table", symtab, why)) return false;
    for (std::uint64_t s = 0; s < symbols; ++s)
        if (f.u32(symtab + s * symSize) >= std::max<std::uint64_t>(strSize, 1))
            return fail(why, "its symbol " + number(s) + " has a name outside the string table");
    if (d.has(DtVerSym) && !tableAt(image, d, DtVerSym, times(symbols, 2), "symbol versions", at, why)) return false;
    // Relocations: each writes a word inside a load segment, for a symbol of the table.
    struct Relocations {
        std::uint64_t table, size, entrySize;
        const char *what;
    };
    const std::uint64_t pltEntry = d[DtPltRel] == DtRel ? l.relSize : l.relaSize;
    const Relocations relocations[] = {{DtRela, DtRelaSz, l.relaSize, "relocations"},
                                       {DtRel, DtRelSz, l.relSize, "relocations"},
                                       {DtJmpRel, DtPltRelSz, pltEntry, "PLT relocations"}};
    for (const Relocations &r : relocations) {
        if (!d.has(r.table)) continue;
        if (!tableAt(image, d, r.table, d[r.size], r.what, at, why)) return false;
        for (std::uint64_t n = 0; n + r.entrySize <= d[r.size]; n += r.entrySize) {
            std::uint64_t where = image.word(at + n), info = image.word(at + n + l.word);
            std::uint64_t symbol = info >> l.symShift;
            if ((info & ((std::uint64_t{1} << l.symShift) - 1)) == 0) continue;  // R_*_NONE: not applied
            if (!image.mapped(where, l.word))
                return fail(why, std::string("one of its ") + r.what + " writes outside the file's load segments (at " +
                                     ElfImage::hexText(where) + ")");
            if (symbol != 0 && symbol >= symbols)
                return fail(why, std::string("one of its ") + r.what + " names symbol " + number(symbol) +
                                     " of " + number(symbols));
        }
    }
    if (d.has(DtRelr)) {
        if (!tableAt(image, d, DtRelr, d[DtRelrSz], "relative relocations", at, why)) return false;
        for (std::uint64_t n = 0; n + l.word <= d[DtRelrSz]; n += l.word) {
            std::uint64_t where = image.word(at + n);
            if (!(where & 1) && !image.mapped(where, l.word))
                return fail(why, "one of its relative relocations writes outside the file's load segments (at " +
                                     ElfImage::hexText(where) + ")");
        }
    }
    // What runs at load: init and fini in executable code, their arrays within the file.
    for (auto [tag, what] : {std::pair{DtInit, "init function"}, {DtFini, "fini function"}})
        if (d.has(tag) && !image.at(d[tag], 1, at, true))
            return fail(why, std::string("its ") + what + " (at " + ElfImage::hexText(d[tag]) +
                                 ") does not lie within the file's executable code");
    for (auto [tag, size, what] : {std::tuple{DtInitArray, DtInitArraySz, "init functions"},
                                   {DtFiniArray, DtFiniArraySz, "fini functions"},
                                   {DtPreinitArray, DtPreinitArraySz, "preinit functions"}})
        if (d.has(tag) && !tableAt(image, d, tag, d[size], what, at, why)) return false;
    if (d.has(DtPltGot) && !tableAt(image, d, DtPltGot, 3 * static_cast<std::uint64_t>(l.word), "PLT table", at, why))
        return false;
    // Version records: chains of records, each name within the string table.
    auto chain = [&](std::uint64_t tag, std::uint64_t countTag, std::uint64_t size, std::uint64_t auxCountAt,
                     std::uint64_t nameAt, std::uint64_t auxAt, std::uint64_t nextAt, std::uint64_t auxSize,
                     std::uint64_t auxNameAt, std::uint64_t auxNextAt, const char *what) {
        std::uint64_t where = d[tag];
        for (std::uint64_t n = 0; n < d[countTag]; ++n) {
            if (n == kMaxDynamic || !image.at(where, size, at))
                return fail(why, std::string("its ") + what + " do not lie within the file's load segments");
            if (nameAt && !nameEnds(f.u32(at + nameAt)))
                return fail(why, std::string("one of its ") + what + " has a name outside the string table");
            std::uint64_t aux = where + f.u32(at + auxAt), record = at;
            for (std::uint64_t k = 0; k < f.u16(record + auxCountAt); ++k) {
                std::uint64_t a;
                if (!image.at(aux, auxSize, a) || !nameEnds(f.u32(a + auxNameAt)))
                    return fail(why, std::string("one of its ") + what + " has a name outside the string table");
                aux += f.u32(a + auxNextAt);
            }
            where += f.u32(record + nextAt);
        }
        return true;
    };
    if (d.has(DtVerNeed) && !chain(DtVerNeed, DtVerNeedNum, 16, 2, 4, 8, 12, 16, 8, 12, "needed versions"))
        return false;
    if (d.has(DtVerDef) && !chain(DtVerDef, DtVerDefNum, 20, 6, 0, 12, 16, 8, 0, 4, "version definitions"))
        return false;
    return true;
}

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
    if (phnum == 0 || f.u16(l.phentsize) != l.phSize) return fail(why, "its ELF program headers are damaged");
    if (!f.has(phoff, phnum * l.phSize))
        return fail(why, "the file is cut short: its program headers end past its " + number(size) + " bytes");
    if (shnum != 0 && !f.has(shoff, shnum * f.u16(l.shentsize)))
        return fail(why, "the file is cut short: its section headers end past its " + number(size) + " bytes");
    ElfImage image(f, l);
    std::uint64_t dynVaddr = 0, dynSize = 0;
    bool dynamic = false;
    for (std::uint64_t i = 0; i < phnum; ++i) {
        std::uint64_t at = phoff + i * l.phSize;
        std::uint32_t type = f.u32(at);
        if (type != kPtLoad && type != kPtDynamic) continue;
        std::uint64_t offset = f.read(at + l.pOffset, l.word), length = f.read(at + l.pFilesz, l.word);
        if (!f.has(offset, length))
            return fail(why, "the file is cut short: its segment " + number(i) + " ends past its " + number(size) +
                                 " bytes");
        std::uint64_t vaddr = f.read(at + l.pVaddr, l.word), memsz = f.read(at + l.pMemsz, l.word);
        if (type == kPtLoad) {
            if (!image.addSegment({vaddr, memsz, offset, length, (f.u32(at + l.pFlags) & kPfX) != 0}, why))
                return false;
        } else {
            dynamic = true;
            dynVaddr = vaddr;
            dynSize = length;
        }
    }
    if (image.empty()) return fail(why, "its ELF program headers load nothing");
    return !dynamic || checkDynamic(f, l, image, dynVaddr, dynSize, why);
}

// ---- PE ----------------------------------------------------------------------------------

namespace {

constexpr std::uint64_t kSectionSize = 40, kImportSize = 20, kExportSize = 40;
constexpr std::uint64_t kMaxImports = 4096;  // a longer table has lost its closing record

struct Section {
    std::uint64_t address, rawSize, rawOffset;  // where it is in the image, and in the file
    std::uint64_t virtualSize;                  // in the image (0: rawSize)
};

// The file offset of an address of the image, with the bytes that follow it there.
bool fileOffset(const std::vector<Section> &sections, std::uint64_t rva, std::uint64_t &offset,
                std::uint64_t &left) {
    for (const Section &s : sections)
        if (rva >= s.address && rva - s.address < s.rawSize) {
            offset = s.rawOffset + (rva - s.address);
            left = s.rawSize - (rva - s.address);
            return true;
        }
    return false;
}

// An imported library's lookup table (its functions by name or ordinal, up to a null
// entry) and its address table (as many entries, which the loader writes), both within
// one section, and every name of the lookup table there too.
bool importTablesInImage(const Bytes &f, const std::vector<Section> &sections, std::uint64_t lookupRva,
                         std::uint64_t addressRva, bool wide) {
    const std::uint64_t entry = wide ? 8 : 4, ordinalBit = wide ? 1ull << 63 : 1ull << 31;
    std::uint64_t at, left, count = 0;
    if (!fileOffset(sections, lookupRva, at, left)) return false;
    for (;; ++count) {
        if (left < (count + 1) * entry) return false;  // no null entry within the section
        std::uint64_t e = f.read(at + count * entry, wide ? 8 : 4);
        if (e == 0) break;
        std::uint64_t name, room;
        if (!(e & ordinalBit) && (!fileOffset(sections, (e & 0x7FFFFFFF) + 2, name, room) ||
                                  !std::memchr(f.data + name, 0, room)))
            return false;
    }
    std::uint64_t addresses;
    return fileOffset(sections, addressRva, addresses, left) && left / entry > count;
}

bool readImports(const Bytes &f, const std::vector<Section> &sections, std::uint64_t tableRva, bool wide,
                 std::vector<std::string> &imports, std::string &why) {
    for (std::uint64_t i = 0;; ++i) {
        std::uint64_t at, left;
        if (i == kMaxImports || !fileOffset(sections, tableRva + i * kImportSize, at, left) || left < kImportSize)
            return fail(why, "its import table is damaged");
        std::uint32_t nameRva = f.u32(at + 12), lookupRva = f.u32(at), addressRva = f.u32(at + 16);
        if (nameRva == 0 && addressRva == 0) return true;  // the closing record
        std::uint64_t name, room;
        if (!fileOffset(sections, nameRva, name, room)) return fail(why, "its import table is damaged");
        const void *end = std::memchr(f.data + name, 0, room);
        if (!end) return fail(why, "its import table is damaged");
        if (!importTablesInImage(f, sections, lookupRva != 0 ? lookupRva : addressRva, addressRva, wide))
            return fail(why, "its import table is damaged: the functions it imports from " +
                                 std::string(reinterpret_cast<const char *>(f.data + name)) +
                                 " do not lie within the file's sections");
        imports.emplace_back(reinterpret_cast<const char *>(f.data + name),
                             static_cast<const std::uint8_t *>(end) - (f.data + name));
    }
}

// A name at an address of the image that ends within its section.
bool nameInImage(const Bytes &f, const std::vector<Section> &sections, std::uint64_t rva) {
    std::uint64_t at, left;
    return fileOffset(sections, rva, at, left) && std::memchr(f.data + at, 0, left);
}

// A table of count entries of size bytes at an address of the image, within one section.
bool tableInImage(const std::vector<Section> &sections, std::uint64_t rva, std::uint64_t count,
                  std::uint64_t size, std::uint64_t &at) {
    std::uint64_t left;
    if (count == 0) return true;
    return fileOffset(sections, rva, at, left) && count <= left / size;
}

// The export directory that the platform's loader and GetProcAddress read: the directory,
// its three tables and every name inside the file's sections, ordinals within the
// functions, and each function's address inside the image.
bool checkExports(const Bytes &f, const std::vector<Section> &sections, std::uint64_t rva,
                  std::uint64_t imageSize, std::string &why) {
    std::uint64_t dir, left, functions = 0, names = 0, ordinals = 0;
    if (!fileOffset(sections, rva, dir, left) || left < kExportSize)
        return fail(why, "its export directory does not lie within the file's sections");
    std::uint64_t functionCount = f.u32(dir + 20), nameCount = f.u32(dir + 24);
    if (!nameInImage(f, sections, f.u32(dir + 12)) ||
        !tableInImage(sections, f.u32(dir + 28), functionCount, 4, functions) ||
        !tableInImage(sections, f.u32(dir + 32), nameCount, 4, names) ||
        !tableInImage(sections, f.u32(dir + 36), nameCount, 2, ordinals))
        return fail(why, "its export directory is damaged: its tables do not lie within the file's sections");
    for (std::uint64_t i = 0; i < functionCount; ++i)
        if (f.u32(functions + 4 * i) >= imageSize)
            return fail(why, "its export " + number(i) + " lies outside the image");
    for (std::uint64_t i = 0; i < nameCount; ++i)
        if (!nameInImage(f, sections, f.u32(names + 4 * i)) || f.u16(ordinals + 2 * i) >= functionCount)
            return fail(why, "its export directory is damaged: export name " + number(i) +
                                 " does not lie within the file or names no function");
    return true;
}

}  // namespace

bool checkPeFile(const std::uint8_t *data, std::size_t size, FileMachine machine,
                 std::vector<std::string> &imports, std::string &why) {
    Bytes f{data, size};
    if (!f.has(0, 64) || data[0] != 'M' || data[1] != 'Z') return fail(why, "not a Windows DLL");
    std::uint64_t pe = f.u32(0x3C);
    if (!f.has(pe, 24) || std::memcmp(data + pe, "PE\0\0", 4) != 0) return fail(why, "not a Windows DLL");
    if (f.u16(pe + 4) != machine.machine)
        return fail(why, "built for another machine (PE machine " + number(f.u16(pe + 4)) + ", expected " +
                             number(machine.machine) + ")");
    std::uint64_t sectionCount = f.u16(pe + 6), optionalSize = f.u16(pe + 20), optional = pe + 24;
    bool wide = machine.wide;
    std::uint64_t directories = optional + (wide ? 112 : 96), countAt = optional + (wide ? 108 : 92);
    if (!f.has(optional, optionalSize) || optionalSize < directories - optional ||
        f.u16(optional) != (wide ? 0x20Bu : 0x10Bu))
        return fail(why, "the file is cut short or damaged inside its PE headers");
    std::uint64_t table = optional + optionalSize;
    if (!f.has(table, sectionCount * kSectionSize))
        return fail(why, "the file is cut short: its section table ends past its " + number(size) + " bytes");
    std::vector<Section> sections;
    for (std::uint64_t i = 0; i < sectionCount; ++i) {
        std::uint64_t at = table + i * kSectionSize;
        Section s{f.u32(at + 12), f.u32(at + 16), f.u32(at + 20), f.u32(at + 8)};
        if (s.rawSize != 0 && !f.has(s.rawOffset, s.rawSize))
            return fail(why, "the file is cut short: its section " + number(i + 1) + " ends past its " +
                                 number(size) + " bytes");
        // The platform's loader maps them one after another; one laid over another is not
        // a file it maps sanely.
        if (!sections.empty()) {
            const Section &last = sections.back();
            if (s.address < last.address + (last.virtualSize ? last.virtualSize : last.rawSize))
                return fail(why, "two sections overlap or are out of order (section " + number(i + 1) + ")");
        }
        sections.push_back(s);
    }
    std::uint64_t exportRva = 0, importRva = 0;
    if (f.u32(countAt) > 0 && directories + 8 <= optional + optionalSize) exportRva = f.u32(directories);
    if (f.u32(countAt) > 1 && directories + 16 <= optional + optionalSize)
        importRva = f.u32(directories + 8);
    if (exportRva != 0 && !checkExports(f, sections, exportRva, f.u32(optional + 56), why)) return false;
    return importRva == 0 || readImports(f, sections, importRva, wide, imports, why);
}

}  // namespace hostsim
