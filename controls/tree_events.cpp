// Mouse interaction: the client forwards its panel's events and keeps the pointer that
// comes back (the capture protocol shared with the scroll bars).
//
//   listEvent -> flags -> horizontal bar -> vertical bar
//     release           -> drop commit or deferred exclusive select -> refresh or draw
//     pressed           -> drag threshold -> dragging
//     resizing          -> new column width
//     idle, dragging,   -> column under the pointer -> header press | press below the
//     finished             rows | row press (expander, range, click, select) | drag step
//                          (auto-scroll at either end, drop target and position)
//
// Every selection, expansion and drop is the client's to make; its answers steer what
// happens next. Callbacks may rebuild the rows, so a row is looked up by index each time
// it is needed and only its item and depth, copied at the press, are carried across.
#include "controls/tree_list.h"
#include "base/shared_records.h"

namespace vesk {
namespace {

constexpr int kDragThreshold = 3;   // pixels of movement before a press becomes a drag
constexpr int kResizeGrab = 3;      // header pixels right of a border that grab it
constexpr int kMinWidthOwn = 5;     // resizing without a column-width function
constexpr int kMinWidthClient = 1;  // resizing with one
constexpr double kBeforeFraction = 0.3333;
constexpr double kAfterFraction = 0.6666;

constexpr int kClickHandled = 1, kClickIgnoreRest = 2, kClickEndPress = 3;  // the click function's answers
constexpr int kBatchGoOn = 0, kBatchFinish = 2, kBatchEndPress = 3;        // the batch end's answers

struct Pointer {
    int qualifiers, x, y;
    ListLayout layout;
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
    ListDrag &drag = list->press.drag;
    return f(list, list->userData, drag.item, target, &drag.position, commit);
}

// An answer 3: the press ends at once and the client lets go of the list.
void *endPress(VeskTreeList *list, bool draw) {
    list->mouse = ListMouse::Idle;
    if (draw) redrawList(list);
    return nullptr;
}

// The answer of a click on the header or below the rows.
void *clickOutsideRows(VeskTreeList *list, void *item, const Pointer &at, int y) {
    if (!list->clickFunc) return list;
    int answer = click(list, item, at, y);
    if (answer == kClickIgnoreRest) list->mouse = ListMouse::Finished;
    if (answer == kClickEndPress) return endPress(list, true);
    return list;
}

void *release(VeskTreeList *list) {
    bool rebuild = false;
    const ListPress &press = list->press;
    if (list->mouse == ListMouse::Dragging) {
        if (list->dropFunc && press.drag.item && press.drag.target && press.drag.position != VESK_LIST_DROP_NONE) {
            void *answer = dropQuery(list, press.drag.target, 1);
            rebuild = answer && press.drag.position != VESK_LIST_DROP_NONE;
        }
    } else if (press.deferredSelect && list->selectFunc) {
        if (const TreeRow *anchor = list->rows.at(list->anchorRow)) {
            select(list, anchor->item, press.activeColumn, VESK_LIST_SELECT_ONLY);
            select(list, nullptr, press.activeColumn, VESK_LIST_BATCH_END);
        }
    }
    list->mouse = ListMouse::Idle;
    if (rebuild)
        listRefresh(list);
    else
        redrawList(list);
    return nullptr;
}

void *resizeStep(VeskTreeList *list, int x) {
    int width = list->press.resizeStartWidth + x - list->press.x;
    if (VeskListColumnWidthFunc f = list->columnWidthFunc) {
        width = f(list, list->userData, list->press.activeColumn, width);
        if (width < kMinWidthClient) width = kMinWidthClient;
    } else if (width < kMinWidthOwn) {
        width = kMinWidthOwn;
    }
    storeColumnWidth(list, list->press.activeColumn, width);
    redrawList(list);
    return list;
}

// The pointer against the hot area, in 64 bits: the hot area and the pointer may lie
// anywhere in the int range, and a wrapped difference would put the pointer somewhere
// else, even on a row that is not there.
long long rightOfLeft(const Pointer &at) { return static_cast<long long>(at.x) - at.layout.hotX; }
long long belowTop(const Pointer &at) { return static_cast<long long>(at.y) - at.layout.hotY; }
bool overHeader(const Pointer &at) { return belowTop(at) < kHeaderHeight; }
// Past the rows a drag scrolls down.
bool belowRows(const Pointer &at) { return belowTop(at) > at.layout.hitH; }
bool insideList(const Pointer &at) {
    const long long right = rightOfLeft(at), down = belowTop(at);
    return right >= 0 && right <= at.layout.hitW && down >= 0 && down <= at.layout.hitH;
}

// The first column whose right edge lies right of x; false right of the last column.
bool findColumn(const VeskTreeList *list, Pointer &at) {
    const long long inView = rightOfLeft(at) + at.layout.scrollX;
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
    list->mouse = ListMouse::Pressed;
    if (at.cellX < kResizeGrab && at.column > 0) {
        list->mouse = ListMouse::Resizing;
        list->press.activeColumn = at.column - 1;
        list->press.resizeStartWidth = columnWidth(list, at.column - 1);
        return list;
    }
    // A header press lies within the hot area: 1 to 18 from the header's foot.
    return clickOutsideRows(list, nullptr, at, static_cast<int>(kHeaderHeight - belowTop(at)));
}

void *dragStep(VeskTreeList *list, const Pointer &at) {
    ListDrag &drag = list->press.drag;
    if (!list->dropFunc || !drag.item || list->mouse != ListMouse::Dragging) {
        redrawList(list);
        return list;
    }
    VeskScrollBar *bar = list->verticalBar;
    if (overHeader(at)) {
        if (bar && bar->position > 0) --bar->position;
        drag.target = nullptr;
    } else if (belowRows(at)) {
        if (bar && bar->position < bar->maximum) ++bar->position;
        drag.target = nullptr;
    } else if (const TreeRow *row = list->rows.at(at.row)) {
        const double cellY = at.cellY, rowHeight = at.layout.rowHeight;
        drag.position = cellY < kBeforeFraction * rowHeight  ? VESK_LIST_DROP_BEFORE
                        : cellY > kAfterFraction * rowHeight ? VESK_LIST_DROP_AFTER
                                                             : VESK_LIST_DROP_INTO;
        drag.target = dropQuery(list, row->item, 0);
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
    list->mouse = ListMouse::Finished;
    return nullptr;
}

// The request for one item, then the end of the batch, whose answer is returned.
int selectOne(VeskTreeList *list, void *item, int column, int action) {
    select(list, item, column, action);
    return select(list, nullptr, column, VESK_LIST_BATCH_END);
}

void *rowPress(VeskTreeList *list, const Pointer &at) {
    const TreeRow *pressed = list->rows.at(at.row);
    void *item = pressed->item;
    const ExpanderSpan expander = expanderSpan(pressed->depth);
    list->mouse = ListMouse::Pressed;
    list->press.drag.item = item;

    if (at.column == list->treeColumn && list->stateFunc &&
        stateQuery(list, item, VESK_LIST_HAS_CHILDREN)) {
        if (expander.left < at.cellX && at.cellX < expander.right) {
            list->mouse = ListMouse::Finished;
            int action = stateQuery(list, item, VESK_LIST_COLLAPSED) ? VESK_LIST_EXPAND : VESK_LIST_COLLAPSE;
            select(list, item, at.column, action);
            listRefresh(list);  // even when the client ignored the request
            return list;
        }
    }
    if (at.qualifiers & IQ_SHIFT) return rangePress(list, at, item);

    bool handled = false;
    if (list->clickFunc) {
        int answer = click(list, item, at, at.cellY);
        if (answer == kClickEndPress) return endPress(list, true);
        if (answer == kClickIgnoreRest) list->mouse = ListMouse::Finished;
        handled = answer == kClickHandled || answer == kClickIgnoreRest;
    }
    const bool selects = !handled && list->selectFunc;
    const bool toggle = (at.qualifiers & IQ_CTRL) != 0;
    const bool selected = selects && stateQuery(list, item, VESK_LIST_SELECTED) != 0;
    // A press on a selected row selects it alone only at the release, so that a drag of
    // several selected rows keeps them selected.
    list->press.deferredSelect = !toggle && selected;
    int batch = kBatchGoOn;
    if (selects && toggle) {
        batch = selectOne(list, item, at.column, selected ? VESK_LIST_DESELECT : VESK_LIST_SELECT_ADD);
        if (batch == kBatchEndPress) return endPress(list, false);
    }
    // The anchor moves to this row, unless the answer to a toggle ended the press.
    list->anchorRow = at.row;
    if (!selects) return list;
    if (!toggle) {
        list->press.activeColumn = at.column;
        if (!selected) batch = selectOne(list, item, at.column, VESK_LIST_SELECT_ONLY);
        if (batch == kBatchEndPress) return endPress(list, false);
    }
    if (batch == kBatchFinish) list->mouse = ListMouse::Finished;
    if (batch != kBatchGoOn) return list;
    return dragStep(list, at);
}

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
    if (list->mouse == ListMouse::Pressed) {
        int dx = x - list->press.x, dy = y - list->press.y;
        bool moved = dx > kDragThreshold || dx < -kDragThreshold || dy > kDragThreshold ||
                     dy < -kDragThreshold;
        if (!list->dropFunc || !list->press.drag.item || !moved) return list;
        list->mouse = ListMouse::Dragging;
    } else if (list->mouse == ListMouse::Resizing) {
        return resizeStep(list, x);
    }

    Pointer at{qualifiers, x, y, readLayout(list), 0, 0, 0, 0};
    const ListLayout &layout = at.layout;
    if (list->mouse == ListMouse::Idle) {
        // Every press begins afresh, even one outside the list.
        list->press = ListPress{};
        list->press.x = x;
        list->press.y = y;
        if (!insideList(at)) return nullptr;
    }
    if (!findColumn(list, at)) return list;
    if (list->mouse == ListMouse::Idle && overHeader(at)) return headerPress(list, at);

    // A drag past either end scrolls, whatever row lies under the pointer.
    if (list->mouse == ListMouse::Dragging && (overHeader(at) || belowRows(at))) return dragStep(list, at);

    const long long d = belowTop(at) - kHeaderHeight;
    const long long slots = d / layout.rowHeight;
    const long long row = layout.topRow + slots;
    at.cellY = static_cast<int>(d - slots * layout.rowHeight);
    at.row = row >= 0 && row < list->rows.count ? static_cast<int>(row) : -1;
    // Slots outside the rows (past the last, or before the first when scrolled to a
    // negative index) count as the space below the last row. Above the rows (d < 0,
    // while dragging) the drag step scrolls up.
    bool outside = row >= list->rows.count || (row < 0 && d >= 0);
    if (outside) return clickOutsideRows(list, reinterpret_cast<void *>(intptr_t{-1}), at, at.cellY);
    if (list->mouse == ListMouse::Dragging || list->mouse == ListMouse::Finished)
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
