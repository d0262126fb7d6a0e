#include "progress/owned_text.h"

#include <cstring>

#include "base/heap.h"

namespace vesk::progress {

OwnedText::~OwnedText() { release(copy_); }

// The new copy is made before the old one is freed, so that a client may hand back the
// pointer a getter gave it.
void OwnedText::set(const char *text) {
    char *fresh = nullptr;
    if (text && *text) {
        std::size_t size = std::strlen(text) + 1;
        fresh = static_cast<char *>(allocate(size));
        if (fresh) std::memcpy(fresh, text, size);
    }
    release(copy_);
    copy_ = fresh;
}

}  // namespace vesk::progress
