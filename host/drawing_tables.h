// The host's two drawing tables: raster services and a panel's draw functions, with
// the host's colour values. Both tables begin with the same five operations and have
// drawText at the same place; LWDrawOps is that shared layout, which lets one drawing
// routine serve rasters and panels alike.
#pragma once

#include <cstddef>

struct LWRasterOpaque;
using LWRasterID = LWRasterOpaque *;
using LWPanelID = void *;

// The layout both tables share. The handle is the raster or the panel; the two slots
// between drawRGBBox and drawText differ between the tables and are not called this way.
struct LWDrawOps {
    void (*drawPixel)(void *target, int colour, int x, int y);                            // +0
    void (*drawRGBPixel)(void *target, int r, int g, int b, int x, int y);                 // +4
    void (*drawLine)(void *target, int colour, int x1, int y1, int x2, int y2);            // +8
    void (*drawBox)(void *target, int colour, int x, int y, int w, int h);                 // +12
    void (*drawRGBBox)(void *target, int r, int g, int b, int x, int y, int w, int h);     // +16
    void *tableOwn20;                                                                      // +20
    void *tableOwn24;                                                                      // +24
    void (*drawText)(void *target, const char *text, int colour, int x, int y);            // +28
};

// The operations the two tables share take the raster as an untyped handle, as the
// panel's do: one routine calls either table through LWDrawOps. The global function
// gives it under kRasterServiceName.
inline constexpr char kRasterServiceName[] = "RasterServices";

struct LWRasterFuncs {
    void (*drawPixel)(void *raster, int colour, int x, int y);                             // +0
    void (*drawRGBPixel)(void *raster, int r, int g, int b, int x, int y);                  // +4
    void (*drawLine)(void *raster, int colour, int x1, int y1, int x2, int y2);             // +8
    void (*drawBox)(void *raster, int colour, int x, int y, int w, int h);                  // +12
    void (*drawRGBBox)(void *raster, int r, int g, int b, int x, int y, int w, int h);      // +16
    void (*eraseBox)(LWRasterID raster, int x, int y, int w, int h);                        // +20
    // indent: positive raised, negative sunken, 0 flat; a height of 0 draws a divider.
    void (*drawBorder)(LWRasterID raster, int indent, int x, int y, int w, int h);          // +24
    void (*drawText)(void *raster, const char *text, int colour, int x, int y);             // +28
    LWRasterID (*create)(int width, int height, int flags);                                 // +32, flags 0
    void (*destroy)(LWRasterID raster);                                                     // +36
    void (*blitPanel)(LWRasterID raster, int srcX, int srcY, LWPanelID panel, int x, int y,
                      int width, int height);                                              // +40
    void (*blitRaster)(LWRasterID raster, int srcX, int srcY, LWRasterID dest, int x, int y,
                       int width, int height);                                             // +44
};

struct LWDisplayMetrics {
    int width, height;  // the screen, in pixels
    int pixX, pixY;     // pixel aspect
    int maxColors, depth;
    int textHeight;     // +24
    int textAscent;     // +28
};

struct DrawFuncs {
    void (*drawPixel)(LWPanelID panel, int colour, int x, int y);                           // +0
    void (*drawRGBPixel)(LWPanelID panel, int r, int g, int b, int x, int y);                // +4
    void (*drawLine)(LWPanelID panel, int colour, int x1, int y1, int x2, int y2);           // +8
    void (*drawBox)(LWPanelID panel, int colour, int x, int y, int w, int h);                // +12
    void (*drawRGBBox)(LWPanelID panel, int r, int g, int b, int x, int y, int w, int h);    // +16
    void (*drawBorder)(LWPanelID panel, int indent, int x, int y, int w, int h);             // +20
    int (*textWidth)(LWPanelID panel, const char *text);                                    // +24
    void (*drawText)(LWPanelID panel, const char *text, int colour, int x, int y);           // +28
    const LWDisplayMetrics *(*dispMetrics)(void);                                           // +32
};

// The drawing operations of either table, as one routine calls them.
inline const LWDrawOps *drawOpsOf(const LWRasterFuncs *funcs) {
    return reinterpret_cast<const LWDrawOps *>(funcs);
}
inline const LWDrawOps *drawOpsOf(const DrawFuncs *funcs) { return reinterpret_cast<const LWDrawOps *>(funcs); }

// A packed colour: 0x01, then one byte each of red, blue and green (0x01RRBBGG). The
// host reads byte 2 as red, byte 1 as blue and byte 0 as green.
constexpr int kPackedColourTag = 0x01000000;
constexpr int colourBytes(int byte2, int byte1, int byte0) {
    return kPackedColourTag | ((byte2 & 0xFF) << 16) | ((byte1 & 0xFF) << 8) | (byte0 & 0xFF);
}
constexpr int hostColour(int red, int green, int blue) { return colourBytes(red, blue, green); }

// The host's system colours: palette code kPaletteBase + index.
constexpr int kPaletteBase = 4136;
enum HostPalette : int {
    LWP_NONE = kPaletteBase,       // paints nothing
    LWP_INVERT,                    // inverts what is there
    LWP_BACKGROUND,                // 0x102A, the panel's own colour
    LWP_NORMAL,                    // black text
    LWP_HEADLINE,                  // 0x102C, white
    LWP_INFO_BG,
    LWP_INFO_IMG,
    LWP_INFO_DISABLE,
    LWP_EDIT_BG,
    LWP_EDIT_IMG,
    LWP_EDIT_SEL,
    LWP_EDIT_DISABLE,
    LWP_BLACK,                     // 0x1034
    LWP_SHADOW,
    LWP_LOWERED,
    LWP_RAISED,
    LWP_HIGHLIGHT,                 // 0x1038
    LWP_STATUS_SHADE_FIRST,        // six status shades
    LWP_DIALOG_SHADE_FIRST = LWP_STATUS_SHADE_FIRST + 6,   // six dialog shades
    LWP_DOIT_SHADE_FIRST = LWP_DIALOG_SHADE_FIRST + 6,     // six "do it" shades
    LWP_DRAG_SHADE_FIRST = LWP_DOIT_SHADE_FIRST + 6,       // six drag shades
    LWP_BACKGROUND_SHADE_FIRST = LWP_DRAG_SHADE_FIRST + 6, // three background shades
    LWP_PALETTE_END = LWP_BACKGROUND_SHADE_FIRST + 3,
};
constexpr int kPaletteCount = LWP_PALETTE_END - kPaletteBase;

static_assert(LWP_BACKGROUND == 0x102A && LWP_HEADLINE == 0x102C && LWP_BLACK == 0x1034 &&
              LWP_HIGHLIGHT == 0x1038 && kPaletteCount == 44);
static_assert(hostColour(0x12, 0x34, 0x56) == 0x01125634);

static_assert(offsetof(LWRasterFuncs, drawText) == 7 * sizeof(void (*)()) &&
              offsetof(DrawFuncs, drawText) == offsetof(LWDrawOps, drawText) &&
              offsetof(DrawFuncs, drawRGBBox) == offsetof(LWDrawOps, drawRGBBox) &&
              offsetof(LWRasterFuncs, drawRGBBox) == offsetof(LWDrawOps, drawRGBBox));

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(LWDrawOps, drawRGBPixel) == 4);
static_assert(offsetof(LWDrawOps, drawLine) == 8);
static_assert(offsetof(LWDrawOps, drawBox) == 12);
static_assert(offsetof(LWDrawOps, drawRGBBox) == 16);
static_assert(offsetof(LWDrawOps, drawText) == 28);
static_assert(offsetof(LWRasterFuncs, eraseBox) == 20);
static_assert(offsetof(LWRasterFuncs, drawBorder) == 24);
static_assert(offsetof(LWRasterFuncs, drawText) == 28);
static_assert(offsetof(LWRasterFuncs, create) == 32);
static_assert(offsetof(LWRasterFuncs, destroy) == 36);
static_assert(offsetof(LWRasterFuncs, blitPanel) == 40);
static_assert(offsetof(LWRasterFuncs, blitRaster) == 44);
static_assert(sizeof(LWRasterFuncs) == 48);
static_assert(offsetof(DrawFuncs, drawBorder) == 20);
static_assert(offsetof(DrawFuncs, textWidth) == 24);
static_assert(offsetof(DrawFuncs, drawText) == 28);
static_assert(offsetof(DrawFuncs, dispMetrics) == 32);
static_assert(sizeof(DrawFuncs) == 36);
static_assert(offsetof(LWDisplayMetrics, textHeight) == 24);
static_assert(offsetof(LWDisplayMetrics, textAscent) == 28);
static_assert(sizeof(LWDisplayMetrics) == 32);
#elif defined(_WIN64)
static_assert(offsetof(LWDrawOps, drawRGBPixel) == 8);
static_assert(offsetof(LWDrawOps, drawLine) == 16);
static_assert(offsetof(LWDrawOps, drawBox) == 24);
static_assert(offsetof(LWDrawOps, drawRGBBox) == 32);
static_assert(offsetof(LWDrawOps, drawText) == 56);
static_assert(offsetof(LWRasterFuncs, eraseBox) == 40);
static_assert(offsetof(LWRasterFuncs, drawBorder) == 48);
static_assert(offsetof(LWRasterFuncs, drawText) == 56);
static_assert(offsetof(LWRasterFuncs, create) == 64);
static_assert(offsetof(LWRasterFuncs, destroy) == 72);
static_assert(offsetof(LWRasterFuncs, blitPanel) == 80);
static_assert(offsetof(LWRasterFuncs, blitRaster) == 88);
static_assert(sizeof(LWRasterFuncs) == 96);
static_assert(offsetof(DrawFuncs, drawBorder) == 40);
static_assert(offsetof(DrawFuncs, textWidth) == 48);
static_assert(offsetof(DrawFuncs, drawText) == 56);
static_assert(offsetof(DrawFuncs, dispMetrics) == 64);
static_assert(sizeof(DrawFuncs) == 72);
static_assert(offsetof(LWDisplayMetrics, textHeight) == 24);
static_assert(offsetof(LWDisplayMetrics, textAscent) == 28);
static_assert(sizeof(LWDisplayMetrics) == 32);
#endif
