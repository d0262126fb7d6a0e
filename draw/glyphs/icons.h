// The icon catalogue: VESK_ICON_* of include/vesk_panels.h, 0 to 18. Most icons sit in a
// 14 by 14 cell whose top-left corner is (x, y); VESK_ICON_PLUS and the two grips are centred
// on (x, y). Types outside the catalogue draw nothing.
#pragma once

#include "draw/draw_target.h"
#include "include/vesk_panels.h"

namespace vesk {

// secondColour is used only by the icons that have a second colour.
void drawIcon(const DrawTarget &target, int x, int y, int type, int mainColour,
              int secondColour);

// Nominal size of an icon type; 0 for a type outside the catalogue.
int iconWidth(int type);
int iconHeight(int type);

}  // namespace vesk
