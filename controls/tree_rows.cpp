// Row collection: the expanded part of the client's tree in depth-first order, each
// parent before its children.
//
//   listRefresh -> collectRows: the innermost level's next child -> has children?
//               -> append its row -> collapsed? -> expanded: a new level for its children
//
// The walk keeps one level per expanded ancestor on a heap stack, so that the depth of
// the client's tree costs heap, not machine stack; the callbacks come in the order of a
// recursive walk. A row that cannot be stored, or whose level cannot be, is left out
// with its whole subtree: its children must not show under another row.
//
// A state or child callback may itself call listRefresh. That inner refresh rebuilds
// the rows from scratch and finishes the job, so the outer walk stops at once (the
// refresh count tells it) instead of appending to rows that are no longer its own. It
// stops as well when a callback destroyed the list.
#include <limits>

#include "controls/tree_list.h"
#include "host/statics.h"

namespace vesk {
namespace {

struct Walk {
    VeskTreeList *list;
    unsigned refresh;  // the refresh this walk belongs to
    bool stale() const { return list->refreshCount != refresh || list->destroyed; }
};

// The children of one parent being enumerated, by the function that was set when the
// enumeration began.
struct Level {
    void *parent;
    VeskListNextChildFunc next;  // preferred when set
    VeskListChildAtFunc childAt;
    void *previous;          // next-child: the child handled last
    int index;               // child-at: the index to ask for next
    int childDepth;
};

Level levelOf(const VeskTreeList *list, void *parent, int depth) {
    return {parent, list->nextChildFunc, list->childAtFunc, nullptr, 0, depth + 1};
}

// The level's next child; null after the last.
void *nextChild(VeskTreeList *list, Level &level) {
    if (level.next) {
        level.previous = level.next(list, list->userData, level.parent, level.previous);
        return level.previous;
    }
    if (level.childAt && level.index < std::numeric_limits<int>::max())
        return level.childAt(list, list->userData, level.parent, level.index++);
    return nullptr;
}

// False when a callback rebuilt the rows or destroyed the list meanwhile. The root's
// level is kept here; the deeper ones in `deeper`, innermost last.
bool collectRows(const Walk &walk, GrowArray<Level> &deeper) {
    VeskTreeList *list = walk.list;
    Level root = levelOf(list, nullptr, 0);
    for (;;) {
        Level &level = deeper.count ? deeper.block[deeper.count - 1] : root;
        void *child = nextChild(list, level);
        if (walk.stale()) return false;
        if (!child) {
            if (!deeper.count) return true;
            deeper.removeLast();
            continue;
        }
        const int depth = level.childDepth;
        bool hasChildren = stateQuery(list, child, VESK_LIST_HAS_CHILDREN) != 0;
        if (walk.stale()) return false;
        if (!list->rows.append(TreeRow{child, depth, static_cast<unsigned char>(hasChildren)}))
            continue;
        if (!hasChildren) continue;
        bool collapsed = stateQuery(list, child, VESK_LIST_COLLAPSED) != 0;
        if (walk.stale()) return false;
        if (!collapsed && !deeper.append(levelOf(list, child, depth))) list->rows.removeLast();
    }
}

}  // namespace

void listRefresh(VeskTreeList *list) {
    if (!list || list->destroyed) return;
    ListCall call(list);
    list->press.drag = ListDrag{};
    // The block is kept for the new rows: a large list rebuilt again and again would
    // otherwise have the heap hand back and fetch its memory each time.
    list->rows.clear();

    Walk walk{list, ++list->refreshCount};
    GrowArray<Level> deeper;
    const bool collected = collectRows(walk, deeper);
    deeper.free();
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
