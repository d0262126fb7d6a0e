/*
 * Paints borders, fields, frames and buttons out of filled boxes and text, with all colours taken
 * from the system palette. Later boxes cover earlier ones, so the order of the calls decides who
 * owns shared pixels. A button is a filled face, then a raised border from drawHostBorder, then
 * its text.
 */
#include "hostsim/pixels/host_look.h"

#include "host/drawing_tables.h"
#include "hostsim/pixels/palette.h"
#include "hostsim/pixels/font.h"

namespace hostsim {

void drawHostBorder(Canvas &cv, int indent, long long x, long long y, long long w, long long h) {
    // The OR lifts the raised grey to a near white: 0xB8B8B8 becomes 0xF8F8F8.
    const Rgb light = systemColour(LWP_RAISED) | 0x404040, dark = systemColour(LWP_SHADOW);
    if (h == 0) {
        cv.box(dark, x, y, w, 1);
        cv.box(light, x, y + 1, w, 1);
        return;
    }
    if (indent == 0) {
        cv.box(dark, x, y, w, 1);
        cv.box(dark, x, y + h - 1, w, 1);
        cv.box(dark, x, y, 1, h);
        cv.box(dark, x + w - 1, y, 1, h);
        return;
    }
    const Rgb topLeft = indent > 0 ? light : dark, bottomRight = indent > 0 ? dark : light;
    const int n = indent > 0 ? indent : -indent;
    // Each pass draws a ring one pixel further in. The bottom and right edges come last, so they
    // own the bottom-left and top-right corners.
    for (int i = 0; i < n; ++i) {
        cv.box(topLeft, x + i, y + i, w - 2 * i, 1);
        cv.box(topLeft, x + i, y + i, 1, h - 2 * i);
        cv.box(bottomRight, x + i, y + h - 1 - i, w - 2 * i, 1);
        cv.box(bottomRight, x + w - 1 - i, y + i, 1, h - 2 * i);
    }
}

void drawHostField(Canvas &cv, const std::string &label, int labelX, int labelY, int x, int y, int w, int h,
                   bool ghosted) {
    if (!label.empty()) cv.text(systemColour(ghosted ? LWP_INFO_DISABLE : LWP_NORMAL), labelX, labelY, label);
    // One pixel larger on every side, so that a shadow outline remains once the field is painted
    // over it.
    cv.box(systemColour(LWP_SHADOW), x - 1, y - 1, w + 2, h + 2);
    cv.box(systemColour(ghosted ? LWP_EDIT_DISABLE : LWP_EDIT_BG), x, y, w, h);
}

void drawHostFrame(Canvas &cv, int x, int y, int w, int h) {
    const Rgb dark = systemColour(LWP_SHADOW);
    cv.box(dark, x - 1, y - 1, w + 2, 1);
    cv.box(dark, x - 1, y + h, w + 2, 1);
    cv.box(dark, x - 1, y, 1, h);
    cv.box(dark, x + w, y, 1, h);
}

void drawHostButton(Canvas &cv, const std::string &text, int textHeight, int x, int y, int w, int h) {
    cv.box(systemColour(LWP_DIALOG_SHADE_FIRST + 4), x, y, w, h);
    drawHostBorder(cv, 1, x, y, w, h);
    const int tw = textWidth(text);
    cv.text(systemColour(LWP_NORMAL), x + (w - tw) / 2, y + (h - textHeight) / 2, text);
}

}  // namespace hostsim
