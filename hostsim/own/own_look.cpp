/*
 * Paints the shared parts of the host's own controls straight onto the caller's canvas, in whole
 * pixels. The only state is the colour table, which style() fills on first use and the drawing
 * functions read. face() and well() both end in bevel(), which fills the whole rectangle, so a
 * control lays its face or well first and puts text, marks and the focus frame on top.
 */
#include "hostsim/own/own_look.h"

#include "host/drawing_tables.h"
#include "hostsim/pixels/font.h"
#include "hostsim/pixels/palette.h"

namespace hostsim::look {

const Style &style() {
    // Looked up once, at the first call, and kept for the rest of the run.
    static const Style s = {
        .face = systemColour(LWP_DIALOG_SHADE_FIRST + 4),  // as the host's own buttons
        .faceDown = systemColour(LWP_LOWERED),
        .light = systemColour(LWP_RAISED) | 0x404040,      // as the host's borders
        .dark = systemColour(LWP_SHADOW),
        .edit = systemColour(LWP_EDIT_BG),
        .info = systemColour(LWP_INFO_BG),
        .text = systemColour(LWP_NORMAL),
        .ghostText = systemColour(LWP_INFO_DISABLE),
        .selection = systemColour(LWP_EDIT_SEL),
        .selectionText = systemColour(LWP_HEADLINE),
        .focus = systemColour(LWP_HIGHLIGHT),
        .mark = systemColour(LWP_BLACK),
        .track = systemColour(LWP_SHADOW),
    };
    return s;
}

Rgb textColour(bool ghosted) { return ghosted ? style().ghostText : style().text; }

void bevel(Canvas &c, Rect r, bool raised, Rgb fill) {
    Rgb top = raised ? style().light : style().dark, bottom = raised ? style().dark : style().light;
    c.box(fill, r.x, r.y, r.w, r.h);
    c.box(top, r.x, r.y, r.w, 1);
    c.box(top, r.x, r.y, 1, r.h);
    // The bottom and right edges come last, so they own the top right and bottom left corner
    // pixels.
    c.box(bottom, r.x, r.y + r.h - 1, r.w, 1);
    c.box(bottom, r.x + r.w - 1, r.y, 1, r.h);
}

void face(Canvas &c, Rect r, bool down) { bevel(c, r, !down, down ? style().faceDown : style().face); }

void well(Canvas &c, Rect r, Rgb fill) { bevel(c, r, false, fill); }

void focusFrame(Canvas &c, Rect r) {
    c.box(style().focus, r.x + 1, r.y + 1, r.w - 2, 1);
    c.box(style().focus, r.x + 1, r.y + r.h - 2, r.w - 2, 1);
    c.box(style().focus, r.x + 1, r.y + 1, 1, r.h - 2);
    c.box(style().focus, r.x + r.w - 2, r.y + 1, 1, r.h - 2);
}

void textIn(Canvas &c, Rect r, const std::string &s, Rgb colour, int textHeight, bool centred) {
    // Cut before it is measured, so centring goes by what is shown: 30 pixels of text in a
    // rectangle 60 wide start 15 from its left.
    std::string shown = s.substr(0, fittingBytes(s, r.w - 2 * kTextInset));
    int x = centred ? r.x + (r.w - textWidth(shown)) / 2 : r.x + kTextInset;
    c.text(colour, x, r.y + (r.h - textHeight) / 2, shown);
}

void checkMark(Canvas &c, Rect b, Rgb colour) {
    // A tick from the lower left: a short stroke down, a long one up, two pixels thick.
    int x0 = b.x + 3, y0 = b.y + b.h / 2;
    // A 12 by 12 box at (0, 0) gives strokes from (3, 6) to (5, 8) to (8, 3).
    int xm = b.x + b.w / 2 - 1, ym = b.y + b.h - 4;
    int x1 = b.x + b.w - 4, y1 = b.y + 3;
    for (int t = 0; t < 2; ++t) {
        c.line(colour, x0, y0 + t, xm, ym + t);
        c.line(colour, xm, ym + t, x1, y1 + t);
    }
}

void arrowDown(Canvas &c, int cx, int cy, Rgb colour) {
    // Rows 7, 5, 3 and 1 wide, from cy - 2 down to cy + 1.
    for (int row = 0; row < 4; ++row) c.box(colour, cx - 3 + row, cy - 2 + row, 7 - 2 * row, 1);
}

void arrowUp(Canvas &c, int cx, int cy, Rgb colour) {
    for (int row = 0; row < 4; ++row) c.box(colour, cx - 3 + row, cy + 1 - row, 7 - 2 * row, 1);
}

void arrowLeft(Canvas &c, int cx, int cy, Rgb colour) {
    for (int col = 0; col < 4; ++col) c.box(colour, cx + 1 - col, cy - 3 + col, 1, 7 - 2 * col);
}

void arrowRight(Canvas &c, int cx, int cy, Rgb colour) {
    for (int col = 0; col < 4; ++col) c.box(colour, cx - 2 + col, cy - 3 + col, 1, 7 - 2 * col);
}

}  // namespace hostsim::look
