// Where a drawing routine paints: a host handle (raster or panel) and the host drawing
// table that belongs to it. Both host tables start with the same operations, so one
// routine serves rasters and panels alike. Neither part is tested or kept.
#pragma once

#include "host/drawing_tables.h"

namespace vesk {

struct DrawTarget {
    void *handle;
    const LWDrawOps *ops;

    constexpr DrawTarget(void *targetHandle, const LWDrawOps *drawOps)
        : handle(targetHandle), ops(drawOps) {}
    DrawTarget(LWRasterID raster, const LWRasterFuncs *funcs)
        : handle(raster), ops(drawOpsOf(funcs)) {}
    DrawTarget(LWPanelID panel, const DrawFuncs *funcs) : handle(panel), ops(drawOpsOf(funcs)) {}

    // The four host operations the shapes and glyphs use, handle first.
    void pixel(int colour, int x, int y) const { ops->drawPixel(handle, colour, x, y); }
    void line(int colour, int x1, int y1, int x2, int y2) const {
        ops->drawLine(handle, colour, x1, y1, x2, y2);
    }
    void box(int colour, int x, int y, int width, int height) const {
        ops->drawBox(handle, colour, x, y, width, height);
    }
    void rgbBox(int red, int green, int blue, int x, int y, int width, int height) const {
        ops->drawRGBBox(handle, red, green, blue, x, y, width, height);
    }
};

}  // namespace vesk
