/*
 * Gathers the entry points of the menu button, the scroll bar and the tree list into one constant
 * table of function pointers, through which a client reaches all three. A create slot returns a
 * record that the client hands back to the other slots of the same control, and last to its
 * destroy slot. What the host calls back, such as menuDraw or menuItemName, stays out of the
 * table, as does scrollCreateEmbedded.
 */
#include "controls/menu_button.h"
#include "controls/scroll_bar.h"
#include "controls/tree_list.h"
#include "module/tables.h"

namespace vesk {

// The header names for clients the host's qualifier bits that the controls' events read.
static_assert(VESK_MOUSE_DOWN == MOUSE_DOWN && VESK_QUAL_TOGGLE == IQ_CTRL && VESK_QUAL_RANGE == IQ_SHIFT);

// A const at namespace scope is private to its file by default, so extern is what lets other files
// link to the table. Designated initializers must follow the member order of VeskPanelControls,
// and a slot left out compiles as a null pointer that crashes the client calling it.
extern const VeskPanelControls kPanelControls = {
    .menuCreate = menuCreate,
    .menuCreateFunc = menuCreateFunc,
    .menuSetCallback = menuSetCallback,
    .menuDeploy = menuDeploy,
    .menuControl = menuControl,
    .menuDestroy = menuDestroy,
    .scrollCreateHorizontal = scrollCreateHorizontal,
    .scrollCreateVertical = scrollCreateVertical,
    .scrollSetCallback = scrollSetCallback,
    .scrollGetPosition = scrollGetPosition,
    .scrollSetPosition = scrollSetPosition,
    .scrollGetSpan = scrollGetSpan,
    .scrollSetSpan = scrollSetSpan,
    .scrollGetMin = scrollGetMin,
    .scrollGetMax = scrollGetMax,
    .scrollSetMin = scrollSetMin,
    .scrollSetMax = scrollSetMax,
    .scrollSetRange = scrollSetRange,
    .scrollEvent = scrollEvent,
    .scrollControl = scrollControl,
    .scrollDestroy = scrollDestroy,
    .listCreate = listCreate,
    .listSetUserData = listSetUserData,
    .listSetStateFunc = listSetStateFunc,
    .listSetClickFunc = listSetClickFunc,
    .listSetSelectFunc = listSetSelectFunc,
    .listSetDropFunc = listSetDropFunc,
    .listSetCellDrawFunc = listSetCellDrawFunc,
    .listSetSpareFunc = listSetSpareFunc,
    .listSetColumnWidthFunc = listSetColumnWidthFunc,
    .listSetNextChildFunc = listSetNextChildFunc,
    .listSetChildAtFunc = listSetChildAtFunc,
    .listRefresh = listRefresh,
    .listRedraw = listRedraw,
    .listRowCount = listRowCount,
    .listFirstRow = listFirstRow,
    .listVisibleRows = listVisibleRows,
    .listScrollToItem = listScrollToItem,
    .listScrollToRow = listScrollToRow,
    .listRowHeight = listRowHeight,
    .listGetColumnWidth = listGetColumnWidth,
    .listSetColumnWidth = listSetColumnWidth,
    .listEvent = listEvent,
    .listControl = listControl,
    .listDestroy = listDestroy,
};

}  // namespace vesk
