// Area fills: checkerboard, one-pixel-strip gradients and the gradient button face.
#pragma once

#include "draw/draw_target.h"

namespace vesk {

// Cells of cellWidth by cellHeight from (x, y), cut at the area's right and bottom
// edges. Flags bit 2 paints the B cells of even rows and the A cells of odd rows, bit 1
// the B cells of odd rows; the A cells of even rows are always painted. A cell size
// below 1 draws nothing.
void drawChecker(const DrawTarget &target, int x, int y, int width, int height, int cellWidth,
                 int cellHeight, int colourA, int colourB, int flags);

// One column (horz) or row (vert) per step from the start colour towards the end colour;
// the last step stops one step short of the end. Components are not clamped.
void drawHorzGradient(const DrawTarget &target, int x, int y, int width, int height,
                      int startRed, int startGreen, int startBlue, int endRed, int endGreen,
                      int endBlue);
void drawVertGradient(const DrawTarget &target, int x, int y, int width, int height,
                      int startRed, int startGreen, int startBlue, int endRed, int endGreen,
                      int endBlue);

// A grey one-pixel outline around a vertical gradient of the base colour: lit from the
// top when released, from the bottom when pressed.
void drawGradientButton(const DrawTarget &target, int x, int y, int width, int height, int red,
                        int green, int blue, bool pressed);

}  // namespace vesk
