// Sizes and positions at the ends of the int range wrap as on the 32-bit host instead of
// overflowing. The simulated host would try to hold such panels in memory, so this
// uses a bare host that only remembers what it was given.
#include <gtest/gtest.h>

#include <climits>

#include "controls/menu_button.h"
#include "tests/controls/bare_host.h"

namespace {

using namespace vesk::testing;
using bare::state;

TEST(MenuButtonWrap, AreaSizeWraps) {
    state = bare::State{};
    state.metrics.textHeight = INT_MAX;
    VeskMenuButton *button = vesk::menuCreate(bare::global, bare::panel(), INT_MIN, "Pick", nullptr);
    EXPECT_EQ(state.added.area.width, INT_MAX - 1);
    EXPECT_EQ(state.added.area.height, INT_MIN + 3);
    vesk::menuDestroy(button);
}

struct WrapCase {
    int mode, hotX, hotY, hotW, hotH;
    int x, y, w, h;
};

// A painted face steps through its height row by row, so only the erase wraps the height.
const WrapCase kWrapCases[] = {
    {DR_ERASE, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN + 1, INT_MIN + 1},
    {DR_REFRESH, INT_MIN, INT_MIN, INT_MAX, 18, INT_MAX, INT_MAX, INT_MIN + 1, 20},
};

TEST(MenuButtonWrap, PictureGeometryWraps) {
    state = bare::State{};
    state.metrics.textHeight = 14;
    VeskMenuButton *button = vesk::menuCreate(bare::global, bare::panel(), 100, "Pick", nullptr);
    for (const WrapCase &c : kWrapCases) {
        SCOPED_TRACE(c.mode);
        state.hot[0] = c.hotX;
        state.hot[1] = c.hotY;
        state.hot[2] = c.hotW;
        state.hot[3] = c.hotH;
        vesk::menuDraw(&bare::control, button, c.mode);
        EXPECT_EQ(state.rasterW, c.w);
        EXPECT_EQ(state.rasterH, c.h);
        EXPECT_EQ(state.blitX, c.x);
        EXPECT_EQ(state.blitY, c.y);
        EXPECT_EQ(state.blitW, c.w);
        EXPECT_EQ(state.blitH, c.h);
    }
    vesk::menuDestroy(button);
}

}  // namespace
