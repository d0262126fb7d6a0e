// The arrow catalogue: VESK_ARROW_* of include/vesk_panels.h (0 to 15 and 17), each centred
// on (x, y), in VESK_ARROW_STYLE_SOLID, _OUTLINE or _OPEN. VESK_ARROW_DROP_DOWN ignores the style;
// other types and styles draw nothing.
#pragma once

#include "draw/draw_target.h"
#include "include/vesk_panels.h"

namespace vesk {

void drawArrow(const DrawTarget &target, int x, int y, int type, int style, int colour);

}  // namespace vesk
