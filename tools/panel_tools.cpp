/*
 * Defines the constant table of panel layout operations, in which every entry, both the plain form
 * and its List twin, is filled by VESK_PLACEHOLDER from the table type and the member's own name.
 */
#include "module/placeholder.h"
#include "module/tables.h"

namespace vesk {

// A namespace-scope const has internal linkage by default, so extern is needed for other source
// files to link to this table. Designated initializers must follow the member order of
// VeskPanelTools, and a member left out gets no error, just its default or zero value, so a new
// member needs its own row here.
extern const VeskPanelTools kPanelTools = {
    .alignLabels = VESK_PLACEHOLDER(VeskPanelTools, alignLabels),
    .alignLabelsList = VESK_PLACEHOLDER(VeskPanelTools, alignLabelsList),
    .alignLeft = VESK_PLACEHOLDER(VeskPanelTools, alignLeft),
    .alignLeftList = VESK_PLACEHOLDER(VeskPanelTools, alignLeftList),
    .alignCenter = VESK_PLACEHOLDER(VeskPanelTools, alignCenter),
    .alignCenterList = VESK_PLACEHOLDER(VeskPanelTools, alignCenterList),
    .placeBelow = VESK_PLACEHOLDER(VeskPanelTools, placeBelow),
    .placeBelowList = VESK_PLACEHOLDER(VeskPanelTools, placeBelowList),
    .placeRight = VESK_PLACEHOLDER(VeskPanelTools, placeRight),
    .placeRightList = VESK_PLACEHOLDER(VeskPanelTools, placeRightList),
    .alignRight = VESK_PLACEHOLDER(VeskPanelTools, alignRight),
    .alignRightList = VESK_PLACEHOLDER(VeskPanelTools, alignRightList),
    .alignPanelRight = VESK_PLACEHOLDER(VeskPanelTools, alignPanelRight),
    .alignPanelRightList = VESK_PLACEHOLDER(VeskPanelTools, alignPanelRightList),
    .placeRightBottom = VESK_PLACEHOLDER(VeskPanelTools, placeRightBottom),
    .placeRightBottomList = VESK_PLACEHOLDER(VeskPanelTools, placeRightBottomList),
    .placeAbove = VESK_PLACEHOLDER(VeskPanelTools, placeAbove),
    .placeAboveList = VESK_PLACEHOLDER(VeskPanelTools, placeAboveList),
    .moveBy = VESK_PLACEHOLDER(VeskPanelTools, moveBy),
    .moveByList = VESK_PLACEHOLDER(VeskPanelTools, moveByList),
};

}  // namespace vesk
