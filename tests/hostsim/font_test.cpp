// Text: crisp pixels inside the text line, and a width that matches what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "hostsim/pixels/font.h"
#include "hostsim/core/sim_host.h"

namespace {

using hostsim::Canvas;

// Draws short strings in one ink colour on a small canvas and checks where the ink lands against
// what textWidth answers. inkOf reduces a drawn canvas to ink bounds, which the tests compare with
// the origin, the width and the text height. The clipping test instead compares pixel by pixel
// with an unclipped drawing. The tests construct a SimHost before they measure or draw.
constexpr hostsim::Rgb kInk = 0x123456, kPaper = 0xFFFFFF;
constexpr int kX = 7, kY = 5;

// The bounds are inclusive. Without ink they keep their inverted start values, so check count
// before using them.
struct Ink {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN, count = 0;
    bool onlyInkOrPaper = true;
};

Ink inkOf(const Canvas &c) {
    Ink ink;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            hostsim::Rgb p = c.at(x, y);
            if (p != kInk) {
                // A blended edge pixel would be neither colour: it clears the flag and stays out
                // of the bounds.
                ink.onlyInkOrPaper &= p == kPaper;
                continue;
            }
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
        }
    return ink;
}

TEST(Text, StaysInsideItsLineAndItsWidthInMonochrome) {
    for (int height : {14, 9, 20}) {
        hostsim::SimHost host;
        host.setTextHeight(height);
        for (const char *text : {"Vesk", "gjpqy|", "\xC3\x85ngstr\xC3\xB6m", "(unknown)", "W"}) {
            SCOPED_TRACE(::testing::Message() << "height " << height << ": " << text);
            Canvas c(200, 40, kPaper);
            hostsim::drawText(c, kInk, kX, kY, text);
            Ink ink = inkOf(c);
            int width = hostsim::textWidth(text);
            ASSERT_GT(ink.count, 0);
            EXPECT_TRUE(ink.onlyInkOrPaper) << "text is not monochrome";
            EXPECT_GE(ink.left, kX);
            EXPECT_LT(ink.right, kX + width);
            // The slack allows for blank columns at the end of the last glyph: at height 14 the
            // last ink column must lie less than 7 short of kX + width.
            EXPECT_GT(ink.right, kX + width - height / 2) << "width " << width << " runs past the ink";
            EXPECT_GE(ink.top, kY);
            EXPECT_LT(ink.bottom, kY + height);
        }
    }
}

TEST(Text, WidthAddsUpCharacterByCharacter) {
    hostsim::SimHost host;
    EXPECT_EQ(hostsim::textWidth(""), 0);
    EXPECT_EQ(hostsim::textWidth("AV"), hostsim::textWidth("A") + hostsim::textWidth("V"));
    EXPECT_EQ(hostsim::textWidth("Tree list"), hostsim::textWidth("Tree") + hostsim::textWidth(" ") +
                                                   hostsim::textWidth("list"));
    EXPECT_GT(hostsim::textWidth(" "), 0);  // a space advances, drawing nothing
    Canvas c(40, 30, kPaper);
    hostsim::drawText(c, kInk, 0, 0, "   ");
    EXPECT_EQ(inkOf(c).count, 0);
    // A stray byte that is not UTF-8 is one character, not swallowed.
    EXPECT_EQ(hostsim::textWidth("a\xE9"), hostsim::textWidth("a") + hostsim::textWidth("\xC3\xA9"));
}

TEST(Text, ClippedAtEveryEdgeOfTheCanvas) {
    hostsim::SimHost host;
    Canvas reference(60, 40, kPaper);
    hostsim::drawText(reference, kInk, 20, 12, "Mg");
    const int w = hostsim::textWidth("Mg");
    // The spelled-out std::pair gives the list its element type, which bare braces cannot. INT_MIN
    // / 2 puts the text far off the canvas, yet x - dx still fits an int; INT_MIN itself would
    // overflow there.
    for (auto [dx, dy] : {std::pair{-20 - w / 2, 0}, {25, 0}, {0, -19}, {0, 20}, {INT_MIN / 2, 0}}) {
        SCOPED_TRACE(::testing::Message() << dx << ", " << dy);
        Canvas shifted(60, 40, kPaper);
        hostsim::drawText(shifted, kInk, 20LL + dx, 12LL + dy, "Mg");
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                long long fx = x - dx, fy = y - dy;
                // Positions outside the reference count as paper, which holds only while the
                // reference text lies wholly inside its own canvas.
                bool inked = fx >= 0 && fx < 60 && fy >= 0 && fy < 40 && reference.at(int(fx), int(fy)) == kInk;
                ASSERT_EQ(shifted.at(x, y) == kInk, inked) << x << ", " << y;
            }
    }
}

}  // namespace
