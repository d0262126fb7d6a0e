// The plug-in loader's checks on arbitrary bytes: the file's headers as ELF and as PE,
// and the same bytes as the mapped image of a loaded file, read as a descriptor and its
// server list. Pointers in the image are words of the input that the harness relocates
// into the image (a word whose low two bits are 01 becomes an address inside it), so that
// lists, records and names point into it, past it, or anywhere.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/loading/plugin_file.h"
#include "hostsim/loading/plugin_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string why;
    std::vector<std::string> imports;
    hostsim::checkElfFile(data, size, {62, true}, why);
    hostsim::checkElfFile(data, size, {3, false}, why);
    hostsim::checkPeFile(data, size, {0x14C, false}, imports, why);
    hostsim::checkPeFile(data, size, {0x8664, true}, imports, why);

    // The image: the input as pointer-sized words, relocated; the first word says where
    // the descriptor is and how large the file says it is.
    std::size_t words = size / sizeof(std::uintptr_t);
    if (words < 2) return 0;
    std::vector<std::uintptr_t> image(words);
    std::memcpy(image.data(), data, words * sizeof(std::uintptr_t));
    auto base = reinterpret_cast<std::uintptr_t>(image.data());
    std::size_t bytes = words * sizeof(std::uintptr_t);
    std::uintptr_t head = image[0];
    for (std::uintptr_t &w : image)
        if ((w & 3) == 1) w = base + (w >> 2) % bytes;
    std::size_t at = (head >> 8) % bytes;
    std::optional<std::size_t> symbolSize;
    if (head & 2) symbolSize = (head >> 4) & 0x3F;
    std::vector<const ServerRecord *> servers;
    std::vector<hostsim::ImageSegment> segments = {{base, base + bytes}};
    const void *descriptor = reinterpret_cast<const std::uint8_t *>(image.data()) + at;
    if (!hostsim::checkDescriptor(segments, descriptor, symbolSize, servers, why)) return 0;
    // What the loader reads of an accepted list: the names, to their ends.
    volatile std::size_t read = 0;
    for (const ServerRecord *r : servers) read = read + std::strlen(r->className) + std::strlen(r->name);
    return 0;
}
