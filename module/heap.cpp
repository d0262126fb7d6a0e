/*
 * Wraps malloc and free with a countdown that makes the nth coming allocation and those after it
 * return null, until it is set again.
 */
#include "module/heap.h"

#include <cstdlib>

namespace vesk {
namespace {
int allocationsUntilFailure = 0;  // 0: never fail
}

void *allocate(std::size_t size) {
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
        allocationsUntilFailure = 1;  // stay failed
        return nullptr;
    }
    return std::malloc(size);
}

void release(void *block) { std::free(block); }

void failAllocationsFrom(int nth) { allocationsUntilFailure = nth; }

}  // namespace vesk
