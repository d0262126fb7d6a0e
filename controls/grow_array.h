// GrowArray: a count, a capacity and one heap block of plain values, grown by doubling
// so that appending n values copies O(n) entries in all. A value whose block cannot be
// had is not appended; the owner goes on without it.
#pragma once

#include <cstring>
#include <limits>
#include <type_traits>

#include "base/heap.h"

namespace vesk {

inline constexpr int kGrowArrayStart = 10;

template <class T>
struct GrowArray {
    static_assert(std::is_trivially_copyable_v<T>);

    int count = 0;
    int capacity = 0;
    T *block = nullptr;

    // A fresh block of the given capacity (capacity 0 when it cannot be had).
    void start(int initialCapacity) {
        count = 0;
        block = static_cast<T *>(allocate(sizeof(T) * static_cast<std::size_t>(initialCapacity)));
        capacity = block ? initialCapacity : 0;
    }

    void free() {
        release(block);
        block = nullptr;
        count = capacity = 0;
    }

    // Empties the array but keeps its block for the values to come.
    void clear() { count = 0; }

    void removeLast() {
        if (count) --count;
    }

    // Gives back a block far larger than the values need (kept when no smaller one can
    // be had).
    void trim() { trimFor(count); }

    // The same for a block that is to hold up to `needed` values (at least `count`): a
    // stack kept empty between uses, trimmed to the deepest it went.
    void trimFor(int needed) {
        if (capacity <= kGrowArrayStart || needed >= capacity / 4) return;
        int fitting = needed * 2 < kGrowArrayStart ? kGrowArrayStart : needed * 2;
        T *smaller = static_cast<T *>(allocate(sizeof(T) * static_cast<std::size_t>(fitting)));
        if (!smaller) return;
        if (count) std::memcpy(smaller, block, sizeof(T) * static_cast<std::size_t>(count));
        release(block);
        block = smaller;
        capacity = fitting;
    }

    bool append(const T &value) {
        if (count == capacity && !grow()) return false;
        block[count++] = value;
        return true;
    }

    // Null for an index that is not an entry.
    T *at(int index) { return index >= 0 && index < count ? block + index : nullptr; }
    const T *at(int index) const { return index >= 0 && index < count ? block + index : nullptr; }

private:
    bool grow() {
        constexpr int kMaxCapacity = std::numeric_limits<int>::max() / 2;
        if (capacity > kMaxCapacity) return false;
        int bigger = capacity < kGrowArrayStart ? kGrowArrayStart : capacity * 2;
        if (static_cast<std::size_t>(bigger) > std::numeric_limits<std::size_t>::max() / sizeof(T))
            return false;
        T *moved = static_cast<T *>(allocate(sizeof(T) * static_cast<std::size_t>(bigger)));
        if (!moved) return false;
        if (count) std::memcpy(moved, block, sizeof(T) * static_cast<std::size_t>(count));
        release(block);
        block = moved;
        capacity = bigger;
        return true;
    }
};

}  // namespace vesk
