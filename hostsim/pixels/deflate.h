// A zlib stream (RFC 1950) of one deflate block with the fixed Huffman codes (RFC 1951):
// greedy LZ77 matches over a 32 KiB window. Small, deterministic (the same bytes on every
// platform) and good at what it gets: rows of flat colour and repeated controls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hostsim {

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t> &data);

std::uint32_t crc32(const std::uint8_t *bytes, size_t size, std::uint32_t crc = 0);

}  // namespace hostsim
