#include "controls/menu_button.h"
#include "controls/scroll_bar.h"
#include "module/placeholder.h"
#include "module/tables.h"

namespace vesk {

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
    .listCreate = VESK_PLACEHOLDER(VeskPanelControls, listCreate),
    .listSetUserData = VESK_PLACEHOLDER(VeskPanelControls, listSetUserData),
    .listSetStateFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetStateFunc),
    .listSetClickFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetClickFunc),
    .listSetSelectFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetSelectFunc),
    .listSetDropFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetDropFunc),
    .listSetCellDrawFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetCellDrawFunc),
    .listSetSpareFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetSpareFunc),
    .listSetColumnWidthFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetColumnWidthFunc),
    .listSetNextChildFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetNextChildFunc),
    .listSetChildAtFunc = VESK_PLACEHOLDER(VeskPanelControls, listSetChildAtFunc),
    .listRefresh = VESK_PLACEHOLDER(VeskPanelControls, listRefresh),
    .listRedraw = VESK_PLACEHOLDER(VeskPanelControls, listRedraw),
    .listRowCount = VESK_PLACEHOLDER(VeskPanelControls, listRowCount),
    .listFirstRow = VESK_PLACEHOLDER(VeskPanelControls, listFirstRow),
    .listVisibleRows = VESK_PLACEHOLDER(VeskPanelControls, listVisibleRows),
    .listScrollToItem = VESK_PLACEHOLDER(VeskPanelControls, listScrollToItem),
    .listScrollToRow = VESK_PLACEHOLDER(VeskPanelControls, listScrollToRow),
    .listRowHeight = VESK_PLACEHOLDER(VeskPanelControls, listRowHeight),
    .listGetColumnWidth = VESK_PLACEHOLDER(VeskPanelControls, listGetColumnWidth),
    .listSetColumnWidth = VESK_PLACEHOLDER(VeskPanelControls, listSetColumnWidth),
    .listEvent = VESK_PLACEHOLDER(VeskPanelControls, listEvent),
    .listControl = VESK_PLACEHOLDER(VeskPanelControls, listControl),
    .listDestroy = VESK_PLACEHOLDER(VeskPanelControls, listDestroy),
};

}  // namespace vesk
