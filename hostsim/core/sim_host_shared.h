// What the files of SimHost share: the host's C tables (host_tables.cpp) and the
// few sizes and colours of a panel that more than one of them uses.
#pragma once

#include "hostsim/pixels/palette.h"
#include "hostsim/core/sim_host.h"

namespace hostsim {

extern LWRasterFuncs gRasterFuncs;
extern DrawFuncs gDrawFuncs;
extern LWPanelFuncs gPanelFuncs;
extern ContextMenuFuncs gContextMenuFuncs;
extern LWMessageFuncs gMessageFuncs;
void controlDrawTrampoline(LWControl *c, int mode);
void controlGetTrampoline(LWControl *c, int a, LWValue *v);
void controlSetTrampoline(LWControl *c, int a, LWValue *v);

inline constexpr int kMargin = 10;  // around a panel's controls
inline const Rgb kPanelBackground = systemColour(LWP_BACKGROUND);

// The simulated host's own bound on a picture, far above any screen or image a plug-in
// shows: a window or raster beyond it would take gigabytes, and failing to allocate it
// would end the host.
inline constexpr long long kLargestSide = 32767;
inline constexpr long long kLargestPixels = 1LL << 26;
inline bool pictureFits(long long w, long long h) {
    return w <= kLargestSide && h <= kLargestSide && w * h <= kLargestPixels;
}

inline Rect hotRect(const Control &c) { return {c.hotX(), c.hotY(), c.hotW, c.hotH}; }

inline Arg I(long long v) { return Arg::integer(v); }

}  // namespace hostsim
