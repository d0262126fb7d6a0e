// Vesk_RasterDraw and Vesk_PanelDraw. Both host tables begin with the same drawing
// operations, so one entry per slot serves both: it builds the drawing target from the
// handle and the table's leading operations and answers exactly 1 or 0: the shapes that
// cannot refuse answer 1.
#include "draw/fills.h"
#include "draw/frames.h"
#include "draw/markers.h"
#include "draw/glyphs/arrows.h"
#include "draw/glyphs/icons.h"
#include "module/tables.h"

namespace vesk {

namespace {

// LWRasterFuncs and DrawFuncs both start with their LWDrawOps.
DrawTarget targetOf(void *handle, const void *funcs) {
    // The cast from const void * is unchecked and keeps the address as it is, so it holds only
    // while the LWDrawOps sit at offset 0 of the table passed in. The target just stores both
    // pointers; the table is first read when a shape calls through ops.
    return DrawTarget(handle, static_cast<const LWDrawOps *>(funcs));
}

int answer(bool drew) { return drew ? 1 : 0; }

// Answers 1 even where nothing is painted: with cw or ch below 1 drawChecker returns before its
// first box, and the caller still gets 1.
int checker(void *t, const void *f, int x, int y, int w, int h, int cw, int ch, int a, int b,
            int flags) {
    drawChecker(targetOf(t, f), x, y, w, h, cw, ch, a, b, flags);
    return 1;
}
int horzGroove(void *t, const void *f, int x, int y, int length, int thickness) {
    drawHorzGroove(targetOf(t, f), x, y, length, thickness);
    return 1;
}
int vertGroove(void *t, const void *f, int x, int y, int length, int thickness) {
    drawVertGroove(targetOf(t, f), x, y, length, thickness);
    return 1;
}
int bevelFrame(void *t, const void *f, int x, int y, int w, int h, int hb, int vb, int light,
               int dark) {
    drawBevelFrame(targetOf(t, f), x, y, w, h, hb, vb, light, dark);
    return 1;
}
int bevelBox(void *t, const void *f, int x, int y, int w, int h, int hb, int vb, int light,
             int dark, int fill) {
    drawBevelBox(targetOf(t, f), x, y, w, h, hb, vb, light, dark, fill);
    return 1;
}
int outlinedBevelBox(void *t, const void *f, int x, int y, int w, int h, int hb, int vb,
                     int light, int dark, int fill) {
    drawOutlinedBevelBox(targetOf(t, f), x, y, w, h, hb, vb, light, dark, fill);
    return 1;
}
// pressed arrives as an int, and any nonzero value, such as 2 or -1, selects the pressed gradient.
int gradientButton(void *t, const void *f, int x, int y, int w, int h, int r, int g, int b,
                   int pressed) {
    drawGradientButton(targetOf(t, f), x, y, w, h, r, g, b, pressed != 0);
    return 1;
}
int icon(void *t, const void *f, int x, int y, int type, int mainColour, int secondColour) {
    drawIcon(targetOf(t, f), x, y, type, mainColour, secondColour);
    return 1;
}
// One of the two entries that can answer 0, since the result of drawExpander passes through
// answer().
int expander(void *t, const void *f, int x, int y, int w, int h, int colour, int collapsed,
             int shape) {
    return answer(drawExpander(targetOf(t, f), x, y, w, h, colour, collapsed != 0, shape));
}
// Type 16 paints nothing and still answers 1, because drawArrow reports no result.
int arrow(void *t, const void *f, int x, int y, int type, int style, int colour) {
    drawArrow(targetOf(t, f), x, y, type, style, colour);
    return 1;
}
int horzGradient(void *t, const void *f, int x, int y, int w, int h, int r0, int g0, int b0,
                 int r1, int g1, int b1) {
    drawHorzGradient(targetOf(t, f), x, y, w, h, r0, g0, b0, r1, g1, b1);
    return 1;
}
int vertGradient(void *t, const void *f, int x, int y, int w, int h, int r0, int g0, int b0,
                 int r1, int g1, int b1) {
    drawVertGradient(targetOf(t, f), x, y, w, h, r0, g0, b0, r1, g1, b1);
    return 1;
}
// The table comes first and the panel second, the reverse of the other entries, and the cast goes
// to the whole LWPanelFuncs. A table that merely starts with LWDrawOps is therefore not enough
// here.
int sizeGrip(const void *panelFuncs, void *panel, int hover) {
    return answer(drawSizeGrip(static_cast<const LWPanelFuncs *>(panelFuncs), panel, hover != 0));
}

}  // namespace

// extern gives the object external linkage, which a namespace-scope const otherwise lacks. The
// designators must follow the member order of the struct. iconWidth and iconHeight go in directly,
// with no wrapper to build a target.
extern const VeskRasterDraw kRasterDraw = {
    .drawChecker = checker,
    .drawHorzGroove = horzGroove,
    .drawVertGroove = vertGroove,
    .drawBevelFrame = bevelFrame,
    .drawBevelBox = bevelBox,
    .drawOutlinedBevelBox = outlinedBevelBox,
    .drawGradientButton = gradientButton,
    .drawIcon = icon,
    .iconWidth = iconWidth,
    .iconHeight = iconHeight,
    .drawExpander = expander,
    .drawArrow = arrow,
    .drawHorzGradient = horzGradient,
    .drawVertGradient = vertGradient,
};

// The first fourteen entries match kRasterDraw, so a change to a shared entry belongs in both
// tables. sizeGrip stands only here because it needs a panel and its LWPanelFuncs.
extern const VeskPanelDraw kPanelDraw = {
    .drawChecker = checker,
    .drawHorzGroove = horzGroove,
    .drawVertGroove = vertGroove,
    .drawBevelFrame = bevelFrame,
    .drawBevelBox = bevelBox,
    .drawOutlinedBevelBox = outlinedBevelBox,
    .drawGradientButton = gradientButton,
    .drawIcon = icon,
    .iconWidth = iconWidth,
    .iconHeight = iconHeight,
    .drawExpander = expander,
    .drawArrow = arrow,
    .drawHorzGradient = horzGradient,
    .drawVertGradient = vertGradient,
    .drawSizeGrip = sizeGrip,
};

}  // namespace vesk
