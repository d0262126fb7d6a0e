// Text for drawText. With FreeType, DejaVu Sans at the host's text height; without it,
// each character is an outlined cell of the same advance (so layout and clipping still
// show where text goes).
#pragma once

#include <string>

#include "hostsim/canvas.h"

namespace hostsim {

void setFontPixelHeight(int textHeight);  // the display metrics' text height
void drawText(Canvas &canvas, Rgb colour, long long x, long long y, const std::string &text);
int textWidth(const std::string &text);
bool fontIsReal();  // false when the fallback cells are in use

}  // namespace hostsim
