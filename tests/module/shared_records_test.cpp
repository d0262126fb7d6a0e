// The module's shared value record and static control description are as large as the
// host's unions, so a host that writes or reads a whole union stays inside them.
#include <gtest/gtest.h>

#include "base/shared_records.h"
#include "hostsim/testing/expect_calls.h"

namespace {

#if defined(_WIN32)
TEST(SharedRecords, AsLargeAsTheHostsUnionsOnWindows) {
    const bool win64 = sizeof(void *) == 8;
    EXPECT_EQ(sizeof vesk::sharedValue, 40u);
    EXPECT_EQ(alignof(decltype(vesk::sharedValue)), 8u);
    EXPECT_EQ(sizeof vesk::controlDesc, win64 ? 48u : 28u);  // the tree shape on 64-bit
}
#endif

// The simulated host writes a whole value record on every get, as the host may: the
// module's integer reads come back through the integer shape.
TEST(SharedRecords, AGetThroughTheSharedRecordReadsTheIntegerShape) {
    hostsim::SimHost host;
    LWPanelID p = host.panelFuncs()->create("Records", host.panelFuncs());
    LWPanControlDesc d{};
    d.area = {LWT_AREA, 30, 12};
    LWControl *c = host.panelFuncs()->addControl(p, "AreaControl", &d, "");
    vesk::sharedValue.fvec.defVal = 1.5;  // the largest shape's last member
    EXPECT_EQ(vesk::getInt(c, CTL_HOTW), 30);
    EXPECT_EQ(vesk::sharedValue.fvec.defVal, 0.0);  // the host wrote all of it
    EXPECT_EQ(vesk::sharedValue.type, LWT_INTEGER);
}

}  // namespace
