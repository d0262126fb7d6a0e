// Mouse interaction: the client forwards its panel's events and keeps the pointer that
// comes back (the capture protocol shared with the scroll bars).
//
//   listEvent -> flags -> horizontal bar -> vertical bar
//     release          -> drop commit or deferred exclusive select -> refresh or draw
//     pressed (1)      -> drag threshold -> dragging (2)
//     resizing (3)     -> new column width
//     idle (0), 2, 4   -> column under the pointer -> header press | press below the
//                         rows | row press (expander, range, click, select) | drag step
//                         (auto-scroll at either end, drop target and position)
//
// Every selection, expansion and drop is the client's to make; its answers steer what
// happens next. Callbacks may rebuild the rows, so a row is looked up by index each time
// it is needed and only its item and depth, copied at the press, are carried across.
#include "controls/tree_list.h"
#include "host/statics.h"

namespace vesk {
namespace {

constexpr int kDragThreshold = 3;   // pixels of movement before a press becomes a drag
constexpr int kResizeGrab = 3;      // header pixels right of a border that grab it
constexpr int kMinWidthOwn = 5;     // resizing without a column-width function
constexpr int kMinWidthClient = 1;  // resizing with one
constexpr double kBeforeFraction = 0.3333;
constexpr double kAfterFraction = 0.6666;
constexpr int kExpanderLeft = 7;    // the expander spans 10 x depth - 7 .. 10 x depth + 8
constexpr int kExpanderRight = 8;

enum ClickAnswer : int { kClickHandled = 1, kClickIgnoreRest = 2, kClickEndPress = 3 };
enum BatchAnswer : int { kBatchGoOn = 0, kBatchFinish = 2, kBatchEndPress = 3 };

struct Pointer {
    int qualifiers, x, y;
    ListView view;
    int column, cellX;
    int row, cellY;
};

// The callbacks answer 0 without being called once a callback has destroyed the list.
int click(VeskTreeList *list, void *item, const Pointer &at, int y) {
    VeskListClickFunc f = list->clickFunc;
    if (!f || list->destroyed) return 0;
    return f(list, list->userData, item, at.column, at.qualifiers, at.cellX, y, 0);
}

int select(VeskTreeList *list, void *item, int column, int action) {
    VeskListSelectFunc f = list->selectFunc;
    return f && !list->destroyed ? f(list, list->userData, item, column, action) : 0;
}

void *dropQuery(VeskTreeList *list, void *target, int commit) {
    VeskListDropFunc f = list->dropFunc;
    if (!f || list->destroyed) return nullptr;
    return f(list, list->userData, list->draggedItem, target, &list->dropPosition, commit);
}

// The answer of a click on the header or below the rows.
void *clickOutsideRows(VeskTreeList *list, void *item, const Pointer &at, int y) {
    if (!list->clickFunc) return list;
    int answer = click(list, item, at, y);
    if (answer == kClickIgnoreRest) {
        list->mouseState = kMouseFinished;
    } else if (answer == kClickEndPress) {
        list->mouseState = kMouseIdle;
        redrawList(list);
        return nullptr;
    }
    return list;
}

void *release(VeskTreeList *list) {
    bool rebuild = false;
    if (list->mouseState == kMouseDragging) {
        if (list->dropFunc && list->draggedItem && list->dropTarget && list->dropPosition != VESK_LIST_DROP_NONE) {
            void *answer = dropQuery(list, list->dropTarget, 1);
            rebuild = answer && list->dropPosition != VESK_LIST_DROP_NONE;
        }
    } else if (list->deferredSelect && list->selectFunc) {
        if (const TreeRow *anchor = list->rows.at(list->anchorRow)) {
            select(list, anchor->item, list->activeColumn, VESK_LIST_SELECT_ONLY);
            select(list, nullptr, list->activeColumn, VESK_LIST_BATCH_END);
        }
    }
    list->mouseState = kMouseIdle;
    if (rebuild)
        listRefresh(list);
    else
        redrawList(list);
    return nullptr;
}

void *resizeStep(VeskTreeList *list, int x) {
    int width = list->resizeStartWidth + x - list->pressX;
    if (VeskListColumnWidthFunc f = list->columnWidthFunc) {
        width = f(list, list->userData, list->activeColumn, width);
        if (width < kMinWidthClient) width = kMinWidthClient;
    } else if (width < kMinWidthOwn) {
        width = kMinWidthOwn;
    }
    storeColumnWidth(list, list->activeColumn, width);
    redrawList(list);
    return list;
}

// The pointer against the hot area, in 64 bits: the hot area and the pointer may lie
// anywhere in the int range, and a wrapped difference would put the pointer somewhere
// else, even on a row that is not there.
long long belowTop(const Pointer &at) { return static_cast<long long>(at.y) - at.view.hotY; }
bool overHeader(const Pointer &at) { return belowTop(at) < kHeaderHeight; }
// Past the rows a drag scrolls down.
bool belowRows(const VeskTreeList *list, const Pointer &at) {
    return belowTop(at) > static_cast<long long>(at.view.hotH) + 1 - (list->horizontalBar ? kBarThickness : 0);
}

// The first column whose right edge lies right of x; false right of the last column.
// In 64 bits, as the pointer's place under the rows (belowTop).
bool findColumn(const VeskTreeList *list, Pointer &at) {
    const long long inView = static_cast<long long>(at.x) - at.view.hotX + at.view.scrollX;
    long long left = 0;
    for (int i = 0; i < list->columnWidths.count; ++i) {
        int width = list->columnWidths.block[i];
        if (inView < left + width) {
            at.column = i;
            at.cellX = static_cast<int>(inView - left);  // wraps like the host's ints
            return true;
        }
        left += width;
    }
    return false;
}

void *headerPress(VeskTreeList *list, const Pointer &at) {
    list->mouseState = kMousePressed;
    if (at.cellX < kResizeGrab && at.column > 0) {
        list->mouseState = kMouseResizing;
        list->activeColumn = at.column - 1;
        list->resizeStartWidth = columnWidth(list, at.column - 1);
        return list;
    }
    // A header press lies within the hot area: 1 to 18 from the header's foot.
    return clickOutsideRows(list, nullptr, at, static_cast<int>(kHeaderHeight - belowTop(at)));
}

void *dragStep(VeskTreeList *list, const Pointer &at) {
    if (!list->dropFunc || !list->draggedItem || list->mouseState != kMouseDragging) {
        redrawList(list);
        return list;
    }
    const ListView &v = at.view;
    VeskScrollBar *bar = list->verticalBar;
    if (overHeader(at)) {
        if (bar && bar->position > 0) --bar->position;
        list->dropTarget = nullptr;
    } else if (belowRows(list, at)) {
        if (bar && bar->position < bar->maximum) ++bar->position;
        list->dropTarget = nullptr;
    } else if (const TreeRow *row = list->rows.at(at.row)) {
        double cellY = at.cellY;
        list->dropPosition = cellY < kBeforeFraction * v.rowHeight  ? VESK_LIST_DROP_BEFORE
                             : cellY > kAfterFraction * v.rowHeight ? VESK_LIST_DROP_AFTER
                                                                    : VESK_LIST_DROP_INTO;
        list->dropTarget = dropQuery(list, row->item, 0);
    }
    redrawList(list);
    return list;
}

// Shift: ask for every row between the anchor and this one, in order, then end the batch.
void *rangePress(VeskTreeList *list, const Pointer &at, void *item) {
    if (list->selectFunc) {
        int last = list->rows.count - 1;
        int lo = list->anchorRow < at.row ? list->anchorRow : at.row;
        int hi = list->anchorRow < at.row ? at.row : list->anchorRow;
        if (lo > last) lo = last;
        if (hi > last) hi = last;
        int action = stateQuery(list, item, VESK_LIST_SELECTED) ? VESK_LIST_DESELECT : VESK_LIST_SELECT_ADD;
        int i = lo;
        for (; i <= hi; ++i) {
            const TreeRow *row = list->rows.at(i);  // the previous answer may have rebuilt them
            if (!row || !list->selectFunc) break;
            if (select(list, row->item, i, action)) break;
        }
        select(list, nullptr, i, VESK_LIST_BATCH_END);
    }
    list->anchorRow = at.row;
    list->mouseState = kMouseFinished;
    return nullptr;
}

void *rowPress(VeskTreeList *list, const Pointer &at) {
    const TreeRow *pressed = list->rows.at(at.row);
    void *item = pressed->item;
    int depth = pressed->depth;
    list->mouseState = kMousePressed;
    list->draggedItem = item;
    list->dropTarget = nullptr;

    if (at.column == list->treeColumn && list->stateFunc &&
        stateQuery(list, item, VESK_LIST_HAS_CHILDREN)) {
        int centre = 10 * depth;
        if (centre - kExpanderLeft < at.cellX && at.cellX < centre + kExpanderRight) {
            list->mouseState = kMouseFinished;
            int action = stateQuery(list, item, VESK_LIST_COLLAPSED) ? VESK_LIST_EXPAND : VESK_LIST_COLLAPSE;
            select(list, item, at.column, action);
            listRefresh(list);  // even when the client ignored the request
            return list;
        }
    }
    if (at.qualifiers & IQ_SHIFT) return rangePress(list, at, item);

    if (list->clickFunc) {
        int answer = click(list, item, at, at.cellY);
        if (answer == kClickEndPress) {
            list->mouseState = kMouseIdle;
            redrawList(list);
            return nullptr;
        }
        if (answer == kClickIgnoreRest) list->mouseState = kMouseFinished;
        if (answer == kClickHandled || answer == kClickIgnoreRest) {
            list->anchorRow = at.row;
            return list;
        }
    }
    if (!list->selectFunc) {
        list->anchorRow = at.row;
        return list;
    }

    bool selected = stateQuery(list, item, VESK_LIST_SELECTED) != 0;
    int action;
    if (at.qualifiers & IQ_CTRL) {
        list->deferredSelect = 0;
        action = selected ? VESK_LIST_DESELECT : VESK_LIST_SELECT_ADD;
    } else {
        // A press on a selected row selects it alone only at the release, so that a
        // drag of several selected rows keeps them selected.
        list->deferredSelect = selected;
        list->anchorRow = at.row;
        list->activeColumn = at.column;
        action = VESK_LIST_SELECT_ONLY;
    }
    if (!list->deferredSelect) {
        select(list, item, at.column, action);
        int answer = select(list, nullptr, at.column, VESK_LIST_BATCH_END);
        if (answer == kBatchEndPress) {
            list->mouseState = kMouseIdle;
            return nullptr;
        }
        list->anchorRow = at.row;
        if (answer == kBatchFinish) list->mouseState = kMouseFinished;
        if (answer != kBatchGoOn) return list;
    } else {
        list->anchorRow = at.row;
    }
    return dragStep(list, at);
}

}  // namespace

namespace {

void *handleEvent(VeskTreeList *list, void *captured, int qualifiers, int x, int y) {
    if (getInt(list->control, CTL_FLAGS) & (CTLF_DISABLE | CTLF_INVISIBLE)) return nullptr;
    void *held = captured;
    // A bar's change redraws the list, whose callbacks may destroy it.
    if (list->horizontalBar) held = scrollEvent(list->horizontalBar, held, qualifiers, x, y);
    if (list->destroyed) return nullptr;
    if (list->verticalBar) held = scrollEvent(list->verticalBar, held, qualifiers, x, y);
    if (list->destroyed) return nullptr;
    if (held && held != list) return held;

    if (!(qualifiers & MOUSE_DOWN)) return release(list);
    if (list->mouseState == kMousePressed) {
        int dx = x - list->pressX, dy = y - list->pressY;
        bool moved = dx > kDragThreshold || dx < -kDragThreshold || dy > kDragThreshold ||
                     dy < -kDragThreshold;
        if (!list->dropFunc || !list->draggedItem || !moved) return list;
        list->mouseState = kMouseDragging;
    } else if (list->mouseState == kMouseResizing) {
        return resizeStep(list, x);
    }

    Pointer at{qualifiers, x, y, readView(list), 0, 0, 0, 0};
    const ListView &v = at.view;
    if (list->mouseState == kMouseIdle) {
        list->deferredSelect = 0;
        const long long right = static_cast<long long>(x) - v.hotX, down = belowTop(at);
        const long long hitW = static_cast<long long>(v.hotW) + 1 - (list->verticalBar ? kBarThickness : 0);
        const long long hitH = static_cast<long long>(v.hotH) + 1 - (list->horizontalBar ? kBarThickness : 0);
        if (right < 0 || right > hitW || down < 0 || down > hitH) return nullptr;
        list->pressX = x;
        list->pressY = y;
        list->draggedItem = nullptr;
        list->dropTarget = nullptr;
    }
    if (!findColumn(list, at)) return list;
    if (list->mouseState == kMouseIdle && overHeader(at)) return headerPress(list, at);

    // A drag past either end scrolls, whatever row lies under the pointer.
    if (list->mouseState == kMouseDragging && (overHeader(at) || belowRows(list, at)))
        return dragStep(list, at);

    const long long d = belowTop(at) - kHeaderHeight;
    const long long slots = d / v.rowHeight;
    const long long row = v.topRow + slots;
    at.cellY = static_cast<int>(d - slots * v.rowHeight);
    at.row = row >= 0 && row < list->rows.count ? static_cast<int>(row) : -1;
    // Slots outside the rows (past the last, or before the first when scrolled to a
    // negative index) count as the space below the last row. Above the rows (d < 0,
    // while dragging) the drag step scrolls up.
    bool outside = row >= list->rows.count || (row < 0 && d >= 0);
    if (outside) return clickOutsideRows(list, reinterpret_cast<void *>(intptr_t{-1}), at, at.cellY);
    if (list->mouseState == kMouseDragging || list->mouseState == kMouseFinished)
        return dragStep(list, at);
    return rowPress(list, at);
}

}  // namespace

void *listEvent(VeskTreeList *list, void *captured, int qualifiers, int x, int y) {
    if (!list || list->destroyed) return nullptr;
    ListCall call(list);
    void *held = handleEvent(list, captured, qualifiers, x, y);
    return list->destroyed ? nullptr : held;  // the client lets go of a destroyed list
}

}  // namespace vesk
