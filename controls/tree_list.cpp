// VeskTreeList record: creation with its embedded bars, setters, queries and destruction.
#include "controls/tree_list.h"

#include "base/life_cycle.h"
#include "base/shared_records.h"
#include "base/heap.h"

namespace vesk {
namespace {

// The services the list was granted, its blocks and the record.
void freeList(VeskTreeList *list) {
    // Also runs on a half-built list when listCreate gives up. The bars are not freed here:
    // callers that may have them destroy them first, while the list still holds their pointers.
    // The record goes last because the arrays are its members.
    releaseServices(*list);
    list->rows.free();
    list->levels.free();
    list->columnWidths.free();
    destroy(list);
}

// The int is ignored, since readLayout takes the position from the bar itself.
void barMoved(void *list, int) { redrawList(static_cast<VeskTreeList *>(list)); }

// A bar that cannot be created is stored as null, and the list carries on as if it had not been
// asked for. Both bars sit on the list's control, so that must exist already.
void addBars(VeskTreeList *list, int innerWidth, int innerHeight, int widthSum, bool horizontal,
             bool vertical) {
    if (horizontal) {
        VeskScrollBar *bar = scrollCreateEmbedded(list->global, list->panel, innerWidth, true,
                                              list->control, 0, innerHeight);
        if (bar) {
            scrollSetMax(bar, widthSum);
            scrollSetSpan(bar, innerWidth);
            scrollSetCallback(bar, barMoved, list);
        }
        list->horizontalBar = bar;
    }
    if (vertical) {
        VeskScrollBar *bar = scrollCreateEmbedded(list->global, list->panel, innerHeight + 1,
                                              false, list->control, innerWidth, -1);
        if (bar) {
            // Placeholder range while there are no rows; listRefresh sets the real maximum and
            // span from the row count and page size.
            scrollSetMax(bar, 1);
            scrollSetSpan(bar, 1);
            scrollSetCallback(bar, barMoved, list);
        }
        list->verticalBar = bar;
    }
}

}  // namespace

// ---- Shared helpers ------------------------------------------------------------------

void redrawList(VeskTreeList *list) { listDraw(list->control, list, DR_REFRESH); }

int columnWidth(const VeskTreeList *list, int column) {
    const int *width = list->columnWidths.at(column);
    return width ? *width : 0;
}

void storeColumnWidth(VeskTreeList *list, int column, int width) {
    int *stored = list->columnWidths.at(column);
    if (!stored) return;
    // The maximum must move before the new width is stored, because the change is taken from the
    // old one. With a maximum of 300, widening a column from 80 to 100 gives 300 + 100 - 80 = 320;
    // after the store the change would always be 0.
    if (VeskScrollBar *bar = list->horizontalBar)
        scrollSetMax(bar, bar->maximum + width - *stored);
    *stored = width;
}

int stateQuery(VeskTreeList *list, void *item, int query) {
    if (list->destroyed || !list->stateFunc) return 0;
    return list->stateFunc(list, list->userData, item, query);
}

// ---- Creation and destruction --------------------------------------------------------

VeskTreeList *listCreate(VeskGlobalFunc global, void *panel, int width, int height,
                     const int *columnWidths, int treeColumn, int horizontalBar, int verticalBar) {
    if (!global || !panel) return nullptr;
    VeskTreeList *list = create<VeskTreeList>();
    if (!list) return nullptr;
    list->panel = panel;
    list->treeColumn = treeColumn;
    list->global = global;
    list->columnWidths.start(kGrowArrayStart);
    list->rows.start(kGrowArrayStart);
    if (!list->columnWidths.block || !list->rows.block) {  // nothing acquired yet: give up
        freeList(list);
        return nullptr;
    }
    if (!acquireServices(*list)) {
        freeList(list);
        return nullptr;
    }

    int widthSum = 0;
    // The first value below 1 ends the client's array, so it needs a terminator: {120, 60, 0}
    // makes two columns and a sum of 180. A null array makes a list without columns.
    for (const int *w = columnWidths; w && *w >= 1; ++w) {
        list->columnWidths.append(*w);
        widthSum += *w;  // counted even when the append failed
    }

    // Each bar takes its thickness from the other direction: the vertical one narrows the room for
    // columns, the horizontal one lowers the room for rows.
    int innerWidth = verticalBar ? width - kScrollThickness : width;
    int innerHeight = horizontalBar ? height - kScrollThickness : height;
    list->control = addArea(list->panelFuncs, panel, control_kind::kCanvas, width - 1, height - 1);
    if (!list->control) {
        freeList(list);
        return nullptr;
    }
    addBars(list, innerWidth, innerHeight, widthSum, horizontalBar != 0, verticalBar != 0);

    setCallback(list->control, CTL_USERDRAW, reinterpret_cast<void (*)(void)>(listDraw));
    // The draw callback receives this pointer as its list argument, so it must stay valid until
    // listDestroy removes the callback.
    setPointer(list->control, CTL_USERDATA, list);
    setCallback(list->control, CTL_USEREVENT, nullptr);
    return list;
}

void listDestroy(VeskTreeList *list) {
    if (!list) return;
    if (list->activeCalls) {
        // From inside a callback: off the host now, freed by the outermost call. The bars
        // have calls under way only inside the list's own.
        if (!list->destroyed) setCallback(list->control, CTL_USERDRAW, nullptr);
        list->destroyed = 1;
        ++list->generation;  // a row collection under way stops
        for (VeskScrollBar *bar : {list->horizontalBar, list->verticalBar})
            if (bar) bar->destroyed = 1;
        // The record stays readable for the calls still under way; finishTreeList frees it once
        // the last of them has returned.
        return;
    }
    scrollDestroy(list->horizontalBar);
    scrollDestroy(list->verticalBar);
    // The control outlives the list, so the callback has to go before the record does, or the host
    // would draw from freed memory.
    setCallback(list->control, CTL_USERDRAW, nullptr);
    freeList(list);
}

// Reached through ListCall after listDestroy has only marked the list and its bars. The draw
// callback was taken off the control at that point, so just the memory and services are left to
// release.
void finishTreeList(VeskTreeList *list) {
    scrollDestroy(list->horizontalBar);
    scrollDestroy(list->verticalBar);
    freeList(list);
}

// ---- Setters -------------------------------------------------------------------------

void listSetUserData(VeskTreeList *list, void *userData) {
    if (list) list->userData = userData;
}
// Without a state function a refresh takes each item as childless, so only the top level is
// listed. The row collection reads the pointer again before each query, so a change made inside a
// callback counts from the next one.
void listSetStateFunc(VeskTreeList *list, VeskListStateFunc func) {
    if (list) list->stateFunc = func;
}
void listSetClickFunc(VeskTreeList *list, VeskListClickFunc func) {
    if (list) list->clickFunc = func;
}
void listSetSelectFunc(VeskTreeList *list, VeskListSelectFunc func) {
    if (list) list->selectFunc = func;
}
void listSetDropFunc(VeskTreeList *list, VeskListDropFunc func) {
    if (list) list->dropFunc = func;
}
void listSetCellDrawFunc(VeskTreeList *list, VeskListCellDrawFunc func) {
    if (list) list->cellDrawFunc = func;
}
void listSetSpareFunc(VeskTreeList *list, void *spare) {
    if (list) list->spare = spare;
}
void listSetColumnWidthFunc(VeskTreeList *list, VeskListColumnWidthFunc func) {
    if (list) list->columnWidthFunc = func;
}
// A refresh copies this pointer when it enters a level, so a change made during the walk reaches
// only levels begun afterwards.
void listSetNextChildFunc(VeskTreeList *list, VeskListNextChildFunc func) {
    if (list) list->nextChildFunc = func;
}
// Used for levels that began without a next-child function; it is asked for index 0, 1, 2 and so
// on until it returns null.
void listSetChildAtFunc(VeskTreeList *list, VeskListChildAtFunc func) {
    if (list) list->childAtFunc = func;
}

// The client's column width function is not called from here.
void listSetColumnWidth(VeskTreeList *list, int column, int width) {
    if (list) storeColumnWidth(list, column, width);
}

void listScrollToItem(VeskTreeList *list, void *item) {
    if (!list || !list->verticalBar) return;
    // Only collected rows are searched, so an item under a collapsed parent is not found and the
    // position stays as it is. If an item occurs twice, the first row wins. The row index serves
    // directly as the bar position.
    for (int i = 0; i < list->rows.count; ++i) {
        if (list->rows.block[i].item == item) {
            scrollSetPosition(list->verticalBar, i);
            return;
        }
    }
}

// Any index is kept: drawing and events treat slots outside the rows as empty.
void listScrollToRow(VeskTreeList *list, int row) {
    if (list && list->verticalBar) scrollSetPosition(list->verticalBar, row);
}

// ---- Queries -------------------------------------------------------------------------

void listRedraw(VeskTreeList *list) {
    if (list) redrawList(list);
}

// Counts the rows of the last refresh, without those under collapsed items. Asked from a callback
// during a refresh, it gives the rows collected so far.
int listRowCount(VeskTreeList *list) { return list ? list->rows.count : 0; }

// With a horizontal bar, only while its position is below the number of rows; never a
// record of an empty list.
void *listFirstRow(VeskTreeList *list) {
    if (!list) return nullptr;
    if (list->horizontalBar && list->horizontalBar->position >= list->rows.count) return nullptr;
    // Points into the row block, so the client may use it only until the next refresh, which
    // overwrites the rows and may move them.
    return list->rows.at(0);
}

int listVisibleRows(VeskTreeList *list) {
    if (!list) return 0;
    const int hotH = getInt(list->control, CTL_HOTH);
    const int fit = pageRows(list, hotH, rowHeight(list));
    // The scroll position plays no part: with room for 5 rows and 12 in the list the answer is 5,
    // even when scrolled to the last row.
    return fit < list->rows.count ? fit : list->rows.count;
}

int listRowHeight(VeskTreeList *list) { return list ? rowHeight(list) : 0; }

int listGetColumnWidth(VeskTreeList *list, int column) { return list ? columnWidth(list, column) : 0; }

void *listControl(VeskTreeList *list) { return list ? list->control : nullptr; }

}  // namespace vesk
