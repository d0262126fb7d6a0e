// Bevelled frames and boxes, and etched lines (grooves).
#pragma once

#include "draw/draw_target.h"

namespace vesk {

// Four bands: top and left light, right and bottom dark (the dark owns the corners it
// shares with a light band). horzBand is the height of the top and bottom bands,
// vertBand the width of the left and right ones.
void drawBevelFrame(const DrawTarget &target, int x, int y, int width, int height,
                    int horzBand, int vertBand, int light, int dark);

// drawBevelFrame, then the inside filled.
void drawBevelBox(const DrawTarget &target, int x, int y, int width, int height, int horzBand,
                  int vertBand, int light, int dark, int fill);

// drawBevelBox inset by one pixel, with a one-pixel black outline drawn last.
void drawOutlinedBevelBox(const DrawTarget &target, int x, int y, int width, int height,
                          int horzBand, int vertBand, int light, int dark, int fill);

// Three grey stripes (dark grey, black, light grey) running right (horz) or down (vert)
// from (x, y); each stripe is thickness / 3 thick, at least 1.
void drawHorzGroove(const DrawTarget &target, int x, int y, int length, int thickness);
void drawVertGroove(const DrawTarget &target, int x, int y, int length, int thickness);

}  // namespace vesk
