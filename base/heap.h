// The module's one allocation seam: every record, row and text comes from here.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace vesk {

// Null when the heap is exhausted; the module never throws.
void *allocate(std::size_t size);
void release(void *block);

// Construct a T in a fresh block; null when no block can be had.
template <class T, class... Args>
T *create(Args &&...args) {
    void *block = allocate(sizeof(T));
    return block ? new (block) T(std::forward<Args>(args)...) : nullptr;
}

template <class T>
void destroy(T *object) {
    if (object) {
        object->~T();
        release(object);
    }
}

// Testing seam: the nth allocation from now (1 = the next one) and every later one
// fail until this is called again; 0 lets every allocation through.
void failAllocationsFrom(int nth);

// Testing seam: blocks handed out since the module was loaded.
long allocationsMade();

}  // namespace vesk
