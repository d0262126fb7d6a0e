#include "controls/scroll_bar.h"
#include "controls/tree_list.h"
#include "module/placeholder.h"
#include "module/tables.h"

namespace vesk {

extern const VeskPanelControls kPanelControls = {
    .menuCreate = VESK_PLACEHOLDER(VeskPanelControls, menuCreate),
    .menuCreateFunc = VESK_PLACEHOLDER(VeskPanelControls, menuCreateFunc),
    .menuSetCallback = VESK_PLACEHOLDER(VeskPanelControls, menuSetCallback),
    .menuDeploy = VESK_PLACEHOLDER(VeskPanelControls, menuDeploy),
    .menuControl = VESK_PLACEHOLDER(VeskPanelControls, menuControl),
    .menuDestroy = VESK_PLACEHOLDER(VeskPanelControls, menuDestroy),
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
