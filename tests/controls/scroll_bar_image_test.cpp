#include "hostsim/testing/expect_image.h"
#include "tests/controls/scroll_bar_fixture.h"

using namespace vesk::testing;

namespace {

// A horizontal bar paged once and a vertical one mid-drag, as the host shows them.
TEST_F(ScrollBarTest, RendersThroughTheHost) {
    VeskScrollBar *h = prepared(horizontal(160), 25, 0);
    VeskScrollBar *v = prepared(vertical(120), 10, 30);
    ASSERT_EQ(alongH(h, kDown, 150), h);
    alongH(h, kUp, 150);
    ASSERT_EQ(pc.scrollGetPosition(h), 25);
    // The vertical bar's thumb starts at 0.8 x 0.3 of 120 pixels: grab it there.
    ASSERT_EQ(alongV(v, kDown, 35), v);
    ASSERT_EQ(alongV(v, kDown, 55, v), v) << "a drag step";
    host.redrawPanel(host.panel(panel));
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/images/scroll_bars.png");
}

}  // namespace
