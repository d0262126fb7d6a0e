// A raster on the simulated host and the drawing target that paints on it.
#pragma once

#include <gtest/gtest.h>

#include "draw/draw_target.h"
#include "hostsim/testing/expect_calls.h"

namespace vesk::testing {

class OnRaster : public ::testing::Test {
protected:
    hostsim::SimHost host;
    LWRasterID raster = host.newRaster(64, 64);
    DrawTarget target{raster, host.rasterFuncs()};

    const std::vector<hostsim::Call> &calls() { return host.log().calls(); }
};

inline constexpr int kLight = 0x01E0E0E0;
inline constexpr int kDark = 0x01202020;
inline constexpr int kFill = 0x01808080;
inline constexpr int kA = 0x01FF0000;
inline constexpr int kB = 0x010000FF;

}  // namespace vesk::testing
