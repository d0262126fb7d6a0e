// The default font's glyphs at the default text height, for builds without FreeType (the
// 32-bit Windows build): DejaVu Sans's ASCII and Latin-1 characters, as the
// native build's FreeType renders them. Made by glyph-atlas (apps/glyph-atlas), which
// writes hostsim/pixels/glyph_atlas_data.inc; a native test checks that it is current.
#pragma once

#include <vector>

#include "hostsim/pixels/font.h"

namespace hostsim {

inline constexpr int kAtlasHeight = kDefaultTextHeight;
extern const int kAtlasAscender;

const GlyphImage *atlasGlyph(char32_t code);  // null when the atlas has none
std::vector<char32_t> atlasCharacters();      // every character it has, in order

// The characters the atlas is made of.
inline bool atlasCovers(char32_t code) { return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF); }

}  // namespace hostsim
