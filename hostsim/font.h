// Text for drawText.
//
// With FreeType: DejaVu Sans ($VESK_FONT_FILE overrides the file), rendered in
// monochrome so that every pixel is exactly the text colour or untouched. The font is
// sized so that one line, ascender to descender, is the text height of the display
// metrics; (x, y) is the top-left corner of that line, the baseline sits at
// y + ascender; the rare pixel beyond the line (a ring on a capital at small sizes) is
// cut, so text never paints into the next line. Advances are whole pixels, without kerning, and textWidth is their sum,
// so it matches what is drawn. Texts are UTF-8; a byte that is not part of a valid
// sequence is taken as Latin-1.
//
// Without FreeType, or when the font file cannot be opened: each character but the
// space is an outlined cell, text height - 3 high from y + 2, of the same advance
// (text height / 2 + 1), so layout and clipping still show where text goes.
#pragma once

#include <string>

#include "hostsim/canvas.h"

namespace hostsim {

void setFontPixelHeight(int textHeight);  // the display metrics' text height
void drawText(Canvas &canvas, Rgb colour, long long x, long long y, const std::string &text);
int textWidth(const std::string &text);
bool fontIsReal();  // false when the fallback cells are in use

}  // namespace hostsim
