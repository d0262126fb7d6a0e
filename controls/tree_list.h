// VeskTreeList: a multi-column tree of the client's items on one canvas control, with a
// header and up to two embedded scroll bars. The list keeps only rows (item, depth,
// has-children); every item, selection, expansion and drop stays the client's.
//
// Client callbacks may call back into the list and rebuild its rows. So rows are
// addressed by index and read afresh after every callback; nothing keeps a pointer into
// the rows across a callback. A callback may also destroy the list: every call that can
// reach one holds a ListCall, and after each callback a destroyed list goes no further
// (base/life_cycle.h).
#pragma once

#include <cstdint>

#include "controls/grow_array.h"
#include "controls/scroll_bar.h"
#include "controls/tree_layout.h"
#include "base/life_cycle.h"
#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

namespace vesk {

// What the mouse is doing with the list, from one event to the next.
enum class ListMouse : int {
    Idle,      // no press under way
    Pressed,   // on the header or a row, not yet moved past the drag threshold
    Dragging,  // rows, onto other rows
    Resizing,  // a column, by its right border in the header
    Finished,  // the press is done with and waits for the release
};

// A drag of rows: the item pressed on and where it would land.
struct ListDrag {
    void *item = nullptr;
    void *target = nullptr;              // accepted by the drop function; null for none
    int position = VESK_LIST_DROP_NONE;  // the drop function may rewrite it
};

// One press, from the button going down to its release. Each press begins a new one;
// a refresh clears the drag.
struct ListPress {
    int x = 0, y = 0;             // where the button went down
    int activeColumn = 0;         // of a deferred selection, or the column being resized
    int resizeStartWidth = 0;     // that column's width when the resizing began
    bool deferredSelect = false;  // a selected row pressed: selected alone at the release
    ListDrag drag;
};

}  // namespace vesk

// One visible row. The item comes first: listFirstRow hands out a pointer to a row.
struct TreeRow {
    void *item;
    int depth;                  // 1 at the top level
    unsigned char hasChildren;  // the state function's answer when the row was collected
};

// The children of one expanded item while a refresh enumerates them, by the function
// that was set when their enumeration began.
struct TreeLevel {
    void *parent;
    VeskListNextChildFunc next;  // preferred when set
    VeskListChildAtFunc childAt;
    // Next-child: the child handled last (0 before the first); child-at: the index to ask
    // for next.
    std::intptr_t cursor;
};

struct VeskTreeList {
    LWPanelFuncs *panelFuncs = nullptr;
    LWRasterFuncs *rasterFuncs = nullptr;
    LWPanelID panel = nullptr;
    LWControl *control = nullptr;
    VeskScrollBar *horizontalBar = nullptr;
    VeskScrollBar *verticalBar = nullptr;
    VeskListStateFunc stateFunc = nullptr;
    VeskListClickFunc clickFunc = nullptr;
    VeskListSelectFunc selectFunc = nullptr;
    VeskListDropFunc dropFunc = nullptr;
    VeskListCellDrawFunc cellDrawFunc = nullptr;
    void *spare = nullptr;
    VeskListColumnWidthFunc columnWidthFunc = nullptr;
    VeskListNextChildFunc nextChildFunc = nullptr;
    VeskListChildAtFunc childAtFunc = nullptr;
    void *userData = nullptr;
    int treeColumn = 0;         // -1: no column shows the hierarchy
    vesk::ListMouse mouse = vesk::ListMouse::Idle;
    vesk::ListPress press;
    int anchorRow = 0;          // the last row pressed, where a range starts; kept across presses
    vesk::GrowArray<int> columnWidths;
    vesk::GrowArray<TreeRow> rows;  // by value in one block, kept from one refresh to the next
    vesk::GrowArray<TreeLevel> levels;  // a refresh's stack of expanded ancestors, kept empty between
    GlobalFunc global = nullptr;
    // Moves on at every refresh and at destruction from a callback: a row collection under
    // way stops as soon as it has moved.
    unsigned generation = 0;
    int activeCalls = 0;        // refreshes, draws and events under way
    unsigned char destroyed = 0;  // by a callback under way; freed when the last call returns
};

namespace vesk {

void finishTreeList(VeskTreeList *list);  // frees a list destroyed during one of its calls
using ListCall = CallScope<VeskTreeList, finishTreeList>;

void redrawList(VeskTreeList *list);  // the list's own draw, mode 3
// The column's width, 0 for a column that does not exist.
int columnWidth(const VeskTreeList *list, int column);
// Stores a width (nothing for a column that does not exist), first moving the
// horizontal bar's maximum by the change.
void storeColumnWidth(VeskTreeList *list, int column, int width);
// 0 without a state function, and once the list is destroyed.
int stateQuery(VeskTreeList *list, void *item, int query);

// The slots of the PanelControls table (21 to 44).
VeskTreeList *listCreate(VeskGlobalFunc global, void *panel, int width, int height,
                     const int *columnWidths, int treeColumn, int horizontalBar, int verticalBar);
void listSetUserData(VeskTreeList *list, void *userData);
void listSetStateFunc(VeskTreeList *list, VeskListStateFunc func);
void listSetClickFunc(VeskTreeList *list, VeskListClickFunc func);
void listSetSelectFunc(VeskTreeList *list, VeskListSelectFunc func);
void listSetDropFunc(VeskTreeList *list, VeskListDropFunc func);
void listSetCellDrawFunc(VeskTreeList *list, VeskListCellDrawFunc func);
void listSetSpareFunc(VeskTreeList *list, void *spare);
void listSetColumnWidthFunc(VeskTreeList *list, VeskListColumnWidthFunc func);
void listSetNextChildFunc(VeskTreeList *list, VeskListNextChildFunc func);
void listSetChildAtFunc(VeskTreeList *list, VeskListChildAtFunc func);
void listRefresh(VeskTreeList *list);
void listRedraw(VeskTreeList *list);
int listRowCount(VeskTreeList *list);
void *listFirstRow(VeskTreeList *list);
int listVisibleRows(VeskTreeList *list);
void listScrollToItem(VeskTreeList *list, void *item);
void listScrollToRow(VeskTreeList *list, int row);
int listRowHeight(VeskTreeList *list);
int listGetColumnWidth(VeskTreeList *list, int column);
void listSetColumnWidth(VeskTreeList *list, int column, int width);
void *listEvent(VeskTreeList *list, void *captured, int qualifiers, int x, int y);
void *listControl(VeskTreeList *list);
void listDestroy(VeskTreeList *list);

// The draw callback (control, list, mode).
void listDraw(LWControl *control, void *list, int mode);

}  // namespace vesk
