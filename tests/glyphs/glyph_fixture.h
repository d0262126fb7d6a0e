// Rendering glyphs on the simulated host and reading back which pixels they painted.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "draw/draw_target.h"
#include "hostsim/testing/expect_calls.h"

namespace vesk::testing {

using Offset = std::pair<int, int>;  // (dx, dy) from the glyph's (x, y)
using PixelSet = std::set<Offset>;

inline constexpr int kMain = hostColour(0xFF, 0xD0, 0x40);
inline constexpr int kSecond = hostColour(0x40, 0xA0, 0xFF);

class GlyphTest : public ::testing::Test {
protected:
    static constexpr int kSize = 40, kOrigin = 20;  // room for every glyph around the origin
    hostsim::SimHost host;
    LWRasterID raster = host.newRaster(kSize, kSize);
    DrawTarget target{raster, host.rasterFuncs()};

    const std::vector<hostsim::Call> &calls() { return host.log().calls(); }

    // Pixels of the raster in the given host colour, relative to the origin.
    PixelSet painted(int colour) {
        const hostsim::Canvas &c = host.raster(raster)->canvas;
        const hostsim::Rgb rgb = hostsim::resolveColour(colour);
        PixelSet pixels;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (c.at(x, y) == rgb) pixels.insert({x - kOrigin, y - kOrigin});
        return pixels;
    }
};

inline std::string describe(const PixelSet &pixels) {
    std::ostringstream text;
    for (auto [x, y] : pixels) text << '(' << x << ',' << y << ") ";
    return text.str();
}

}  // namespace vesk::testing
