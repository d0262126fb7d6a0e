// Sizes and positions at the ends of the int range wrap as on the 32-bit host instead of
// overflowing. The simulated host would try to hold such panels in memory, so this
// uses a bare host that only remembers what it was given.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "controls/menu_button.h"

namespace {

struct Bare {
    LWPanControlDesc added{};
    int rasterW = 0, rasterH = 0;
    int blitX = 0, blitY = 0, blitW = 0, blitH = 0;
    int hot[4] = {};  // x, y, width, height
    LWDisplayMetrics metrics{};
} bare;

int rasterObject;

void noDraw5(void *, int, int, int, int, int) {}
void noDraw7(void *, int, int, int, int, int, int, int) {}
void noPixel(void *, int, int, int) {}
void noRgbPixel(void *, int, int, int, int, int) {}
void noText(void *, const char *, int, int, int) {}
const LWDrawOps kNoDraw = {noPixel, noRgbPixel, noDraw5, noDraw5,
                           noDraw7, nullptr,    nullptr, noText};

LWRasterFuncs rasterFuncs = {
    kNoDraw,
    [](int w, int h, int) -> LWRasterID {
        bare.rasterW = w;
        bare.rasterH = h;
        return reinterpret_cast<LWRasterID>(&rasterObject);
    },
    [](LWRasterID) {},
    [](LWRasterID, int, int, LWPanelID, int x, int y, int w, int h) {
        bare.blitX = x;
        bare.blitY = y;
        bare.blitW = w;
        bare.blitH = h;
    },
};
DrawFuncs drawFuncs = {kNoDraw, []() -> const LWDisplayMetrics * { return &bare.metrics; }};

LWControl control = {
    nullptr,
    [](LWControl *, int attribute, LWValue *out) {
        out->value.intValue =
            attribute >= CTL_HOTX && attribute <= CTL_HOTH ? bare.hot[attribute - CTL_HOTX] : 0;
    },
    [](LWControl *, int, LWValue *) {},
    nullptr,
};

LWPanelFuncs panelFuncs = [] {
    LWPanelFuncs f{};
    f.addControl = [](LWPanelID, const char *, LWPanControlDesc *desc, const char *) {
        bare.added = *desc;
        return &control;
    };
    f.drawFuncs = &drawFuncs;
    return f;
}();

int menuObject;
ContextMenuFuncs menuFuncs = {[](LWPanControlDesc *, void *) -> void * { return &menuObject; },
                              [](void *, LWPanelID, int) { return -1; }, [](void *) {}};

void *bareGlobal(const char *name, int) {
    if (!std::strcmp(name, "LWPanelServices")) return &panelFuncs;
    if (!std::strcmp(name, "RasterServices")) return &rasterFuncs;
    return &menuFuncs;
}

TEST(MenuButtonWrap, AreaSizeWraps) {
    bare.metrics.textHeight = INT_MAX;
    VeskMenuButton *button = vesk::menuCreate(bareGlobal, nullptr, INT_MIN, "Pick", nullptr);
    EXPECT_EQ(bare.added.area.width, INT_MAX - 1);
    EXPECT_EQ(bare.added.area.height, INT_MIN + 3);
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
    bare.metrics.textHeight = 14;
    VeskMenuButton *button = vesk::menuCreate(bareGlobal, nullptr, 100, "Pick", nullptr);
    for (const WrapCase &c : kWrapCases) {
        SCOPED_TRACE(c.mode);
        bare.hot[0] = c.hotX;
        bare.hot[1] = c.hotY;
        bare.hot[2] = c.hotW;
        bare.hot[3] = c.hotH;
        vesk::menuDraw(&control, button, c.mode);
        EXPECT_EQ(bare.rasterW, c.w);
        EXPECT_EQ(bare.rasterH, c.h);
        EXPECT_EQ(bare.blitX, c.x);
        EXPECT_EQ(bare.blitY, c.y);
        EXPECT_EQ(bare.blitW, c.w);
        EXPECT_EQ(bare.blitH, c.h);
    }
    vesk::menuDestroy(button);
}

}  // namespace
