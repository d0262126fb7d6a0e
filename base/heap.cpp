/*
 * Wraps malloc and free with a count of the blocks obtained and a countdown that can force
 * failures.
 */
#include "base/heap.h"

#include <cstdlib>

namespace vesk {
namespace {
int allocationsUntilFailure = 0;  // 0: never fail
long blocksHandedOut = 0;
}

void *allocate(std::size_t size) {
    // With 3 set, two calls pass, then the third reaches 0 and fails; resetting to 1 makes each
    // later call fail too.
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0) {
        allocationsUntilFailure = 1;  // stay failed
        return nullptr;
    }
    void *block = std::malloc(size);
    if (block) ++blocksHandedOut;
    return block;
}

void release(void *block) { std::free(block); }

void failAllocationsFrom(int nth) { allocationsUntilFailure = nth; }

long allocationsMade() { return blocksHandedOut; }

}  // namespace vesk
