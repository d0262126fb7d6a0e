// A raster drawn through the host's raster table and saved as PNG shows exactly the
// pixels that its calls describe.
#include <gtest/gtest.h>

#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "hostsim/pixels/png.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/testing/temp_folder.h"

namespace {

using hostsim::Canvas;
using hostsim::Rgb;

constexpr int kW = 60, kH = 24;
constexpr int kTextX = 10, kTextY = 2;
constexpr const char *kText = "Vesk";

void drawScene(LWRasterFuncs *rf, LWRasterID r) {
    rf->drawBox(r, hostColour(255, 255, 255), 0, 0, kW, kH);
    rf->drawBox(r, hostColour(255, 0, 0), 2, 2, 5, 3);
    // Packed as the host reads them, 0x01RRBBGG: green is 0x010000FF.
    rf->drawLine(r, 0x010000FF, 0, kH - 1, kW - 1, kH - 1);
    rf->drawLine(r, hostColour(0, 0, 255), 59, 9, 50, 0);
    rf->drawBox(r, hostColour(255, 255, 0), 55, 18, 10, 10);  // over the line, clipped
    rf->drawRGBBox(r, 0, 128, 128, 2, 10, 4, 4);
    rf->drawText(r, kText, 0x01000000, kTextX, kTextY);
}

// The scene without its text, painted pixel by pixel.
Canvas expectedWithoutText() {
    Canvas c(kW, kH);
    auto fill = [&](Rgb colour, int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c.pixel(colour, x, y);
    };
    fill(0xFFFFFF, 0, 0, kW - 1, kH - 1);
    fill(0xFF0000, 2, 2, 6, 4);
    fill(0x00FF00, 0, kH - 1, kW - 1, kH - 1);
    for (int i = 0; i < 10; ++i) c.pixel(0x0000FF, 50 + i, i);
    fill(0xFFFF00, 55, 18, kW - 1, kH - 1);
    fill(0x008080, 2, 10, 5, 13);
    return c;
}

TEST(RasterSnapshot, ShowsExactlyThePixelsOfItsCalls) {
    hostsim::SimHost host;
    LWRasterFuncs *rf = host.rasterFuncs();
    LWRasterID r = rf->create(kW, kH, 0);
    drawScene(rf, r);
    const Canvas &drawn = host.raster(r)->canvas;

    // Every pixel the text did not touch is what the boxes and lines describe; the text
    // is pure ink inside its line.
    Canvas expected = expectedWithoutText();
    int ink = 0;
    const int textW = hostsim::textWidth(kText);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (drawn.at(x, y) == expected.at(x, y)) continue;
            EXPECT_EQ(drawn.at(x, y), 0x000000u) << x << ", " << y;
            EXPECT_TRUE(x >= kTextX && x < kTextX + textW && y >= kTextY && y < kTextY + host.textHeight())
                << "text outside its line at " << x << ", " << y;
            ++ink;
        }
    EXPECT_GT(ink, 10);

    if (!hostsim::pngReadable()) GTEST_SKIP() << "this build reads no PNG files";
    hostsim::TempFolder dir("vesk-raster-snapshot");
    std::string file = (dir / "snapshot.png").string(), error;
    ASSERT_TRUE(hostsim::writePng(drawn, file, &error)) << error;
    Canvas read;
    ASSERT_TRUE(hostsim::readPng(file, read, &error)) << error;
    EXPECT_TRUE(read == drawn);

    // The reference pins the text's pixels too; it was drawn with DejaVu Sans.
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "no FreeType font: the reference text cannot match";
    EXPECT_IMAGE(drawn, VESK_TEST_DATA "/images/hostsim_raster_scene.png");
}

}  // namespace
