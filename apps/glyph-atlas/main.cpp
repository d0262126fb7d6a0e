// glyph-atlas [output]: writes the glyph atlas's data (hostsim/pixels/glyph_atlas_data.inc by
// default) from the real font as this native build's FreeType renders it at the atlas's
// height. Run it again when the font or its rendering changes; the atlas test says when.
//
//     build/release/apps/glyph-atlas hostsim/pixels/glyph_atlas_data.inc
#include <algorithm>
#include <cstdio>
#include <string>

#include "hostsim/pixels/font.h"
#include "hostsim/pixels/glyph_atlas.h"

int main(int argc, char **argv) {
    std::string path = argc > 1 ? argv[1] : VESK_ATLAS_FILE;
    hostsim::setFontPixelHeight(hostsim::kAtlasHeight);
    hostsim::GlyphImage g;
    int ascender = 0;
    if (!hostsim::realGlyph(U'o', g, ascender)) {
        std::fprintf(stderr, "glyph-atlas: no real font (FreeType and DejaVu Sans are needed)\n");
        return 1;
    }
    std::FILE *out = std::fopen(path.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "glyph-atlas: cannot write %s\n", path.c_str());
        return 1;
    }
    std::fprintf(out, "// Made by glyph-atlas (apps/glyph-atlas): DejaVu Sans at %d pixels. Do not edit.\n",
                 hostsim::kAtlasHeight);
    std::fprintf(out, "constexpr int kAscender = %d;\n\nconstexpr AtlasEntry kEntries[] = {\n", ascender);
    for (char32_t code = 0; code <= 0xFF; ++code) {
        if (!hostsim::atlasCovers(code)) continue;
        hostsim::realGlyph(code, g, ascender);
        int width = 0, rows = 0;
        for (const auto &r : g.runs) {
            width = std::max(width, r.column + r.width);
            rows = std::max(rows, r.row + 1);
        }
        std::string pixels(static_cast<size_t>(width) * rows, '.');
        for (const auto &r : g.runs) pixels.replace(static_cast<size_t>(r.row) * width + r.column, r.width, r.width, '#');
        std::fprintf(out, "    {0x%02X, %d, %d, %d, %d, %d, \"%s\"},\n", static_cast<unsigned>(code), g.advance, g.left,
                     g.top, width, rows, pixels.c_str());
    }
    std::fprintf(out, "};\n");
    bool ok = std::fclose(out) == 0;
    if (!ok) std::fprintf(stderr, "glyph-atlas: cannot write %s\n", path.c_str());
    return ok ? 0 : 1;
}
