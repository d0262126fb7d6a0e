// The five service tables, each defined once as constant data by its subsystem.
#pragma once

#include "include/vesk_panels.h"

namespace vesk {
extern const VeskPanelTools kPanelTools;          // tools/
extern const VeskPanelControls kPanelControls;    // controls/
extern const VeskPanelProgress kPanelProgress;    // progress/
extern const VeskPanelDraw kPanelDraw;            // draw/
extern const VeskRasterDraw kRasterDraw;          // draw/

static_assert(sizeof(VeskPanelTools) == 20 * sizeof(void *));
static_assert(sizeof(VeskPanelControls) == 45 * sizeof(void *));
static_assert(sizeof(VeskPanelProgress) == 31 * sizeof(void *));
static_assert(sizeof(VeskPanelDraw) == 15 * sizeof(void *));
static_assert(sizeof(VeskRasterDraw) == 14 * sizeof(void *));
}  // namespace vesk
