/*
 * Records two box draws on a simulated host and checks that comparing them with expected calls
 * accepts a match and describes the first mismatch.
 */
#include <gtest/gtest.h>

#include "hostsim/testing/expect_calls.h"

namespace {

using namespace hostsim::expect;

TEST(CallLog, FirstDifferenceNamesTheCallAndBothSides) {
    hostsim::SimHost host;
    LWRasterID r = host.rasterFuncs()->create(4, 4, 0);
    host.rasterFuncs()->drawBox(r, 0x01000000, 0, 0, 4, 1);
    host.rasterFuncs()->drawBox(r, 0x01FFFFFF, 1, 1, 2, 2);
    auto boxes = host.log().only({"drawBox"});
    EXPECT_CALLS(boxes, {On("raster 1", Box(0x01000000, 0, 0, 4, 1)), Box(0x01FFFFFF, 1, 1, 2, 2)});
    // Only the last height differs, 3 against the logged 2; calls count from 0, so the second box
    // is "call 1".
    std::string diff = hostsim::firstDifference(boxes, {Box(0x01000000, 0, 0, 4, 1), Box(0x01FFFFFF, 1, 1, 2, 3)});
    EXPECT_NE(diff.find("call 1 differs"), std::string::npos) << diff;
    EXPECT_NE(diff.find("drawBox(raster 1, 0x01FFFFFF, 1, 1, 2, 2)"), std::string::npos) << diff;
    // The one expected box matches, leaving the second logged call over.
    EXPECT_NE(hostsim::firstDifference(boxes, {Box(0x01000000, 0, 0, 4, 1)}).find("extra"), std::string::npos);
}

}  // namespace
