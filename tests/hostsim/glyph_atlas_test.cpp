// The glyph atlas is the real font's rendering, so that text without FreeType is the same
// pixels: checked natively, where FreeType renders it. If this fails after a change of the
// font or of FreeType, make the atlas again: build/dev/apps/glyph-atlas
#include <gtest/gtest.h>

#include "hostsim/pixels/font.h"
#include "hostsim/pixels/glyph_atlas.h"

namespace {

TEST(GlyphAtlas, IsTheRealFontsRenderingOfEveryCharacterItHas) {
    hostsim::setFontPixelHeight(hostsim::kAtlasHeight);
    hostsim::GlyphImage real;
    int ascender = 0;
    if (!hostsim::realGlyph(U'o', real, ascender)) GTEST_SKIP() << "no FreeType font to compare with";
    EXPECT_EQ(ascender, hostsim::kAtlasAscender);
    std::vector<char32_t> codes = hostsim::atlasCharacters();
    EXPECT_EQ(codes.size(), 95u + 96u);  // ASCII and Latin-1's printable characters
    for (char32_t code : codes) {
        SCOPED_TRACE(static_cast<unsigned>(code));
        ASSERT_TRUE(hostsim::realGlyph(code, real, ascender));
        const hostsim::GlyphImage *g = hostsim::atlasGlyph(code);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->advance, real.advance);
        EXPECT_EQ(g->left, real.left);
        EXPECT_EQ(g->top, real.top);
        EXPECT_EQ(g->runs, real.runs);
    }
    EXPECT_EQ(hostsim::atlasGlyph(U'\u20AC'), nullptr);  // the euro sign: not in the atlas
}

}  // namespace
