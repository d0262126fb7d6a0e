// The floor of a refresh: the client's callbacks walked without the list, each row stored
// in a std::vector, called the same way and in the same order as the list calls them.
// And the chain, one item on each of 10^6 levels, whose floor walks it on a stack of its
// own (a recursive walk would run out of machine stack).
#pragma once

#include <cstdint>
#include <vector>

#include "include/vesk_panels.h"

namespace bench {

struct Row {
    void *item;
    int depth;
    unsigned char hasChildren;
};
struct Callbacks {
    VeskListNextChildFunc next;
    VeskListStateFunc state;
};

inline void bareWalk(const Callbacks &f, std::vector<Row> &rows, void *parent, int depth) {
    for (void *child = f.next(nullptr, nullptr, parent, nullptr); child;
         child = f.next(nullptr, nullptr, parent, child)) {
        bool has = f.state(nullptr, nullptr, child, VESK_LIST_HAS_CHILDREN) != 0;
        rows.push_back({child, depth + 1, static_cast<unsigned char>(has)});
        if (has && !f.state(nullptr, nullptr, child, VESK_LIST_COLLAPSED)) bareWalk(f, rows, child, depth + 1);
    }
}

// The same walk on a stack of (parent, previous), kept by the caller between walks.
struct Frame {
    void *parent, *previous;
};
inline void bareStackWalk(const Callbacks &f, std::vector<Row> &rows, std::vector<Frame> &stack) {
    Frame top{nullptr, nullptr};
    for (;;) {
        void *child = f.next(nullptr, nullptr, top.parent, top.previous);
        if (!child) {
            if (stack.empty()) return;
            top = stack.back();
            stack.pop_back();
            continue;
        }
        top.previous = child;
        bool has = f.state(nullptr, nullptr, child, VESK_LIST_HAS_CHILDREN) != 0;
        rows.push_back({child, static_cast<int>(stack.size()) + 1, static_cast<unsigned char>(has)});
        if (has && !f.state(nullptr, nullptr, child, VESK_LIST_COLLAPSED)) {
            stack.push_back(top);
            top = {child, nullptr};
        }
    }
}

// ---- The chain: item i's only child is i + 1 ------------------------------------------

inline constexpr std::uintptr_t kChainLevels = 1000000;

inline void *chainNext(VeskTreeList *, void *, void *parent, void *previous) {
    auto p = reinterpret_cast<std::uintptr_t>(parent);
    return previous || p >= kChainLevels ? nullptr : reinterpret_cast<void *>(p + 1);
}
inline int chainState(VeskTreeList *, void *, void *item, int query) {
    return query == VESK_LIST_HAS_CHILDREN && reinterpret_cast<std::uintptr_t>(item) < kChainLevels;
}

}  // namespace bench
