// Reads ints out of the fuzzer's bytes; past the end every read answers 0. The targets stop
// acting, and their callbacks stop calling back in, once the bytes run out: zeros would
// repeat one action to every bound and make a short input the slowest run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ < sizeof(int); }  // every read from here answers 0
    int next() {
        int v = 0;
        if (size_ >= sizeof v) {
            std::memcpy(&v, data_, sizeof v);
            data_ += sizeof v;
            size_ -= sizeof v;
        }
        return v;
    }
    // Mostly small values, where the interesting cases are, with the extremes mixed in.
    int coordinate() {
        int v = next();
        switch (v & 3) {
        case 0: return v >> 2;
        default: return (v >> 2) % 64;
        }
    }
    // Mostly 0 to limit - 1 (a panel's pixels, a list's items), with any value mixed in.
    int within(int limit) {
        int v = next();
        return (v & 7) ? static_cast<int>(static_cast<unsigned>(v) / 8 % static_cast<unsigned>(limit)) : v;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
};
