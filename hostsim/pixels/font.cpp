#include "hostsim/pixels/font.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "hostsim/pixels/glyph_atlas.h"

#if VESK_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace hostsim {
namespace {

constexpr const char *kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int pixelHeight = kDefaultTextHeight;

// ---- Advances -------------------------------------------------------------------------

// The fallback's advances: DejaVu Sans's own at the default text height for ASCII (other
// characters take the advance of 'o'), scaled to other heights. At that height widths,
// and with them label widths and every layout that follows from them, are thus the
// same with and without FreeType, and a session's host calls the same on every platform.
constexpr unsigned char kAdvances[95] = {
    4, 5, 5, 10, 8, 11, 10, 3, 5, 5, 6, 10, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8,   // ' ' to '7'
    8, 8, 4, 4, 10, 10, 10, 6, 13, 8, 8, 8, 9, 8, 7, 9, 9, 3, 3, 7, 6, 10, 9, 9,  // '8' to 'O'
    8, 9, 8, 8, 7, 9, 8, 11, 7, 7, 9, 5, 4, 5, 10, 6, 6, 8, 8, 7, 8, 8, 4, 8,     // 'P' to 'g'
    8, 3, 3, 7, 3, 11, 8, 8, 8, 8, 5, 7, 5, 8, 6, 9, 6, 6, 5, 8, 4, 8, 10,        // 'h' to '~'
};

int advance(char32_t code) {
    int atDefault = code >= 32 && code < 127 ? kAdvances[code - 32] : kAdvances['o' - 32];
    return (atDefault * pixelHeight + kDefaultTextHeight / 2) / kDefaultTextHeight;
}

// ---- Fallback: outlined cells ----------------------------------------------------------

// The outline as runs, row by row, each pixel once: the top and bottom edges span
// columns left to right (when the advance is over 1), the sides rows top to bottom (when
// the text height is over 3).
void cellRuns(std::vector<Canvas::Run> &runs, long long x, long long y, int a) {
    const long long top = y + 2, bottom = y + pixelHeight - 2, left = x, right = x + a - 2;
    const bool edges = a > 1, sides = pixelHeight > 3;
    if (!sides) {
        if (edges)
            for (long long row : {top, bottom}) runs.push_back({left, row, right - left + 1});
        return;
    }
    for (long long row = top; row <= bottom; ++row) {
        if (edges && (row == top || row == bottom)) {
            runs.push_back({left, row, right - left + 1});
            continue;
        }
        runs.push_back({left, row, 1});
        if (right != left) runs.push_back({right, row, 1});
    }
}

// ---- Decoding ----------------------------------------------------------------------------

// The character at byte i, and the byte after it.
char32_t decodeAt(const unsigned char *s, size_t n, size_t i, size_t &next) {
    unsigned char b = s[i];
    if (b < 0x80) {  // most text
        next = i + 1;
        return b;
    }
    int extra = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    if (extra > 0) {
        char32_t c = b & (0x3F >> extra);
        bool valid = i + extra < n;
        for (int k = 1; valid && k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                c = c << 6 | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) ||
            c > 0x10FFFF)
            valid = false;
        if (valid) {
            next = i + static_cast<size_t>(extra) + 1;
            return c;
        }
    }
    next = i + 1;
    return b;  // ASCII, or Latin-1 for a stray byte
}

// ---- FreeType ------------------------------------------------------------------------------

#if VESK_HAVE_FREETYPE

class Font {
public:
    static Font &instance() {
        static Font font;
        return font;
    }

    bool ok() const { return face_ != nullptr; }
    int ascender() const { return ascender_; }

    void setHeight(int height) {
        if (!face_ || height == height_) return;
        height_ = height;
        glyphs_.clear();
        std::fill(std::begin(cached_), std::end(cached_), nullptr);
        // The cell request makes ascender + descender of the face the requested height.
        FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, static_cast<FT_Long>(height) * 64, 0, 0};
        FT_Request_Size(face_, &request);
        FT_Long asc = FT_MulFix(face_->ascender, face_->size->metrics.y_scale);
        ascender_ = static_cast<int>((asc + 32) >> 6);
    }

    const GlyphImage &glyph(char32_t code) {
        if (code < kCached && cached_[code]) return *cached_[code];
        const GlyphImage &g = load(code);
        if (code < kCached) cached_[code] = &g;
        return g;
    }

private:
    const GlyphImage &load(char32_t code) {
        auto it = glyphs_.find(code);
        if (it != glyphs_.end()) return it->second;
        GlyphImage &g = glyphs_[code];
        if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return g;
        FT_GlyphSlot slot = face_->glyph;
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
            return g;
        const FT_Bitmap &bm = slot->bitmap;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        const int width = static_cast<int>(bm.width), rows = static_cast<int>(bm.rows);
        for (int r = 0; r < rows; ++r) {
            const unsigned char *row = bm.buffer + static_cast<long>(r) * bm.pitch;
            auto on = [row](int c) { return (row[c >> 3] >> (7 - (c & 7))) & 1; };
            for (int c = 0; c < width;) {
                if (!on(c)) {
                    ++c;
                    continue;
                }
                int end = c + 1;
                while (end < width && on(end)) ++end;
                g.runs.push_back({r, c, end - c});
                c = end;
            }
        }
        return g;
    }

    Font() {
        const char *file = std::getenv("VESK_FONT_FILE");
        if (!file || !*file) file = kFontFile;
        if (FT_Init_FreeType(&library_) != 0) {
            std::fprintf(stderr, "hostsim: FreeType failed to start; text is drawn as outlined cells\n");
            return;
        }
        if (FT_New_Face(library_, file, 0, &face_) != 0) {
            face_ = nullptr;
            std::fprintf(stderr, "hostsim: cannot open the font %s; text is drawn as outlined cells\n", file);
        }
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int height_ = 0, ascender_ = 0;
    std::map<char32_t, GlyphImage> glyphs_;
    static constexpr char32_t kCached = 256;  // Latin-1, looked up without the map
    const GlyphImage *cached_[kCached] = {};
};

Font *realFont() {
    Font &f = Font::instance();
    if (!f.ok()) return nullptr;
    f.setHeight(pixelHeight);
    return &f;
}

#endif

// ---- The glyph atlas ------------------------------------------------------------------------

// In use without the real font, at the atlas's height, unless another font was asked for.
bool atlasInUse() {
    const char *file = std::getenv("VESK_FONT_FILE");
    return pixelHeight == kAtlasHeight && (!file || !*file);
}

// ---- Placed glyphs ---------------------------------------------------------------------------

// A character as drawText paints it: its runs from the pen at the line's top-left corner,
// those beyond the line cut, and its advance. They are kept for the height and the source
// in use, so that a field redrawing its text at every key paints and measures what is
// already worked out.
struct Placed {
    int advance = 0;
    std::vector<Canvas::Run> runs;
    Canvas::Area bounds;  // of the runs

    void bound() {
        std::erase_if(runs, [](const Canvas::Run &r) { return r.w <= 0; });
        if (runs.empty()) return;
        long long x0 = runs[0].x, y0 = runs[0].y, x1 = x0, y1 = y0;
        for (const Canvas::Run &r : runs) {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + 1);
        }
        bounds = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    }
};

enum class Source { Real, Atlas, Cells };

Placed placed(const GlyphImage &g, int ascender) {
    Placed p;
    p.advance = g.advance;
    for (const GlyphImage::Run &r : g.runs) {
        const int row = ascender - g.top + r.row;
        if (row >= 0 && row < pixelHeight) p.runs.push_back({g.left + r.column, row, r.width});  // never into the next line
    }
    p.bound();
    return p;
}

Placed cell(char32_t code) {
    Placed p;
    p.advance = advance(code);
    if (code != U' ') cellRuns(p.runs, 0, 0, p.advance);
    p.bound();
    return p;
}

class PlacedGlyphs {
public:
    // The glyphs of the source in use at the current height (those of any other are
    // forgotten).
    static PlacedGlyphs &current() {
        static PlacedGlyphs glyphs;
        glyphs.use(sourceInUse(), pixelHeight);
        return glyphs;
    }

    const Placed &operator[](char32_t code) {
        if (code < kDirect && direct_[code]) return *direct_[code];
        return find(code);
    }

private:
    const Placed &find(char32_t code) {
        auto it = others_.find(code);
        if (it == others_.end()) it = others_.emplace(code, make(code)).first;
        if (code < kDirect) direct_[code] = &it->second;
        return it->second;
    }

    static Source sourceInUse() {
#if VESK_HAVE_FREETYPE
        if (realFont()) return Source::Real;
#endif
        return atlasInUse() ? Source::Atlas : Source::Cells;
    }

    void use(Source source, int height) {
        if (source == source_ && height == height_) return;
        source_ = source;
        height_ = height;
        others_.clear();
        std::fill(std::begin(direct_), std::end(direct_), nullptr);
    }

    Placed make(char32_t code) const {
        switch (source_) {
        case Source::Real:
#if VESK_HAVE_FREETYPE
            if (Font *font = realFont()) return placed(font->glyph(code), font->ascender());
#endif
            break;
        case Source::Atlas:
            if (const GlyphImage *g = atlasGlyph(code)) return placed(*g, kAtlasAscender);
            break;
        case Source::Cells: break;
        }
        return cell(code);
    }

    Source source_ = Source::Cells;
    int height_ = 0;
    std::map<char32_t, Placed> others_;  // every glyph made; its nodes stay where they are
    static constexpr char32_t kDirect = 256;  // Latin-1, looked up without the map
    const Placed *direct_[kDirect] = {};
};

// Calls each(code) for every character of text until it answers false; answers the byte
// where that character starts (the length when each took them all).
template <class Each> size_t eachCharacter(const std::string &text, Each each) {
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    size_t i = 0;
    for (size_t next = 0, n = text.size(); i < n; i = next)
        if (!each(decodeAt(s, n, i, next))) break;
    return i;
}

}  // namespace

void setFontPixelHeight(int textHeight) { pixelHeight = textHeight > 0 ? textHeight : 1; }

void drawText(Canvas &canvas, Rgb colour, long long x, long long y, const std::string &text) {
    PlacedGlyphs &glyphs = PlacedGlyphs::current();
    eachCharacter(text, [&](char32_t code) {
        const Placed &g = glyphs[code];
        canvas.runs(colour, x, y, g.runs, g.bounds);
        x += g.advance;
        return true;
    });
}

// Stops at the first character that does not fit: a field's text may be a million long.
size_t fittingBytes(const std::string &text, int width) {
    PlacedGlyphs &glyphs = PlacedGlyphs::current();
    long long used = 0;
    return eachCharacter(text, [&](char32_t code) {
        used += glyphs[code].advance;
        return used <= width;
    });
}

int textWidth(const std::string &text) {
    PlacedGlyphs &glyphs = PlacedGlyphs::current();
    long long width = 0;
    eachCharacter(text, [&](char32_t code) {
        width += glyphs[code].advance;
        return true;
    });
    return static_cast<int>(width);
}

bool fontIsReal() {
#if VESK_HAVE_FREETYPE
    if (realFont()) return true;
#endif
    return atlasInUse();
}

bool realGlyph(char32_t code, GlyphImage &glyph, int &ascender) {
#if VESK_HAVE_FREETYPE
    if (Font *font = realFont()) {
        glyph = font->glyph(code);
        ascender = font->ascender();
        return true;
    }
#endif
    (void)code, (void)glyph, (void)ascender;
    return false;
}

}  // namespace hostsim
