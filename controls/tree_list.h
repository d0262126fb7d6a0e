// TreeList: a multi-column tree of the client's items on one canvas control, with a
// header and up to two embedded scroll bars. The list keeps only rows (item, depth,
// has-children); every item, selection, expansion and drop stays the client's.
//
// Client callbacks may call back into the list and rebuild its rows. So rows are
// addressed by index and read afresh after every callback; nothing keeps a pointer into
// the rows across a callback. A callback may also destroy the list: every call that can
// reach one holds a ListCall, and after each callback a destroyed list goes no further
// (life_cycle.h).
#pragma once

#include "controls/grow_array.h"
#include "controls/life_cycle.h"
#include "controls/scroll_bar.h"
#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

// One visible row. The item comes first: listFirstRow hands out a pointer to a row.
struct TreeRow {
    void *item;
    int depth;                  // 1 at the top level
    unsigned char hasChildren;  // the state function's answer when the row was collected
};

struct TreeList {
    LWPanelFuncs *panelFuncs;
    LWRasterFuncs *rasterFuncs;
    LWPanelID panel;
    LWControl *control;
    ScrollBar *horizontalBar;
    ScrollBar *verticalBar;
    ListStateFunc stateFunc;
    ListClickFunc clickFunc;
    ListSelectFunc selectFunc;
    ListDropFunc dropFunc;
    ListCellDrawFunc cellDrawFunc;
    void *spare;
    ListColumnWidthFunc columnWidthFunc;
    ListNextChildFunc nextChildFunc;
    ListChildAtFunc childAtFunc;
    void *userData;
    int treeColumn;             // -1: no column shows the hierarchy
    int mouseState;             // ListMouseState
    void *draggedItem;
    void *dropTarget;
    int dropPosition;
    int pressX, pressY;
    int anchorRow;
    int activeColumn;
    int resizeStartWidth;
    unsigned char deferredSelect;
    vesk::GrowArray<int> columnWidths;
    vesk::GrowArray<TreeRow> rows;  // by value in one block, kept from one refresh to the next
    GlobalFunc global;
    unsigned refreshCount;      // tells a row collection that a callback rebuilt the rows
    int activeCalls;            // refreshes, draws and events under way
    unsigned char destroyed;    // by a callback under way; freed when the last call returns
};

namespace vesk {

enum ListMouseState : int {
    kMouseIdle = 0,
    kMousePressed = 1,
    kMouseDragging = 2,
    kMouseResizing = 3,
    kMouseFinished = 4,
};

inline constexpr int kHeaderHeight = 18;  // 17 of header colour and a black line
inline constexpr int kBarThickness = 17;

// The hot area and the view, read from the host and the bars. With flags, the control's
// flags are read between the hot area and the text height, the order the draw reads them.
struct ListView {
    int hotX, hotY, hotW, hotH;
    int scrollX;    // the horizontal bar's position
    int topRow;     // the vertical bar's position
    int rowHeight;  // never below 1
};
ListView readView(TreeList *list, int *flags = nullptr);

void finishTreeList(TreeList *list);  // frees a list destroyed during one of its calls
using ListCall = CallScope<TreeList, finishTreeList>;

int rowHeight(TreeList *list);
int barPosition(const ScrollBar *bar);
// Height left for rows and header: the hot height less a horizontal bar.
int rowsAreaHeight(const TreeList *list, int hotH);
void redrawList(TreeList *list);  // the list's own draw, mode 3
// The column's width, 0 for a column that does not exist.
int columnWidth(const TreeList *list, int column);
// Stores a width (nothing for a column that does not exist), first moving the
// horizontal bar's maximum by the change.
void storeColumnWidth(TreeList *list, int column, int width);
// 0 without a state function, and once the list is destroyed.
int stateQuery(TreeList *list, void *item, int query);

// The slots of the PanelControls table (21 to 44).
TreeList *listCreate(VeskGlobalFunc global, void *panel, int width, int height,
                     const int *columnWidths, int treeColumn, int horizontalBar, int verticalBar);
void listSetUserData(TreeList *list, void *userData);
void listSetStateFunc(TreeList *list, ListStateFunc func);
void listSetClickFunc(TreeList *list, ListClickFunc func);
void listSetSelectFunc(TreeList *list, ListSelectFunc func);
void listSetDropFunc(TreeList *list, ListDropFunc func);
void listSetCellDrawFunc(TreeList *list, ListCellDrawFunc func);
void listSetSpareFunc(TreeList *list, void *spare);
void listSetColumnWidthFunc(TreeList *list, ListColumnWidthFunc func);
void listSetNextChildFunc(TreeList *list, ListNextChildFunc func);
void listSetChildAtFunc(TreeList *list, ListChildAtFunc func);
void listRefresh(TreeList *list);
void listRedraw(TreeList *list);
int listRowCount(TreeList *list);
void *listFirstRow(TreeList *list);
int listVisibleRows(TreeList *list);
void listScrollToItem(TreeList *list, void *item);
void listScrollToRow(TreeList *list, int row);
int listRowHeight(TreeList *list);
int listGetColumnWidth(TreeList *list, int column);
void listSetColumnWidth(TreeList *list, int column, int width);
void *listEvent(TreeList *list, void *captured, int qualifiers, int x, int y);
void *listControl(TreeList *list);
void listDestroy(TreeList *list);

// The draw callback (control, list, mode).
void listDraw(LWControl *control, void *list, int mode);

}  // namespace vesk
