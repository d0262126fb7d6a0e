// A plug-in file's headers, checked before the platform's loader maps it: the smallest
// ELF shared object and PE DLL that pass, spoilt one way per case. Both formats are
// checked on every platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "hostsim/loading/plugin_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Callers name T explicitly, since a plain literal would otherwise be written as an int and
// overrun a 16-bit field. The copy goes through memcpy because offsets need not be aligned.
// Nothing grows the buffer: at plus the size of T must lie inside it.
template <class T>
void put(Bytes &b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);  // little-endian, as both formats are
}

// A 64-bit x86 shared object: the header and one PT_LOAD segment over the whole file.
Bytes elf() {
    // 120 bytes are the 64-byte header and one 56-byte program header. The vector starts zeroed,
    // so fields not written below, such as the segment's offset and address, are 0.
    Bytes b(120);
    // The literal is split after \\x7f because E is a hex digit and would be taken into the
    // escape. The bytes after the magic say 64-bit, little-endian, version 1.
    std::memcpy(b.data(), "\x7f" "ELF\x02\x01\x01", 7);
    put<std::uint16_t>(b, 16, 3);   // a shared object
    put<std::uint16_t>(b, 18, 62);  // x86-64
    put<std::uint64_t>(b, 32, 64);  // program headers
    // The size of one program header, followed by how many there are.
    put<std::uint16_t>(b, 54, 56);
    put<std::uint16_t>(b, 56, 1);
    put<std::uint32_t>(b, 64, 1);     // PT_LOAD
    put<std::uint64_t>(b, 64 + 32, 120);  // its bytes in the file
    put<std::uint64_t>(b, 64 + 40, 120);  // and in memory
    return b;
}

// A shared object with what the platform's loader reads through its dynamic section, in
// either class: one executable load segment over the whole file at address 0 (and a
// spare program header), the dynamic section, a string table naming a needed library, a
// symbol table of two, a hash table, one relocation of a data word, and an init function.
struct DynamicElf {
    // True for the 64-bit class, false for the 32-bit one. It sets the word size and the header
    // layouts in all the helpers below.
    bool wide;
    Bytes b;
    // Offsets in the file. As the load segment maps offset 0 to address 0, the same numbers serve
    // as addresses, until a case moves that segment.
    size_t phdr, dyn, data, code;
    int word() const { return wide ? 8 : 4; }

    void putWord(size_t at, std::uint64_t v) {
        if (wide)
            put<std::uint64_t>(b, at, v);
        else
            put<std::uint32_t>(b, at, static_cast<std::uint32_t>(v));
    }
    // The value of the first entry with this tag; set it to another tag's value or add it.
    size_t entry(std::uint64_t tag) const {
        // An entry is two words, the tag and its value. The walk stops at the tag or at the null
        // entry and has no other bound, so a null entry must still be there when this is called.
        // Starting t at 0 keeps its upper half clear when a 32-bit tag is read.
        for (size_t at = dyn;; at += 2 * word()) {
            std::uint64_t t = 0;
            std::memcpy(&t, b.data() + at, word());
            if (t == tag || t == 0) return at;
        }
    }
    void set(std::uint64_t tag, std::uint64_t value) {
        // A tag not yet present takes over the first null entry, and the zeroed entry after it
        // becomes the new end. The builder fills 9 of the 16 entries, so a case can add up to 6
        // and still leave a terminator.
        size_t at = entry(tag);
        putWord(at, tag);
        putWord(at + word(), value);
    }
    // A field of program header n: 64-bit offsets, or their 32-bit equivalents.
    void header(int n, int field64, std::uint64_t v) {
        // flags, offset, vaddr, filesz, memsz
        static const std::pair<int, int> kFields[] = {{4, 24}, {8, 4}, {16, 8}, {32, 16}, {40, 20}};
        // Callers pass the field's 64-bit offset. The type is at 0 in both classes and so needs no
        // pair in the table. For example, the flags are at 4 in a 64-bit header and at 24 in a
        // 32-bit one.
        int at = field64;
        for (auto [wideAt, narrowAt] : kFields)
            if (field64 == wideAt) at = wide ? wideAt : narrowAt;
        size_t where = phdr + n * (wide ? 56 : 32) + at;
        // Type and flags are 32 bits wide even in the 64-bit class. Writing eight bytes at 0 would
        // wipe the flags beside the type, and eight at 4 would run into the offset at 8.
        if (wide && at <= 4)
            put<std::uint32_t>(b, where, static_cast<std::uint32_t>(v));
        else
            putWord(where, v);
    }
    // For a tag that is absent this reads the null entry, whose value is 0 in a section the
    // builder made.
    std::uint64_t value(std::uint64_t tag) const {
        std::uint64_t v = 0;
        std::memcpy(&v, b.data() + entry(tag) + word(), word());
        return v;
    }
};

constexpr std::uint64_t kDtNeeded = 1, kDtPltRelSz = 2, kDtHash = 4, kDtStrTab = 5, kDtSymTab = 6, kDtRela = 7,
                        kDtRelaSz = 8, kDtStrSz = 10, kDtSymEnt = 11, kDtInit = 12, kDtJmpRel = 23,
                        kDtInitArray = 25, kDtInitArraySz = 27, kDtGnuHash = 0x6ffffef5, kDtVerNeed = 0x6ffffffe,
                        kDtVerNeedNum = 0x6fffffff;
// Offsets in the 64-bit program header, whatever the class being built; header() translates them
// for the 32-bit one.
constexpr int kPType = 0, kPFlags = 4, kPOffset = 8, kPVaddr = 16, kPFilesz = 32, kPMemsz = 40;

// Lays the parts end to end, so each offset follows from the one before. In 64-bit the dynamic
// section starts at 64 + 3 * 56 = 232, the string table at 488, the symbols at 520, the hash table
// at 568, the relocation at 588, the data word at 612 and the code at 620. In 32-bit the code ends
// up at 376. Both fit well inside the 1024 bytes.
DynamicElf dynamicElf(bool wide) {
    DynamicElf e{wide, Bytes(1024), 0, 0, 0, 0};
    const int w = e.word(), headerSize = wide ? 64 : 52, phSize = wide ? 56 : 32, symSize = wide ? 24 : 16;
    Bytes &b = e.b;
    std::memcpy(b.data(), "\x7f" "ELF", 4);
    b[4] = wide ? 2 : 1, b[5] = 1, b[6] = 1;
    put<std::uint16_t>(b, 16, 3);
    put<std::uint16_t>(b, 18, wide ? 62 : 3);
    e.phdr = headerSize;
    e.putWord(wide ? 32 : 28, e.phdr);
    put<std::uint16_t>(b, wide ? 54 : 42, static_cast<std::uint16_t>(phSize));
    // The load segment, the dynamic section and a spare. The spare stays zeroed, of type null,
    // until a case turns it into another load segment.
    put<std::uint16_t>(b, wide ? 56 : 44, 3);
    e.dyn = e.phdr + 3 * phSize;
    // The hash table takes 20 bytes: two counts, one bucket and two chain entries, of four bytes
    // each in either class. The relocation after it has three words: target, symbol with kind, and
    // addend.
    const size_t strtab = e.dyn + 16 * 2 * w, symtab = strtab + 32, hash = symtab + 2 * symSize,
                 rela = hash + 20;
    e.data = rela + 3 * w;
    e.code = e.data + w;
    e.header(0, kPType, 1);  // PT_LOAD, read, write and execute
    e.header(0, kPFlags, 7);
    e.header(0, kPFilesz, b.size());
    e.header(0, kPMemsz, b.size());
    e.header(1, kPType, 2);  // PT_DYNAMIC
    e.header(1, kPOffset, e.dyn);
    e.header(1, kPVaddr, e.dyn);
    e.header(1, kPFilesz, 16 * 2 * w);
    e.header(1, kPMemsz, 16 * 2 * w);
    // The library's name starts at 1 with its null at 8, and the symbol's name starts at 9. Cases
    // shrink the table to these edges: size 8 loses just the library name's null, and size 9 keeps
    // that name whole but puts the symbol's name outside.
    std::memcpy(b.data() + strtab, "\0libk.so\0_mod_descrip", 22);
    e.set(kDtStrTab, strtab);
    e.set(kDtStrSz, 32);
    e.set(kDtSymTab, symtab);
    e.set(kDtSymEnt, symSize);
    e.set(kDtNeeded, 1);
    // Symbol 0 stays all zero, as ELF reserves it. The name is the first 32-bit field of a symbol
    // in both classes, so one write serves either size.
    put<std::uint32_t>(b, symtab + symSize, 9);  // symbol 1 is _mod_descrip
    e.set(kDtHash, hash);
    put<std::uint32_t>(b, hash, 1);      // one bucket
    put<std::uint32_t>(b, hash + 4, 2);  // two symbols
    // The bucket names symbol 1. The two chain entries after it stay 0, which ends the chain
    // there.
    put<std::uint32_t>(b, hash + 8, 1);
    e.set(kDtRela, rela);
    e.set(kDtRelaSz, 3 * w);
    e.putWord(rela, e.data);
    // The symbol's number sits above bit 32 in the 64-bit class and above bit 8 in the 32-bit one,
    // with the relocation's kind below it. Cases that change the symbol have to make the same
    // choice.
    e.putWord(rela + w, wide ? (std::uint64_t{1} << 32 | 1) : (1 << 8 | 1));  // symbol 1, a word
    e.set(kDtInit, e.code);
    // A single return instruction in x86 code, the same byte in both classes.
    b[e.code] = 0xC3;
    return e;
}

// One way to spoil the image and the answer expected. A plain function pointer is enough because
// the spoilers capture nothing.
struct SpoiltDynamic {
    const char *name;
    void (*spoil)(DynamicElf &);
    const char *why;  // empty: accepted
};

// Every case runs against both classes, so spoilers go through set(), header() and word() instead
// of fixed offsets. Each gets a fresh image and cannot disturb the next.
const SpoiltDynamic kDynamicCases[] = {
    {"whole", [](DynamicElf &) {}, ""},
    {"string table far away", [](DynamicElf &e) { e.set(kDtStrTab, 0x7fff0000); }, "string table (at 0x7fff0000"},
    {"string table past the segment", [](DynamicElf &e) { e.set(kDtStrSz, 4096); }, "string table"},
    {"no string table", [](DynamicElf &e) { e.set(kDtStrTab, 0), e.b[e.entry(kDtStrTab)] = 0x55; },
     "no string or symbol table"},
    {"needed name past the string table", [](DynamicElf &e) { e.set(kDtNeeded, 40); }, "outside its string table"},
    {"needed name without its end",
     [](DynamicElf &e) {
         e.set(kDtStrSz, 8);  // "\0libk.so" without the closing null
     },
     "outside its string table"},
    {"symbol table far away", [](DynamicElf &e) { e.set(kDtSymTab, 0x40000000); }, "symbol table"},
    {"symbol name past the string table", [](DynamicElf &e) { e.set(kDtStrSz, 9); }, "symbol 1 has a name outside"},
    {"symbols of another size", [](DynamicElf &e) { e.set(kDtSymEnt, 7); }, "symbol size is 7"},
    {"hash far away", [](DynamicElf &e) { e.set(kDtHash, 0x12345678); }, "hash table (at 0x12345678"},
    {"hash chain past the file",
     [](DynamicElf &e) { put<std::uint32_t>(e.b, e.value(kDtHash) + 4, 0x10000000); }, "hash table"},
    {"GNU hash far away", [](DynamicElf &e) { e.set(kDtGnuHash, 0x7000000); }, "GNU hash table"},
    {"init far away", [](DynamicElf &e) { e.set(kDtInit, 0x7000000); }, "init function (at 0x7000000)"},
    {"init in data", [](DynamicElf &e) { e.header(0, kPFlags, 6); }, "init function"},
    {"init functions past the file",
     [](DynamicElf &e) {
         // The start is valid, at the data word, but 4096 bytes from there run past the 1024-byte
         // file. This exercises the table's length apart from its address.
         e.set(kDtInitArray, e.data);
         e.set(kDtInitArraySz, 4096);
     },
     "init functions"},
    {"relocation table far away", [](DynamicElf &e) { e.set(kDtRela, 0x9000000); }, "relocations (at 0x9000000"},
    {"relocation writing far away", [](DynamicElf &e) { e.putWord(e.data - 3 * e.word(), 0x9000000); },
     "relocations writes outside the file's load segments (at 0x9000000)"},
    {"relocation of a symbol past the table",
     [](DynamicElf &e) { e.putWord(e.data - 2 * e.word(), e.wide ? (std::uint64_t{5} << 32 | 1) : (5 << 8 | 1)); },
     "names symbol 5 of 2"},
    {"a relocation of no kind is not applied", [](DynamicElf &e) { e.putWord(e.data - 3 * e.word(), 0x9000000), e.putWord(e.data - 2 * e.word(), 0); },
     ""},
    {"PLT relocations past the file",
     [](DynamicElf &e) {
         e.set(kDtJmpRel, e.data);
         e.set(kDtPltRelSz, 1 << 20);
     },
     "PLT relocations"},
    {"needed versions far away",
     [](DynamicElf &e) {
         e.set(kDtVerNeed, 0x50000000);
         e.set(kDtVerNeedNum, 1);
     },
     "needed versions do not lie"},
    {"no end", [](DynamicElf &e) { std::memset(e.b.data() + e.entry(0), 0x11, e.dyn + 32 * e.word() - e.entry(0)); },
     "no DT_NULL"},
    {"dynamic section outside the load segments", [](DynamicElf &e) { e.header(1, kPVaddr, 0x100000); },
     "dynamic section does not lie within"},
    {"two load segments at one address",
     [](DynamicElf &e) {
         // The spare header keeps address 0, where the first load segment already lies.
         e.header(2, kPType, 1);
         e.header(2, kPFilesz, 16);
         e.header(2, kPMemsz, 16);
     },
     "overlap or are out of order (at address 0x0)"},
    {"load segments out of order",
     [](DynamicElf &e) {
         // The first segment moves up while the spare loads at 0, so the addresses descend. The
         // move also leaves the dynamic section's address outside both segments, yet the order of
         // the segments is what must be reported.
         e.header(0, kPVaddr, 0x10000);
         e.header(2, kPType, 1);
         e.header(2, kPFilesz, 16);
         e.header(2, kPMemsz, 16);
     },
     "out of order"},
    {"a second load segment after the first",
     [](DynamicElf &e) {
         e.header(2, kPType, 1);
         e.header(2, kPVaddr, 0x10000);
         e.header(2, kPFilesz, 16);
         // More memory than file bytes is legal, as the loader fills the rest with zeros, so this
         // case is accepted.
         e.header(2, kPMemsz, 0x2000);
     },
     ""},
    {"a segment larger in the file than in memory", [](DynamicElf &e) { e.header(0, kPMemsz, 16); },
     "a load segment of the file is damaged"},
    {"a segment that wraps around", [](DynamicElf &e) { e.header(0, kPVaddr, e.wide ? ~std::uint64_t{0} - 8 : 0xFFFFFFF8u); },
     "damaged"},
    {"hash bucket naming the symbol just past its chain",
     [](DynamicElf &e) { put<std::uint32_t>(e.b, e.value(kDtHash) + 8, 2); }, "names a symbol past its chain"},
    {"relocation of the symbol just past the table",
     [](DynamicElf &e) { e.putWord(e.data - 2 * e.word(), e.wide ? (std::uint64_t{2} << 32 | 1) : (2 << 8 | 1)); },
     "names symbol 2 of 2"},
    {"a third load segment inside the second",
     [](DynamicElf &e) {
         // The second segment then covers 0x10000 up to 0x12000 and the third starts inside it, at
         // 0x11000. Neither touches the first, so comparing segments with the first one alone
         // would miss the overlap.
         e.header(1, kPType, 1);  // the dynamic section's header as a second load segment
         e.header(1, kPVaddr, 0x10000);
         e.header(1, kPMemsz, 0x2000);
         e.header(2, kPType, 1);
         e.header(2, kPVaddr, 0x11000);
         e.header(2, kPFilesz, 16);
         e.header(2, kPMemsz, 16);
     },
     "overlap or are out of order (at address 0x11000)"},
};

// A 32-bit x86 DLL: one section holding the whole file at address 0x1000; its import
// table (one DLL, "k.dll") sits in the DOS header's unused bytes, its export directory
// (one function, "f", of "k.p") after the section table.
constexpr std::uint32_t kExports = 0x100;

// The section's file offset is left 0, so an address in the image is 0x1000 plus the offset in the
// file: the name \"k.dll\" at byte 48 has address 0x1030. Cases that patch an address use the same
// sum.
Bytes pe() {
    Bytes b(384);
    b[0] = 'M', b[1] = 'Z';
    // The import record takes bytes 4 to 23, with the name at its offset 12 and the address table
    // at 16. The zeroed bytes 24 to 43 act as the empty record that ends the table, so they must
    // stay clear.
    put<std::uint32_t>(b, 4 + 12, 0x1000 + 48);  // the import's name
    put<std::uint32_t>(b, 4 + 16, 0x1000 + 0x168);  // its functions: none (the null entry there)
    std::memcpy(b.data() + 48, "k.dll", 6);
    // The DOS header's pointer to the PE signature. The machine field follows the signature at
    // 0x44, and the optional header starts at 0x58.
    put<std::uint32_t>(b, 0x3C, 0x40);
    std::memcpy(b.data() + 0x40, "PE\0\0", 4);
    put<std::uint16_t>(b, 0x44, 0x14C);  // i386
    put<std::uint16_t>(b, 0x46, 1);      // one section
    // 96 bytes of fixed fields and two directories of 8 bytes. The section table therefore starts
    // at 0x58 + 112 = 0xC8, where the section is written below.
    put<std::uint16_t>(b, 0x54, 112);    // the optional header, with two directories
    put<std::uint16_t>(b, 0x58, 0x10B);
    put<std::uint32_t>(b, 0x58 + 56, 0x2000);  // the image's size
    put<std::uint32_t>(b, 0x58 + 92, 2);
    put<std::uint32_t>(b, 0x58 + 96, 0x1000 + kExports);  // the export directory
    put<std::uint32_t>(b, 0x58 + 104, 0x1000 + 4);        // the import directory
    put<std::uint32_t>(b, 0xC8 + 8, 384);                 // the section
    put<std::uint32_t>(b, 0xC8 + 12, 0x1000);
    put<std::uint32_t>(b, 0xC8 + 16, 384);
    put<std::uint32_t>(b, kExports + 12, 0x1000 + 0x140);  // the DLL's name
    put<std::uint32_t>(b, kExports + 20, 1);               // functions
    put<std::uint32_t>(b, kExports + 24, 1);               // names
    // The addresses of three parallel tables: the functions, the name pointers and the 16-bit
    // ordinals. The one ordinal, at 0x158, is never written and so is 0, which picks function 0.
    put<std::uint32_t>(b, kExports + 28, 0x1000 + 0x150);
    put<std::uint32_t>(b, kExports + 32, 0x1000 + 0x154);
    put<std::uint32_t>(b, kExports + 36, 0x1000 + 0x158);
    std::memcpy(b.data() + 0x140, "k.p", 4);
    put<std::uint32_t>(b, 0x150, 0x1000 + 0x170);  // the function
    put<std::uint32_t>(b, 0x154, 0x1000 + 0x160);  // its name, with ordinal 0
    std::memcpy(b.data() + 0x160, "f", 2);
    return b;
}

// Like SpoiltDynamic, but with std::function, because importing() returns a lambda that captures
// its two addresses.
struct Spoilt {
    const char *name;
    std::function<void(Bytes &)> spoil;
    const char *why;  // empty: accepted
};

// The file's one import record, with its lookup and address tables there.
std::function<void(Bytes &)> importing(std::uint32_t lookup, std::uint32_t addresses) {
    return [=](Bytes &b) {
        // The lookup table is the record's first field, which pe() leaves 0.
        put<std::uint32_t>(b, 4, lookup);
        put<std::uint32_t>(b, 4 + 16, addresses);
    };
}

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
         // Two headers of 64 bytes from offset 100 would end at 228, past the file's 120.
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
     "its section 1 ends past its 384 bytes"},
    {"import name outside every section", [](Bytes &b) { put<std::uint32_t>(b, 4 + 12, 0x9000); },
     "its import table is damaged"},
    {"import name without its end",
     [](Bytes &b) {
         // The name starts six bytes before the end of the 384-byte file and all six become
         // letters, so the section ends before any null.
         put<std::uint32_t>(b, 4 + 12, 0x1000 + 378);
         std::memset(b.data() + 378, 'k', 6);
     },
     "its import table is damaged"},
    {"an import with its tables", importing(0x1000 + 0x168, 0x1000 + 0x168), ""},
    {"import lookup table far away", importing(0x40000000, 0x1000 + 0x168),
     "the functions it imports from k.dll do not lie within the file's sections"},
    {"import address table far away", importing(0x1000 + 0x168, 0x40000000), "the functions it imports from k.dll"},
    {"import lookup table without its end",
     [](Bytes &b) {
         // The table has room for one four-byte entry, at 380 to 383. Making that entry an ordinal
         // leaves no name to look up, so the missing null entry is the one thing wrong with it.
         importing(0x1000 + 380, 0x1000 + 0x168)(b);
         put<std::uint32_t>(b, 380, 0x80000001);  // an ordinal, and then the section ends
     },
     "the functions it imports from k.dll"},
    {"an imported function's name far away",
     [](Bytes &b) {
         importing(0x1000 + 0x168, 0x1000 + 0x168)(b);
         // Without the top bit the entry is the address of a name. The zeroed word after it, at
         // 0x16C, still ends the table, so the name alone is out of place.
         put<std::uint32_t>(b, 0x168, 0x40000000);
     },
     "the functions it imports from k.dll"},
    {"an import by ordinal",
     [](Bytes &b) {
         importing(0x1000 + 0x168, 0x1000 + 0x168)(b);
         // The top bit marks an import by ordinal, here number 7, so there is no name address to
         // check and the file is accepted.
         put<std::uint32_t>(b, 0x168, 0x80000007);
     },
     ""},
    {"a section laid over the one before",
     [](Bytes &b) {
         // The second section header goes at 0xF0, right after the first, and its 40 bytes run
         // over the start of the export directory at 0x100. The expected message is still the one
         // about the sections. Its address 0x1100 falls inside the first section, which spans
         // 0x1000 to 0x1180.
         put<std::uint16_t>(b, 0x46, 2);
         std::memset(b.data() + 0xF0, 0, 40);
         put<std::uint32_t>(b, 0xF0 + 8, 16);
         put<std::uint32_t>(b, 0xF0 + 12, 0x1100);
     },
     "two sections overlap or are out of order (section 2)"},
    {"export directory outside the image", [](Bytes &b) { put<std::uint32_t>(b, 0x58 + 96, 0x7FFFFFF0); },
     "its export directory does not lie within the file's sections"},
    {"export directory cut by the section's end", [](Bytes &b) { put<std::uint32_t>(b, 0x58 + 96, 0x1000 + 370); },
     "its export directory does not lie within"},
    {"no export directory", [](Bytes &b) { put<std::uint32_t>(b, 0x58 + 96, 0); }, ""},
    {"export functions far away", [](Bytes &b) { put<std::uint32_t>(b, kExports + 28, 0x40000000); },
     "its tables do not lie within"},
    {"export functions past the section", [](Bytes &b) { put<std::uint32_t>(b, kExports + 20, 0x10000000); },
     "its tables do not lie within"},
    {"export names far away", [](Bytes &b) { put<std::uint32_t>(b, kExports + 32, 0x40000000); },
     "its tables do not lie within"},
    {"export ordinals far away", [](Bytes &b) { put<std::uint32_t>(b, kExports + 36, 0x40000000); },
     "its tables do not lie within"},
    {"the DLL's name far away", [](Bytes &b) { put<std::uint32_t>(b, kExports + 12, 0x40000000); },
     "its tables do not lie within"},
    {"an export name far away", [](Bytes &b) { put<std::uint32_t>(b, 0x154, 0x40000000); },
     "export name 0 does not lie within the file"},
    {"an ordinal past the functions", [](Bytes &b) { put<std::uint16_t>(b, 0x158, 1); }, "names no function"},
    {"a function outside the image", [](Bytes &b) { put<std::uint32_t>(b, 0x150, 0x2000); },
     "its export 0 lies outside the image"},
    {"no functions", [](Bytes &b) { put<std::uint32_t>(b, kExports + 20, 0), put<std::uint32_t>(b, kExports + 24, 0); },
     ""},
};

// Builds a fresh file per case, spoils it and checks both the verdict and the reason, for a loader
// that expects 64-bit machine 62.
TEST(PluginFile, ElfHeadersAndSegmentsMustLieWithinTheFile) {
    for (const Spoilt &c : kElfCases) {
        SCOPED_TRACE(c.name);
        Bytes b = elf();
        c.spoil(b);
        std::string why;
        bool accepted = hostsim::checkElfFile(b.data(), b.size(), {62, true}, why);
        EXPECT_EQ(accepted, !*c.why) << why;
        // An empty reason is found in any string, so for an accepted case this passes whatever why
        // holds, and the verdict above is the real check.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(PluginFile, EveryAddressOfTheDynamicSectionMustLieWithinTheLoadSegments) {
    for (bool wide : {true, false})
        for (const SpoiltDynamic &c : kDynamicCases) {
            SCOPED_TRACE(std::string(c.name) + (wide ? " (64-bit)" : " (32-bit)"));
            DynamicElf e = dynamicElf(wide);
            c.spoil(e);
            std::string why;
            // The machine and class asked for match what dynamicElf wrote for this width, so a
            // rejection comes from the spoiling and not from a mismatch of machines.
            bool accepted = hostsim::checkElfFile(e.b.data(), e.b.size(), {std::uint16_t(wide ? 62 : 3), wide}, why);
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
        // Declared inside the loop so that names gathered for one case cannot show up in the next.
        std::vector<std::string> imports;
        bool accepted = hostsim::checkPeFile(b.data(), b.size(), {0x14C, false}, imports, why);
        EXPECT_EQ(accepted, !*c.why) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        if (accepted) {
            // None of the accepted cases changes the import's name, so the list is the same for
            // all of them. For a rejected file the list is not looked at.
            EXPECT_EQ(imports, std::vector<std::string>{"k.dll"});
        }
    }
}

}  // namespace
