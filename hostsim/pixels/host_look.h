// How the host paints what it draws itself: borders, the look of controls that have no
// draw callback, and the buttons it adds to panels.
#pragma once

#include <string>

#include "hostsim/pixels/canvas.h"

namespace hostsim {

// indent > 0 raised, < 0 sunken (|indent| pixels wide), 0 a flat dark outline; a height
// of 0 draws a divider: a dark line over a light one, w wide.
void drawHostBorder(Canvas &canvas, int indent, long long x, long long y, long long w, long long h);

// A control without a draw callback: label, sunken field (greyer when ghosted).
// The frame the host draws around a drawing area's inside (x, y, w, h): one dark pixel
// outside it on every side. The inside is left to the client.
void drawHostFrame(Canvas &canvas, int x, int y, int w, int h);
void drawHostField(Canvas &canvas, const std::string &label, int labelX, int labelY, int x, int y, int w, int h,
                   bool ghosted);

// A raised button with its text centred.
void drawHostButton(Canvas &canvas, const std::string &text, int textHeight, int x, int y, int w, int h);

}  // namespace hostsim
