// Row collection: the expanded part of the client's tree in depth-first order, each
// parent before its children.
//
//   listRefresh -> collectRows: the current level's next child -> has children?
//               -> append its row -> collapsed? -> expanded: its children become the
//                  current level, the one it came from goes onto the stack
//
// The walk keeps one level per expanded ancestor on a heap stack, so that the depth of
// the client's tree costs heap, not machine stack; the callbacks come in the order of a
// recursive walk. The level being enumerated lives in the walk's locals. The stack stays
// with the list between refreshes (empty, trimmed to what the last walk needed): a deep
// tree refreshed again and again would otherwise regrow it each time. A row that cannot
// be stored, or whose level cannot be, is left out with its whole subtree: its children
// must not show under another row.
//
// A state or child callback may itself call listRefresh, or destroy the list. Either
// moves the list's generation on: an inner refresh rebuilds the rows from scratch and
// finishes the job, so the outer walk stops right after the callback instead of
// appending to rows that are no longer its own. The walk owns the stack while it runs
// (an inner refresh starts without it) and hands it back at the end.
#include <limits>

#include "controls/tree_list.h"
#include "base/shared_records.h"

namespace vesk {
namespace {

TreeLevel levelOf(const VeskTreeList *list, void *parent) {
    return {parent, list->nextChildFunc, list->childAtFunc, 0};
}

// False when a callback rebuilt the rows or destroyed the list meanwhile. `above` holds
// the levels above the current one, innermost last; `deepest` is the most it held.
bool collectRows(VeskTreeList *list, GrowArray<TreeLevel> &above, int &deepest) {
    const unsigned generation = list->generation;
    TreeLevel level = levelOf(list, nullptr);
    for (;;) {
        void *child = nullptr;
        if (level.next) {
            child = level.next(list, list->userData, level.parent, reinterpret_cast<void *>(level.cursor));
            if (list->generation != generation) return false;
            level.cursor = reinterpret_cast<std::intptr_t>(child);
        } else if (level.childAt && level.cursor < std::numeric_limits<int>::max()) {
            child = level.childAt(list, list->userData, level.parent, static_cast<int>(level.cursor++));
            if (list->generation != generation) return false;
        }
        if (!child) {
            if (!above.count) return true;
            level = above.block[--above.count];
            continue;
        }
        const int depth = above.count + 1;
        bool hasChildren = false;
        if (VeskListStateFunc state = list->stateFunc) {
            hasChildren = state(list, list->userData, child, VESK_LIST_HAS_CHILDREN) != 0;
            if (list->generation != generation) return false;
        }
        if (!list->rows.append(TreeRow{child, depth, static_cast<unsigned char>(hasChildren)}))
            continue;
        if (!hasChildren) continue;
        if (VeskListStateFunc state = list->stateFunc) {  // read again: a callback may change it
            const bool collapsed = state(list, list->userData, child, VESK_LIST_COLLAPSED) != 0;
            if (list->generation != generation) return false;
            if (collapsed) continue;
        }
        if (!above.append(level)) {
            list->rows.removeLast();
            continue;
        }
        if (above.count > deepest) deepest = above.count;
        level = levelOf(list, child);
    }
}

// Hands the walk's stack back to the list, empty. A refresh from inside a callback may
// have handed back its own meanwhile: the larger of the two is kept.
void keepLevels(VeskTreeList *list, GrowArray<TreeLevel> &stack, bool walkedWhole, int deepest) {
    GrowArray<TreeLevel> &kept = list->levels;
    if (kept.capacity > stack.capacity) {
        stack.free();
        return;
    }
    kept.free();
    stack.clear();
    if (walkedWhole) stack.trimFor(deepest);
    kept = stack;
}

}  // namespace

void listRefresh(VeskTreeList *list) {
    if (!list || list->destroyed) return;
    ListCall call(list);
    list->press.drag = ListDrag{};
    // The block is kept for the new rows: a large list rebuilt again and again would
    // otherwise have the heap hand back and fetch its memory each time.
    list->rows.clear();
    ++list->generation;

    GrowArray<TreeLevel> above = list->levels;
    list->levels = {};
    int deepest = 0;
    const bool collected = collectRows(list, above, deepest);
    keepLevels(list, above, collected, deepest);
    if (!collected) return;
    list->rows.trim();

    if (VeskScrollBar *bar = list->verticalBar) {
        int count = list->rows.count;
        scrollSetMax(bar, count ? count - 1 : 1);
        const int hotH = getInt(list->control, CTL_HOTH);
        scrollSetSpan(bar, pageRows(list, hotH, rowHeight(list)) - 1);
    }
    if (!(getInt(list->control, CTL_FLAGS) & CTLF_INVISIBLE)) redrawList(list);
}

}  // namespace vesk
