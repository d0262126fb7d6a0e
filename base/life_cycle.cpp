/*
 * Adds area controls through the shared description and reads the text height from the host's
 * display metrics.
 */
#include "base/life_cycle.h"

#include "base/shared_records.h"

namespace vesk {

LWControl *addArea(LWPanelFuncs *panelFuncs, LWPanelID panel, const char *kind, int width, int height) {
    // Filled on every call, since controlDesc is shared and may still describe another control.
    controlDesc.type = LWT_AREA;
    controlDesc.area.width = width;
    controlDesc.area.height = height;
    return panelFuncs->addControl(panel, kind, &controlDesc, emptyString);
}

int textHeight(LWPanelFuncs *panelFuncs) { return panelFuncs->drawFuncs->dispMetrics()->textHeight; }

}  // namespace vesk
