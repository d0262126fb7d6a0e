/*
 * Compresses bytes into a zlib stream and computes CRC-32 checksums, two independent jobs.
 * zlibCompress looks up earlier positions by a hash of three bytes, follows their chain for the
 * longest match, and sends either a match or a literal to BitWriter. BitWriter packs the codes
 * into the output vector, and must be flushed before whole bytes are appended after them.
 */
#include "hostsim/pixels/deflate.h"

#include <algorithm>
#include <array>

namespace hostsim {
namespace {

constexpr int kWindow = 32768, kMinMatch = 3, kMaxMatch = 258, kChainLimit = 32, kHashBits = 15;

// Entry l is the shortest length that symbol 257 + l covers; the extra bits carry the distance
// above that base. The distance tables work the same way.
constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                             33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Fills each byte from its lowest bit upwards and appends it to the caller's vector, which must
// outlive the writer.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t> &out) : out_(out) {}

    void bits(std::uint32_t value, int count) {  // least significant bit first
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void code(std::uint32_t value, int count) {  // a Huffman code: most significant bit first
        for (int i = count - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    // Pads a partly filled byte with zero bits; on a byte boundary it appends nothing.
    void flush() {
        if (used_) out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void bit(std::uint32_t b) {
        current_ = static_cast<std::uint8_t>(current_ | (b << used_));
        if (++used_ == 8) flush();
    }

    std::vector<std::uint8_t> &out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// Literals 144 to 255 cost nine bits, the others eight: 65 is sent as 0x71 in eight bits, 200 as
// 0x1C8 in nine.
void literalOrLength(BitWriter &w, int symbol) {
    if (symbol < 144)
        w.code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

// Needs length 3 to 258 and distance 1 to 32768, or the downward scans find no base. Length 20 at
// distance 100 gives l = 12, so symbol 269 and two extra bits holding 1, then d = 13 and five
// extra bits holding 3.
void match(BitWriter &w, int length, int distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    literalOrLength(w, 257 + l);
    w.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.code(static_cast<std::uint32_t>(d), 5);
    w.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads three bytes, so the caller checks that they exist. The top 15 bits index head; collisions
// cost only time, since the bytes are compared afterwards.
std::uint32_t hash3(const std::uint8_t *p) {
    return ((static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]) * 2654435761u) >>
           (32 - kHashBits);
}

std::uint32_t adler32(const std::vector<std::uint8_t> &data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

}  // namespace

// Passing an earlier result as crc continues it over further bytes, because the first inversion
// undoes the last one.
std::uint32_t crc32(const std::uint8_t *bytes, size_t size, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t> &data) {
    std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes
    const size_t n = data.size();
    // head holds the newest position for each hash and previous links it to the next older one; -1
    // ends a chain.
    std::vector<int> head(size_t{1} << kHashBits, -1), previous(n, -1);
    auto insert = [&](size_t at) {
        if (at + kMinMatch > n) return;
        std::uint32_t h = hash3(&data[at]);
        previous[at] = head[h];
        head[h] = static_cast<int>(at);
    };
    for (size_t i = 0; i < n;) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= n) {
            int candidate = head[hash3(&data[i])];
            size_t limit = std::min<size_t>(kMaxMatch, n - i);
            for (int chain = 0; candidate >= 0 && chain < kChainLimit; ++chain) {
                size_t c = static_cast<size_t>(candidate);
                // Chains run from newest to oldest, so every later candidate would be farther
                // still.
                if (i - c > kWindow) break;
                // A match may run past i into the bytes it produces: in "aaaaaa" the first is a
                // literal and the other five are a match at distance 1.
                size_t length = 0;
                while (length < limit && data[c + length] == data[i + length]) ++length;
                // The strict comparison keeps the nearest of equally long matches.
                if (static_cast<int>(length) > bestLength) {
                    bestLength = static_cast<int>(length);
                    bestDistance = static_cast<int>(i - c);
                    if (length == limit) break;
                }
                candidate = previous[c];
            }
        }
        if (bestLength >= kMinMatch) {
            match(w, bestLength, bestDistance);
            // Positions inside the match are entered too, so later matches can start there.
            for (int k = 0; k < bestLength; ++k) insert(i + static_cast<size_t>(k));
            i += static_cast<size_t>(bestLength);
        } else {
            literalOrLength(w, data[i]);
            insert(i);
            ++i;
        }
    }
    literalOrLength(w, 256);  // the end of the block
    w.flush();
    std::uint32_t check = adler32(data);
    // The checksum covers the uncompressed data and goes out highest byte first. Empty input gives
    // 78 01 03 00 00 00 00 01.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(check >> shift));
    return out;
}

}  // namespace hostsim
