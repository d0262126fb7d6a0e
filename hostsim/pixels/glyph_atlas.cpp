/*
 * Unpacks a generated table of '#' and '.' bitmaps into runs of set pixels and looks glyphs up by
 * character code. The unpacking happens once, on the first lookup, into a static map that is not
 * changed afterwards, so a returned pointer stays good until the program exits.
 */
#include "hostsim/pixels/glyph_atlas.h"

#include <map>

namespace hostsim {
namespace {

struct AtlasEntry {
    char32_t code;
    int advance, left, top, width, rows;
    const char *pixels;  // rows of '#' (on) and '.', row after row
};

#include "hostsim/pixels/glyph_atlas_data.inc"

}  // namespace

const int kAtlasAscender = kAscender;

const GlyphImage *atlasGlyph(char32_t code) {
    static const std::map<char32_t, GlyphImage> glyphs = [] {
        std::map<char32_t, GlyphImage> out;
        for (const AtlasEntry &e : kEntries) {
            GlyphImage &g = out[e.code];
            g.advance = e.advance;
            g.left = e.left, g.top = e.top;
            for (int r = 0; r < e.rows; ++r) {
                const char *row = e.pixels + static_cast<size_t>(r) * e.width;
                for (int c = 0; c < e.width;) {
                    if (row[c] != '#') {
                        ++c;
                        continue;
                    }
                    // A row ".##.#" gives the runs {r, 1, 2} and {r, 4, 1}. Rows lie end to end in
                    // the string, so the width test stops a run from going on into the next row.
                    int end = c + 1;
                    while (end < e.width && row[end] == '#') ++end;
                    g.runs.push_back({r, c, end - c});
                    c = end;
                }
            }
        }
        return out;
    }();
    auto it = glyphs.find(code);
    return it == glyphs.end() ? nullptr : &it->second;
}

std::vector<char32_t> atlasCharacters() {
    std::vector<char32_t> out;
    for (const AtlasEntry &e : kEntries) out.push_back(e.code);
    return out;
}

}  // namespace hostsim
