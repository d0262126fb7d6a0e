// The host's two drawing tables: raster services and a panel's draw functions.
// Both begin with the same eight operations at the same positions, which is what
// lets one drawing routine serve rasters and panels alike.
#pragma once

#include <cstddef>

struct LWRasterOpaque;
using LWRasterID = LWRasterOpaque *;
using LWPanelID = void *;

// The shared leading part of both tables. The handle is the raster or the panel.
struct LWDrawOps {
    void (*drawPixel)(void *target, int colour, int x, int y);                            // +0
    void (*drawRGBPixel)(void *target, int r, int g, int b, int x, int y);                 // +4
    void (*drawLine)(void *target, int colour, int x1, int y1, int x2, int y2);            // +8
    void (*drawBox)(void *target, int colour, int x, int y, int w, int h);                 // +12
    void (*drawRGBBox)(void *target, int r, int g, int b, int x, int y, int w, int h);     // +16
    void *unused20;                                                                        // +20
    void *unused24;                                                                        // +24
    void (*drawText)(void *target, const char *text, int colour, int x, int y);            // +28
};

struct LWRasterFuncs {
    LWDrawOps draw;
    LWRasterID (*create)(int width, int height, int flags);                                 // +32
    void (*destroy)(LWRasterID raster);                                                     // +36
    void (*blitPanel)(LWRasterID raster, int srcX, int srcY, LWPanelID panel, int x, int y,
                      int width, int height);                                              // +40
};

// Only the text height is read; the other members are the host's.
struct LWDisplayMetrics {
    int unused[6];
    int textHeight;  // +24
};

struct DrawFuncs {
    LWDrawOps draw;
    const LWDisplayMetrics *(*dispMetrics)(void);  // +32
};

// Host palette codes the module paints with.
enum HostPalette : int {
    kPaletteErase = 0x102A,
    kPaletteDarkRidge = 0x102C,  // also the progress text
    kPaletteLightRidge = 0x1034,
    kPaletteHotRidge = 0x1038,
};

// 0x01RRGGBB
constexpr int rgbColour(int r, int g, int b) {
    return 0x01000000 | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(LWDrawOps, drawLine) == 8);
static_assert(offsetof(LWDrawOps, drawBox) == 12);
static_assert(offsetof(LWDrawOps, drawRGBBox) == 16);
static_assert(offsetof(LWDrawOps, drawText) == 28);
static_assert(offsetof(LWRasterFuncs, create) == 32);
static_assert(offsetof(LWRasterFuncs, destroy) == 36);
static_assert(offsetof(LWRasterFuncs, blitPanel) == 40);
static_assert(offsetof(DrawFuncs, dispMetrics) == 32);
static_assert(offsetof(LWDisplayMetrics, textHeight) == 24);
#endif
