// Every icon and every arrow in every style, rendered through the simulated host and
// compared with the reviewed reference images.
#include "glyph_fixture.h"
#include "draw/glyphs/arrows.h"
#include "draw/glyphs/icons.h"
#include "hostsim/testing/expect_image.h"

namespace vesk::testing {
namespace {

constexpr hostsim::Rgb kBackground = 0x303030;
// Wide enough for the largest glyphs: a grip reaches 8 pixels either side of its centre at 12, so
// it covers 4 to 20 of the 0 to 23 in a cell.
constexpr int kCell = 24;  // one glyph per cell
// Leaves out 16, which draws nothing. The column is the index in this list, so type 17 stands in
// column 16.
constexpr int kArrowTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};

TEST(GlyphImages, IconsMatchTheReference) {
    hostsim::SimHost host;
    // Relies on the two blocks having the highest icon number.
    const int count = VESK_ICON_TWO_BLOCKS + 1;
    LWRasterID raster = host.newRaster(count * kCell, kCell + 2);
    host.raster(raster)->canvas.fill(kBackground);
    const DrawTarget target(raster, host.rasterFuncs());
    for (int type = 0; type < count; ++type) {
        const bool centred = type == VESK_ICON_PLUS || type == VESK_ICON_GRIP_HORIZONTAL ||
                             type == VESK_ICON_GRIP_VERTICAL;
        // Most icons paint to the right of and below their anchor, at dx 1 to 13, so x = 5 puts
        // them at 6 to 18 in the cell.
        const int x = type * kCell + (centred ? kCell / 2 : 5), y = centred ? 13 : 6;
        drawIcon(target, x, y, type, kMain, kSecond);
    }
    EXPECT_IMAGE(host.raster(raster)->canvas, VESK_TEST_DATA "/glyphs/icons.png");
}

TEST(GlyphImages, ArrowsInEveryStyleMatchTheReference) {
    hostsim::SimHost host;
    const int columns = static_cast<int>(std::size(kArrowTypes));
    LWRasterID raster = host.newRaster(columns * kCell, 3 * kCell);
    host.raster(raster)->canvas.fill(kBackground);
    const DrawTarget target(raster, host.rasterFuncs());
    for (int column = 0; column < columns; ++column)
        for (int style = VESK_ARROW_STYLE_SOLID; style <= VESK_ARROW_STYLE_OPEN; ++style)
            drawArrow(target, column * kCell + kCell / 2, style * kCell + kCell / 2,
                      kArrowTypes[column], style, kMain);
    EXPECT_IMAGE(host.raster(raster)->canvas, VESK_TEST_DATA "/glyphs/arrows.png");
}

}  // namespace
}  // namespace vesk::testing
