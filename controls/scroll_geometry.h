// Where a scroll bar's thumb lies, as fractions of the bar's length, and the conversion
// between fractions and positions. Shared by the bar's events and its painting.
#pragma once

#include "controls/scroll_bar.h"

namespace vesk {

struct ScrollGeometry {
    double visible;  // v: span over range length, at most 1
    double thumb;    // s: thumb size, never under 30 pixels of the bar
    double at;       // p: position over range length, kept within [0, 1 - v]
    double start;    // t: where the thumb starts
};

inline constexpr int kScrollMinThumb = 30;  // pixels

struct ScrollOrigin {
    int x, y;
};

// The bar's top-left pixel on the panel: a standalone bar's hot area less its rim, an
// embedded bar's offset into its parent's hot area. Reads the host control each time.
ScrollOrigin scrollOrigin(const VeskScrollBar &bar);

ScrollGeometry scrollGeometry(const VeskScrollBar &bar, int length);

// The bar's length along its axis.
inline int scrollLength(const VeskScrollBar &bar) { return bar.horizontal ? bar.width : bar.height; }

// Maximum minus minimum, wrapping like the host's 32-bit ints.
int scrollRangeLength(const VeskScrollBar &bar);

// A new position fraction kept within [0, 1 - v].
double clampFraction(const ScrollGeometry &g, double fraction);

// trunc(range length x (f + 1e-9)), saturated to int.
int positionOf(const VeskScrollBar &bar, double fraction);

// n / length, or 0 for a bar with no length (nothing to divide it by).
double perLength(double n, int length);

}  // namespace vesk
