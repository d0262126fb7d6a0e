// Row collection: the expanded part of the client's tree in depth-first order, each
// parent before its children.
//
//   listRefresh -> buildRows(root, 0) -> addRow(child) -> buildRows(child, depth + 1) ...
//
// A state or child callback may itself call listRefresh. That inner refresh rebuilds
// the rows from scratch and finishes the job, so the outer walk stops at once (the
// refresh count tells it) instead of appending to rows that are no longer its own.
#include <limits>

#include "controls/tree_list.h"
#include "host/statics.h"
#include "module/wrap.h"

namespace vesk {
namespace {

struct Walk {
    VeskTreeList *list;
    unsigned refresh;  // the refresh this walk belongs to
    bool stale() const { return list->refreshCount != refresh; }
};

bool buildRows(const Walk &walk, void *parent, int depth);

// False when a callback rebuilt the rows meanwhile.
bool addRow(const Walk &walk, void *item, int depth) {
    VeskTreeList *list = walk.list;
    bool hasChildren = stateQuery(list, item, VESK_LIST_HAS_CHILDREN) != 0;
    if (walk.stale()) return false;
    list->rows.append(TreeRow{item, depth, static_cast<unsigned char>(hasChildren)});
    if (!hasChildren) return true;
    bool collapsed = stateQuery(list, item, VESK_LIST_COLLAPSED) != 0;
    if (walk.stale()) return false;
    return collapsed || buildRows(walk, item, depth);
}

bool buildRows(const Walk &walk, void *parent, int depth) {
    VeskTreeList *list = walk.list;
    int childDepth = wrap::add(depth, 1);
    if (VeskListNextChildFunc next = list->nextChildFunc) {
        void *child = next(list, list->userData, parent, nullptr);
        while (!walk.stale() && child) {
            if (!addRow(walk, child, childDepth)) return false;
            child = next(list, list->userData, parent, child);
        }
        return !walk.stale();
    }
    if (VeskListChildAtFunc childAt = list->childAtFunc) {
        for (int index = 0; index < std::numeric_limits<int>::max(); ++index) {
            void *child = childAt(list, list->userData, parent, index);
            if (walk.stale()) return false;
            if (!child) break;
            if (!addRow(walk, child, childDepth)) return false;
        }
    }
    return true;
}

}  // namespace

void listRefresh(VeskTreeList *list) {
    if (!list) return;
    list->draggedItem = nullptr;
    list->dropTarget = nullptr;
    list->dropPosition = VESK_LIST_DROP_NONE;
    // The block is kept for the new rows: a large list rebuilt again and again would
    // otherwise have the heap hand back and fetch its memory each time.
    list->rows.clear();

    Walk walk{list, ++list->refreshCount};
    if (!buildRows(walk, nullptr, 0)) return;
    list->rows.trim();

    if (VeskScrollBar *bar = list->verticalBar) {
        int count = list->rows.count;
        scrollSetMax(bar, count ? count - 1 : 1);
        int area = wrap::sub(rowsAreaHeight(list, getInt(list->control, CTL_HOTH)), kHeaderHeight);
        scrollSetSpan(bar, wrap::sub(area / rowHeight(list), 1));
    }
    if (!(getInt(list->control, CTL_FLAGS) & CTLF_INVISIBLE)) redrawList(list);
}

}  // namespace vesk
