// The Vesk_PanelTools table.
#include "module/tables.h"
#include "layout/tool_entries.h"

namespace vesk {

// activatePanelTools hands clients this table's address, so each tool is reached by its slot's
// position. The initialisers have to follow the member order of VeskPanelTools. Leaving one out
// would still compile, because the size check in tables.h measures the type and not this list.
extern const VeskPanelTools kPanelTools = {
    .alignLabels = tools::alignLabels,
    .alignLabelsList = tools::alignLabelsList,
    .alignLeft = tools::alignLeft,
    .alignLeftList = tools::alignLeftList,
    .alignCenter = tools::alignCenter,
    .alignCenterList = tools::alignCenterList,
    .placeBelow = tools::placeBelow,
    .placeBelowList = tools::placeBelowList,
    .placeRight = tools::placeRight,
    .placeRightList = tools::placeRightList,
    .alignRight = tools::alignRight,
    .alignRightList = tools::alignRightList,
    .alignPanelRight = tools::alignPanelRight,
    .alignPanelRightList = tools::alignPanelRightList,
    .placeRightBottom = tools::placeRightBottom,
    .placeRightBottomList = tools::placeRightBottomList,
    .placeAbove = tools::placeAbove,
    .placeAboveList = tools::placeAboveList,
    .moveBy = tools::moveBy,
    .moveByList = tools::moveByList,
};

}  // namespace vesk
