/*
 * Walks a descriptor and its server list inside a mapped image, proving that memory lies within
 * one readable segment before reading it. checkDescriptor leans on holding for records and on
 * textInImage for strings, so a damaged pointer ends in a message instead of a fault. It calls no
 * function of the plug-in.
 */
#include "hostsim/loading/plugin_image.h"

#include <cstdio>
#include <cstring>

namespace hostsim {
namespace {

// A list longer than this has lost its null record even if the image goes on.
constexpr int kMaxServers = 1024;

std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
    return buf;
}

// Returns false so that a check can set the message and leave in one statement.
bool fail(std::string &why, std::string text) {
    why = std::move(text);
    return false;
}

// The segment that holds all of [p, p + length), and p aligned for what is read there.
const ImageSegment *holding(const std::vector<ImageSegment> &image, const void *p, std::size_t length,
                            std::size_t alignment) {
    auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at % alignment) return nullptr;
    // The length is compared with the room left, since at + length could wrap around. With a
    // segment 0x1000 to 0x2000 and at 0x1FF8, 8 bytes are left, so a length of 16 is refused. A
    // range that spans two adjoining segments is refused too.
    for (const ImageSegment &s : image)
        if (at >= s.begin && at <= s.end && length <= s.end - at) return &s;
    return nullptr;
}

// A name of a record: a text that ends within the image.
bool textInImage(const std::vector<ImageSegment> &image, const char *text) {
    // Finding the segment of the first byte gives the limit for memchr, which therefore never
    // reads past the segment's end.
    const ImageSegment *s = holding(image, text, 1, 1);
    return s && std::memchr(text, 0, s->end - reinterpret_cast<std::uintptr_t>(text));
}

}  // namespace

bool checkDescriptor(const std::vector<ImageSegment> &image, const void *descriptor,
                     std::optional<std::size_t> symbolSize, std::vector<const ServerRecord *> &servers,
                     std::string &why) {
    if (symbolSize && *symbolSize < sizeof(ModuleDescriptor))
        return fail(why, "its _mod_descrip is " + std::to_string(*symbolSize) +
                             " bytes, too small for a module descriptor (" +
                             std::to_string(sizeof(ModuleDescriptor)) + ")");
    // Must come before the cast below: from there on the fields are read directly.
    if (!holding(image, descriptor, sizeof(ModuleDescriptor), alignof(ModuleDescriptor)))
        return fail(why, "its _mod_descrip does not lie within the file's image");
    const auto *d = static_cast<const ModuleDescriptor *>(descriptor);
    if (d->sysSync != kModuleSysSync)
        return fail(why, "not a plug-in module for this host: sysSync " + hex(d->sysSync) + ", expected " +
                             hex(kModuleSysSync));
    if (d->sysVersion != kModuleSysVersion)
        return fail(why, "a module of another host version: sysVersion " + std::to_string(d->sysVersion) +
                             ", expected " + std::to_string(kModuleSysVersion));
    if (d->sysMachine != kModuleSysMachine)
        return fail(why, "a module of another machine: sysMachine " + hex(d->sysMachine) + ", expected " +
                             hex(kModuleSysMachine));
    std::vector<const ServerRecord *> records;
    // A null list is accepted and gives no servers.
    auto list = reinterpret_cast<std::uintptr_t>(d->serverDefs);
    for (int i = 0; list; ++i) {
        // Counted as an address: a list pointer from a damaged file may be anything.
        const auto *r = reinterpret_cast<const ServerRecord *>(list + i * sizeof(ServerRecord));
        // Tested before the record is read, so the null record must be at index 1023 or lower: at
        // most 1023 servers pass.
        if (i == kMaxServers)
            return fail(why, "the server list has no end (no null record within " + std::to_string(kMaxServers) +
                                 " records)");
        if (!holding(image, r, sizeof *r, alignof(ServerRecord)))
            return fail(why, i == 0 ? std::string("its server list does not lie within the file's image")
                                    : "the server list runs out of the file's image after " +
                                          std::to_string(i) + " records, without its null record");
        if (!r->className) break;
        std::string record = "server record " + std::to_string(i + 1);
        if (!textInImage(image, r->className))
            return fail(why, record + ": its class name does not lie within the file's image");
        // A null name passes here and is reported by the next check, which can quote the class
        // name because its text has been proven to end.
        if (r->name && !textInImage(image, r->name))
            return fail(why, record + ": its name does not lie within the file's image");
        if (!r->name || !r->activate)
            return fail(why, record + " (class \"" + r->className + "\") has no " +
                                 (r->name ? "activation function" : "name"));
        // The pointers lead into the image, so they hold only while the library stays mapped.
        records.push_back(r);
    }
    // The caller's list is replaced only on success.
    servers = std::move(records);
    return true;
}

}  // namespace hostsim
