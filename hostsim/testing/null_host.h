// A host whose every operation does nothing (beyond counting, when asked): for measuring
// what the module itself costs and for feeding it arbitrary arguments, where the logging,
// pixel-painting SimHost would dominate or allocate.
#pragma once

#include "host/drawing_tables.h"
#include "host/module_record.h"
#include "host/panel_services.h"

namespace hostsim::null_host {

LWRasterFuncs *rasterFuncs();  // create answers a fixed raster handle
DrawFuncs *drawFuncs();        // dispMetrics answers the default text height
LWPanelFuncs *panelFuncs();    // get answers a 640 x 480 panel, mouse at (630, 470)
GlobalFunc global();           // answers the tables above by name, null for others

LWRasterID raster();
LWPanelID panel();
// Controls whose get answers the attribute set last (or a fixed hot area of 200 x 100 at
// (10, 10)); every control shares the one record of values.
LWControl *control(int index);

// Host calls made since the last reset, counted only while counting is on.
void setCounting(bool on);
long calls();
void resetCalls();

}  // namespace hostsim::null_host
