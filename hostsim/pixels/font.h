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
// Without FreeType (the 32-bit Windows build), at the default height and with
// $VESK_FONT_FILE unset: the glyph atlas (hostsim/pixels/glyph_atlas.h), DejaVu Sans's glyphs for
// ASCII and Latin-1 as FreeType renders them here, so that those texts are the same pixels
// on every platform.
//
// Otherwise, without FreeType, or when the font file cannot be opened, and for a
// character the atlas lacks: each character but the space is an outlined cell, text
// height - 3 high from y + 2, as wide as its advance, so layout and clipping still show
// where text goes. The advances are DejaVu Sans's at the default height (scaled at
// others), so that at that height every width, and every layout that follows from label
// widths, is the same with and without FreeType.
#pragma once

#include <string>
#include <vector>

#include "hostsim/pixels/canvas.h"

namespace hostsim {

// The display metrics' text height and ascent until a test sets another height; the
// fallback's advances and the glyph atlas are made at this height.
inline constexpr int kDefaultTextHeight = 14;
inline constexpr int textAscent(int textHeight) { return textHeight * 4 / 5; }

void setFontPixelHeight(int textHeight);  // the display metrics' text height
void drawText(Canvas &canvas, Rgb colour, long long x, long long y, const std::string &text);
int textWidth(const std::string &text);
// The bytes of the longest start of text, in whole characters, at most width pixels wide.
size_t fittingBytes(const std::string &text, int width);
bool fontIsReal();  // false when the fallback cells are in use

// A character as the real font renders it at the current height (for making and checking
// the glyph atlas); false without FreeType or the font.
struct GlyphImage {
    int advance = 0;
    int left = 0, top = 0;  // the bitmap's origin from the pen on the baseline
    struct Run {
        int row, column, width;
        bool operator==(const Run &) const = default;
    };
    std::vector<Run> runs;  // the set pixels, row by row, left to right
};
bool realGlyph(char32_t code, GlyphImage &glyph, int &ascender);

}  // namespace hostsim
