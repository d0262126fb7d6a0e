// Text widths at the default height are the same with FreeType and with the fallback
// cells (the 32-bit Windows build has no FreeType), so label widths, and the layouts and
// host-call logs that follow from them, agree across platforms. Both builds run this.
#include <gtest/gtest.h>

#include "hostsim/pixels/font.h"
#include "hostsim/core/sim_host.h"

namespace {

TEST(TextWidths, AtTheDefaultHeightTheSameWithOrWithoutFreeType) {
    hostsim::SimHost host;  // text height 14
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c) ascii += c;
    struct Case {
        std::string text;
        int width;
    };
    for (const Case &c : {Case{ascii, 680}, Case{"Show: All kinds", 92}, Case{"WWii  ..", 44},
                          Case{"\xC3\x85", 8}}) {
        EXPECT_EQ(hostsim::textWidth(c.text), c.width) << c.text << (hostsim::fontIsReal() ? " (FreeType)" : " (cells)");
    }
}

}  // namespace
