// TreeList record: creation with its embedded bars, setters, queries and destruction.
#include "controls/tree_list.h"

#include "controls/life_cycle.h"
#include "host/statics.h"
#include "module/heap.h"
#include "module/wrap.h"

namespace vesk {
namespace {

constexpr int kTextPadding = 2;  // row height = text height + this

// The services the list was granted, its blocks and the record.
void freeList(TreeList *list) {
    releasePanelAndRaster(*list);
    list->rows.free();
    list->columnWidths.free();
    release(list);
}

void barMoved(void *list, int) { redrawList(static_cast<TreeList *>(list)); }

void addBars(TreeList *list, int innerWidth, int innerHeight, int widthSum, bool horizontal,
             bool vertical) {
    if (horizontal) {
        ScrollBar *bar = scrollCreateEmbedded(list->global, list->panel, innerWidth, true,
                                              list->control, 0, innerHeight);
        if (bar) {
            scrollSetMax(bar, widthSum);
            scrollSetSpan(bar, innerWidth);
            scrollSetCallback(bar, barMoved, list);
        }
        list->horizontalBar = bar;
    }
    if (vertical) {
        ScrollBar *bar = scrollCreateEmbedded(list->global, list->panel, wrap::add(innerHeight, 1),
                                              false, list->control, innerWidth, -1);
        if (bar) {
            scrollSetMax(bar, 1);
            scrollSetSpan(bar, 1);
            scrollSetCallback(bar, barMoved, list);
        }
        list->verticalBar = bar;
    }
}

}  // namespace

// ---- Shared helpers ------------------------------------------------------------------

int rowHeight(TreeList *list) {
    int height = wrap::add(textHeight(list->panelFuncs), kTextPadding);
    return height < 1 ? 1 : height;  // the host's text height is not to be trusted
}

int barPosition(const ScrollBar *bar) { return bar ? bar->position : 0; }

int rowsAreaHeight(const TreeList *list, int hotH) {
    return list->horizontalBar ? wrap::sub(hotH, kBarThickness) : hotH;
}

ListView readView(TreeList *list, int *flags) {
    ListView view;
    view.hotX = getInt(list->control, CTL_HOTX);
    view.hotY = getInt(list->control, CTL_HOTY);
    view.hotW = getInt(list->control, CTL_HOTW);
    view.hotH = getInt(list->control, CTL_HOTH);
    if (flags) *flags = getInt(list->control, CTL_FLAGS);
    view.scrollX = barPosition(list->horizontalBar);
    view.topRow = barPosition(list->verticalBar);
    view.rowHeight = rowHeight(list);
    return view;
}

void redrawList(TreeList *list) { listDraw(list->control, list, DR_REFRESH); }

int columnWidth(const TreeList *list, int column) {
    const int *width = list->columnWidths.at(column);
    return width ? *width : 0;
}

void storeColumnWidth(TreeList *list, int column, int width) {
    int *stored = list->columnWidths.at(column);
    if (!stored) return;
    if (ScrollBar *bar = list->horizontalBar)
        scrollSetMax(bar, wrap::add(bar->maximum, wrap::sub(width, *stored)));
    *stored = width;
}

int stateQuery(TreeList *list, void *item, int query) {
    if (list->destroyed || !list->stateFunc) return 0;
    return list->stateFunc(list, list->userData, item, query);
}

// ---- Creation and destruction --------------------------------------------------------

TreeList *listCreate(VeskGlobalFunc global, void *panel, int width, int height,
                     const int *columnWidths, int treeColumn, int horizontalBar, int verticalBar) {
    if (!global || !panel) return nullptr;
    TreeList *list = static_cast<TreeList *>(allocate(sizeof(TreeList)));
    if (!list) return nullptr;
    *list = TreeList{};
    list->columnWidths.start(kGrowArrayStart);
    list->rows.start(kGrowArrayStart);
    if (!list->columnWidths.block || !list->rows.block) {  // nothing acquired yet: give up
        freeList(list);
        return nullptr;
    }
    list->panel = panel;
    list->treeColumn = treeColumn;
    list->dropPosition = LIST_DROP_NONE;
    list->global = global;
    if (!acquirePanelAndRaster(*list)) {
        freeList(list);
        return nullptr;
    }

    int widthSum = 0;
    for (const int *w = columnWidths; w && *w >= 1; ++w) {
        list->columnWidths.append(*w);
        widthSum = wrap::add(widthSum, *w);  // counted even when the append failed
    }

    int innerWidth = verticalBar ? wrap::sub(width, kBarThickness) : width;
    int innerHeight = horizontalBar ? wrap::sub(height, kBarThickness) : height;
    list->control = addAreaControl(list->panelFuncs, panel, "CanvasControl", wrap::sub(width, 1),
                                   wrap::sub(height, 1));
    if (!list->control) {
        freeList(list);
        return nullptr;
    }
    addBars(list, innerWidth, innerHeight, widthSum, horizontalBar != 0, verticalBar != 0);

    setCallback(list->control, CTL_USERDRAW, reinterpret_cast<void (*)(void)>(listDraw));
    setPointer(list->control, CTL_USERDATA, list);
    setCallback(list->control, CTL_USEREVENT, nullptr);
    return list;
}

void listDestroy(TreeList *list) {
    if (!list) return;
    if (list->activeCalls) {
        // From inside a callback: off the host now, freed by the outermost call. The bars
        // have calls under way only inside the list's own.
        if (!list->destroyed) setCallback(list->control, CTL_USERDRAW, nullptr);
        list->destroyed = 1;
        for (ScrollBar *bar : {list->horizontalBar, list->verticalBar})
            if (bar) bar->destroyed = 1;
        return;
    }
    scrollDestroy(list->horizontalBar);
    scrollDestroy(list->verticalBar);
    setCallback(list->control, CTL_USERDRAW, nullptr);
    freeList(list);
}

void finishTreeList(TreeList *list) {
    scrollDestroy(list->horizontalBar);
    scrollDestroy(list->verticalBar);
    freeList(list);
}

// ---- Setters -------------------------------------------------------------------------

void listSetUserData(TreeList *list, void *userData) {
    if (list) list->userData = userData;
}
void listSetStateFunc(TreeList *list, ListStateFunc func) {
    if (list) list->stateFunc = func;
}
void listSetClickFunc(TreeList *list, ListClickFunc func) {
    if (list) list->clickFunc = func;
}
void listSetSelectFunc(TreeList *list, ListSelectFunc func) {
    if (list) list->selectFunc = func;
}
void listSetDropFunc(TreeList *list, ListDropFunc func) {
    if (list) list->dropFunc = func;
}
void listSetCellDrawFunc(TreeList *list, ListCellDrawFunc func) {
    if (list) list->cellDrawFunc = func;
}
void listSetSpareFunc(TreeList *list, void *spare) {
    if (list) list->spare = spare;
}
void listSetColumnWidthFunc(TreeList *list, ListColumnWidthFunc func) {
    if (list) list->columnWidthFunc = func;
}
void listSetNextChildFunc(TreeList *list, ListNextChildFunc func) {
    if (list) list->nextChildFunc = func;
}
void listSetChildAtFunc(TreeList *list, ListChildAtFunc func) {
    if (list) list->childAtFunc = func;
}

void listSetColumnWidth(TreeList *list, int column, int width) {
    if (list) storeColumnWidth(list, column, width);
}

void listScrollToItem(TreeList *list, void *item) {
    if (!list || !list->verticalBar) return;
    for (int i = 0; i < list->rows.count; ++i) {
        if (list->rows.block[i].item == item) {
            scrollSetPosition(list->verticalBar, i);
            return;
        }
    }
}

// Any index is kept: drawing and events treat slots outside the rows as empty.
void listScrollToRow(TreeList *list, int row) {
    if (list && list->verticalBar) scrollSetPosition(list->verticalBar, row);
}

// ---- Queries -------------------------------------------------------------------------

void listRedraw(TreeList *list) {
    if (list) redrawList(list);
}

int listRowCount(TreeList *list) { return list ? list->rows.count : 0; }

// With a horizontal bar, only while its position is below the number of rows; never a
// record of an empty list.
void *listFirstRow(TreeList *list) {
    if (!list) return nullptr;
    if (list->horizontalBar && list->horizontalBar->position >= list->rows.count) return nullptr;
    return list->rows.at(0);
}

int listVisibleRows(TreeList *list) {
    if (!list) return 0;
    int area = wrap::sub(rowsAreaHeight(list, getInt(list->control, CTL_HOTH)), kHeaderHeight);
    int fit = area / rowHeight(list);
    return fit < list->rows.count ? fit : list->rows.count;
}

int listRowHeight(TreeList *list) { return list ? rowHeight(list) : 0; }

int listGetColumnWidth(TreeList *list, int column) { return list ? columnWidth(list, column) : 0; }

void *listControl(TreeList *list) { return list ? list->control : nullptr; }

}  // namespace vesk
