// Vesk_RasterDraw and Vesk_PanelDraw. Both host tables begin with the same drawing
// operations, so one entry per slot serves both: it builds the drawing target from the
// handle and the table's leading operations and answers exactly 1 or 0.
#include "draw/fills.h"
#include "draw/frames.h"
#include "draw/markers.h"
#include "glyphs/arrows.h"
#include "glyphs/icons.h"
#include "module/tables.h"

namespace vesk {

namespace {

// LWRasterFuncs and DrawFuncs both start with their LWDrawOps.
DrawTarget targetOf(void *handle, const void *funcs) {
    return DrawTarget(handle, static_cast<const LWDrawOps *>(funcs));
}

int answer(bool drew) { return drew ? 1 : 0; }

int checker(void *t, const void *f, int x, int y, int w, int h, int cw, int ch, int a, int b,
            int flags) {
    return answer(drawChecker(targetOf(t, f), x, y, w, h, cw, ch, a, b, flags));
}
int horzGroove(void *t, const void *f, int x, int y, int length, int thickness) {
    return answer(drawHorzGroove(targetOf(t, f), x, y, length, thickness));
}
int vertGroove(void *t, const void *f, int x, int y, int length, int thickness) {
    return answer(drawVertGroove(targetOf(t, f), x, y, length, thickness));
}
int bevelFrame(void *t, const void *f, int x, int y, int w, int h, int hb, int vb, int light,
               int dark) {
    return answer(drawBevelFrame(targetOf(t, f), x, y, w, h, hb, vb, light, dark));
}
int bevelBox(void *t, const void *f, int x, int y, int w, int h, int hb, int vb, int light,
             int dark, int fill) {
    return answer(drawBevelBox(targetOf(t, f), x, y, w, h, hb, vb, light, dark, fill));
}
int outlinedBevelBox(void *t, const void *f, int x, int y, int w, int h, int hb, int vb,
                     int light, int dark, int fill) {
    return answer(drawOutlinedBevelBox(targetOf(t, f), x, y, w, h, hb, vb, light, dark, fill));
}
int gradientButton(void *t, const void *f, int x, int y, int w, int h, int r, int g, int b,
                   int pressed) {
    return answer(drawGradientButton(targetOf(t, f), x, y, w, h, r, g, b, pressed != 0));
}
int icon(void *t, const void *f, int x, int y, int type, int mainColour, int secondColour) {
    return answer(drawIcon(targetOf(t, f), x, y, type, mainColour, secondColour));
}
int expander(void *t, const void *f, int x, int y, int w, int h, int colour, int collapsed,
             int shape) {
    return answer(drawExpander(targetOf(t, f), x, y, w, h, colour, collapsed != 0, shape));
}
int arrow(void *t, const void *f, int x, int y, int type, int style, int colour) {
    return answer(drawArrow(targetOf(t, f), x, y, type, style, colour));
}
int horzGradient(void *t, const void *f, int x, int y, int w, int h, int r0, int g0, int b0,
                 int r1, int g1, int b1) {
    return answer(drawHorzGradient(targetOf(t, f), x, y, w, h, r0, g0, b0, r1, g1, b1));
}
int vertGradient(void *t, const void *f, int x, int y, int w, int h, int r0, int g0, int b0,
                 int r1, int g1, int b1) {
    return answer(drawVertGradient(targetOf(t, f), x, y, w, h, r0, g0, b0, r1, g1, b1));
}
int sizeGrip(const void *panelFuncs, void *panel, int hover) {
    return answer(drawSizeGrip(static_cast<const LWPanelFuncs *>(panelFuncs), panel, hover != 0));
}

}  // namespace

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
