// The twenty layout tools, with the argument types of their table slots. Each answers 1
// when it ran and 0 when it refused a null argument, before any host call.
#pragma once

namespace vesk::tools {

// align_tools.cpp
int alignLabels(void *a, void *b, int gap);
int alignLabelsList(void **list, int gap);
int alignLeft(void *a, void *b);
int alignLeftList(void **list);
int alignCenter(void *a, void *b, int gap);
int alignCenterList(void **list, int gap);
int alignRight(void *a, void *b, int inset, int below, int gap);
int alignRightList(void **list, int inset, int below, int gap);
int alignPanelRight(const void *panelFuncs, void *panel, void *control, int margin);
int alignPanelRightList(const void *panelFuncs, void *panel, void **list, int margin, int below,
                        int gap);

// place_tools.cpp
int placeBelow(void *a, void *b, int gap);
int placeBelowList(void **list, int gap);
int placeRight(void *a, void *b, int gap);
int placeRightList(void **list, int gap);
int placeRightBottom(void *a, void *b, int gap);
int placeRightBottomList(void **list, int gap);
int placeAbove(void *a, void *b, int gap);
int placeAboveList(void **list, int gap);
int moveBy(void *control, int dx, int dy);
int moveByList(void **list, int dx, int dy);

}  // namespace vesk::tools
