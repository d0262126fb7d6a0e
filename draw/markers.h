// The expand/collapse marker and the panel resize grip.
#pragma once

#include "draw/draw_target.h"
#include "host/panel_services.h"

namespace vesk {

// Shape 0: a small solid triangle centred on (x, y), pointing right when collapsed and
// down when expanded. Shape 1: a minus (expanded) or plus (collapsed) inside the box
// (x, y, width, height). Other shapes draw nothing. False, without drawing, when width
// or height is below 1.
bool drawExpander(const DrawTarget &target, int x, int y, int width, int height, int colour,
                  bool collapsed, int shape);

// Diagonal ridges in the bottom-right corner of the whole panel, lit while hover is set
// and the mouse is within 20 pixels of that corner. False, without any host call, for a
// null panel or null panel functions.
bool drawSizeGrip(const LWPanelFuncs *panelFuncs, LWPanelID panel, bool hover);

}  // namespace vesk
