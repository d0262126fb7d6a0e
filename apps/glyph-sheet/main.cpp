// glyph-sheet: loads the module as a plug-in on the simulated host, takes both drawing
// services by name through the host's global function, and writes one PNG with every
// shape, every icon and every arrow in every style, enlarged with a pixel grid.
//
//     glyph-sheet [output.png] [module file]
//
// Each picture is drawn at its real size (shapes on a panel through Vesk_PanelDraw,
// glyphs on rasters through Vesk_RasterDraw), then copied into the sheet pixel by pixel.
// The pixel holding the glyph's (x, y) is outlined in red.
#include <cstdio>
#include <memory>
#include <string>

#include "hostsim/pixels/font.h"
#include "hostsim/loading/plugin_loader.h"
#include "hostsim/pixels/png.h"
#include "hostsim/core/sim_host.h"
#include "include/vesk_panels.h"

namespace {

using hostsim::Canvas;
using hostsim::Rgb;

// Colours painted straight onto a Canvas are Rgb words; the two handed to the module's drawing
// calls go through hostColour instead, so a constant has to be made in the form its receiver
// takes.
constexpr Rgb kSheet = 0xF4F4F0;
constexpr Rgb kInk = 0x202020;
constexpr Rgb kGrid = 0x000000;
constexpr Rgb kGlyphBackground = 0x3A3A3A;
constexpr Rgb kAnchor = 0xFF3030;
constexpr int kMainColour = hostColour(0xFF, 0xD0, 0x40);
constexpr int kSecondColour = hostColour(0x40, 0xA0, 0xFF);
constexpr int kMargin = 24;
constexpr int kLineHeight = 18;

// Indexed directly by icon type in drawIcons, so the order must follow the icon numbers and there
// must be a name for each type up to VESK_ICON_TWO_BLOCKS.
constexpr const char *kIconNames[] = {
    "VESK_ICON_MOVIE_CAMERA", "VESK_ICON_BONE",         "VESK_ICON_CUBE",          "VESK_ICON_SPOTLIGHT",
    "VESK_ICON_CHECK",        "VESK_ICON_DOT",          "VESK_ICON_SQUARE",        "VESK_ICON_DOT_LATTICE",
    "VESK_ICON_STAR_SQUARE",  "VESK_ICON_CROSS_SQUARE", "VESK_ICON_SOLID_SQUARE",  "VESK_ICON_T_SQUARE",
    "VESK_ICON_PADLOCK",      "VESK_ICON_SWIRL",        "VESK_ICON_PLUS",          "VESK_ICON_GRIP_HORIZONTAL",
    "VESK_ICON_GRIP_VERTICAL", "VESK_ICON_TWO_FRAMES",  "VESK_ICON_TWO_BLOCKS"};

// Carries the type number beside the name because the arrow types have a gap: the table goes from
// 15 to 17, so a position in it is not a type.
struct ArrowName {
    int type;
    const char *name;
};
constexpr ArrowName kArrows[] = {
    {0, "VESK_ARROW_UP"}, {1, "VESK_ARROW_DOWN"}, {2, "VESK_ARROW_LEFT"}, {3, "VESK_ARROW_RIGHT"},
    {4, "VESK_ARROW_UP_NARROW"}, {5, "VESK_ARROW_DOWN_NARROW"}, {6, "VESK_ARROW_LEFT_NARROW"},
    {7, "VESK_ARROW_RIGHT_NARROW"}, {8, "VESK_ARROW_DOUBLE_UP"}, {9, "VESK_ARROW_DOUBLE_DOWN"},
    {10, "VESK_ARROW_DOUBLE_LEFT"}, {11, "VESK_ARROW_DOUBLE_RIGHT"}, {12, "VESK_ARROW_PAIR_VERTICAL_A"},
    {13, "VESK_ARROW_PAIR_HORIZONTAL_OUT"}, {14, "VESK_ARROW_PAIR_VERTICAL_B"},
    {15, "VESK_ARROW_PAIR_HORIZONTAL_IN"}, {17, "VESK_ARROW_DROP_DOWN"}};
constexpr const char *kStyleNames[] = {"SOLID", "OUTLINE", "OPEN"};

// Copies picture into the sheet at (x, y), each pixel scale by scale with a one-pixel
// grid line; outlines the pixel at anchor (in picture coordinates) when given.
void enlarge(Canvas &sheet, const Canvas &picture, int x, int y, int scale, int anchorX = -1,
             int anchorY = -1) {
    // The whole area is first filled with the grid colour, one pixel larger than the blocks on
    // each axis to close the right and bottom edges. Each picture pixel then covers a square of
    // scale - 1, and what stays uncovered is the grid. At scale 8 a 24-pixel picture takes 193
    // sheet pixels, in blocks of 7 x 7.
    sheet.box(kGrid, x, y, picture.width() * scale + 1, picture.height() * scale + 1);
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
            sheet.box(picture.at(px, py), x + px * scale + 1, y + py * scale + 1, scale - 1, scale - 1);
    // Only anchorX decides whether there is an outline, so both coordinates must be given
    // together. The four red strips replace the grid lines around the pixel and leave its colour
    // visible: at scale 8, anchor 5 gives lines at offsets 40 and 48, with the pixel between them
    // at 41 to 47.
    if (anchorX >= 0) {
        const int ax = x + anchorX * scale, ay = y + anchorY * scale;
        sheet.box(kAnchor, ax, ay, scale + 1, 1);
        sheet.box(kAnchor, ax, ay + scale, scale + 1, 1);
        sheet.box(kAnchor, ax, ay, 1, scale + 1);
        sheet.box(kAnchor, ax + scale, ay, 1, scale + 1);
    }
}

void label(Canvas &sheet, int x, int y, const std::string &text) { sheet.text(kInk, x, y, text); }

// Both pointers come from the loaded module, so they are of use only while the plug-in stays
// loaded.
struct Services {
    const VeskRasterDraw *raster;
    const VeskPanelDraw *panel;
};

// ---- Shapes: one panel, drawn through Vesk_PanelDraw ----------------------------------------

int drawShapes(hostsim::SimHost &host, const VeskPanelDraw &d, Canvas &sheet, int top) {
    // Draws all the shapes on one panel at real size, enlarges that panel in one go and writes the
    // names over the result. Like the other two section functions, it takes the y to start at and
    // returns the y where the next section may begin.
    constexpr int kScale = 4, kWidth = 330, kHeight = 96;
    LWPanelFuncs *funcs = host.panelFuncs();
    LWPanelID panel = funcs->create("shapes", funcs);
    int w = kWidth, h = kHeight;
    funcs->set(panel, 2, &w);
    funcs->set(panel, 3, &h);
    const void *df = funcs->drawFuncs;
    struct Piece {
        int x, y;
        const char *name;
    };
    // Positions here are in panel pixels and serve the labels only. The drawing calls below repeat
    // the coordinates, so moving a shape means changing both places. One label can stand for
    // several calls, as with the pairs of grooves and the four expanders.
    const Piece pieces[] = {{4, 4, "drawChecker"},        {48, 4, "drawBevelFrame"},
                            {92, 4, "drawBevelBox"},      {136, 4, "drawOutlinedBevelBox"},
                            {180, 4, "drawGradientButton"}, {232, 4, "pressed"},
                            {4, 52, "drawHorzGroove"},    {48, 52, "drawVertGroove"},
                            {92, 52, "drawHorzGradient"},  {136, 52, "drawVertGradient"},
                            {180, 52, "drawExpander"},    {284, 52, "drawSizeGrip"}};
    d.drawChecker(panel, df, 4, 4, 36, 36, 6, 6, hostColour(0xFF, 0xFF, 0xFF), hostColour(0xC0, 0xC0, 0xC0), 3);
    d.drawBevelFrame(panel, df, 48, 4, 36, 36, 2, 2, hostColour(0xF0, 0xF0, 0xF0), hostColour(0x40, 0x40, 0x40));
    d.drawBevelBox(panel, df, 92, 4, 36, 36, 2, 2, hostColour(0xF0, 0xF0, 0xF0), hostColour(0x40, 0x40, 0x40), hostColour(0x90, 0xB0, 0xD0));
    d.drawOutlinedBevelBox(panel, df, 136, 4, 36, 36, 2, 2, hostColour(0xF0, 0xF0, 0xF0), hostColour(0x40, 0x40, 0x40), hostColour(0x90, 0xB0, 0xD0));
    // The two buttons differ only in position and in the last argument; the one drawn with 1 is
    // labelled "pressed".
    d.drawGradientButton(panel, df, 180, 4, 48, 20, 150, 170, 200, 0);
    d.drawGradientButton(panel, df, 232, 4, 48, 20, 150, 170, 200, 1);
    d.drawHorzGroove(panel, df, 4, 60, 36, 3);
    d.drawHorzGroove(panel, df, 4, 72, 36, 9);
    d.drawVertGroove(panel, df, 52, 54, 36, 3);
    d.drawVertGroove(panel, df, 64, 54, 36, 9);
    d.drawHorzGradient(panel, df, 92, 52, 36, 36, 255, 60, 0, 0, 60, 255);
    d.drawVertGradient(panel, df, 136, 52, 36, 36, 255, 255, 255, 0, 0, 0);
    // The four expanders run through each combination of the last two arguments.
    d.drawExpander(panel, df, 190, 62, 9, 9, hostColour(0x00, 0x00, 0x00), 1, 0);
    d.drawExpander(panel, df, 210, 62, 9, 9, hostColour(0x00, 0x00, 0x00), 0, 0);
    d.drawExpander(panel, df, 226, 58, 9, 9, hostColour(0x00, 0x00, 0x00), 1, 1);
    d.drawExpander(panel, df, 246, 58, 9, 9, hostColour(0x00, 0x00, 0x00), 0, 1);
    // The mouse position has to be set before the size grip is drawn for the grip to appear lit.
    // It lies at (325, 91), five pixels in from the panel's far corner.
    host.panel(panel)->mouseX = kWidth - 5;
    host.panel(panel)->mouseY = kHeight - 5;
    d.drawSizeGrip(funcs, panel, 1);

    label(sheet, kMargin, top, "Shapes (Vesk_PanelDraw), 4x; the size grip is lit as under the mouse");
    // Leaves 40 pixels: one line for the heading and one for the first row's labels, which start
    // 20 pixels above the panel.
    top += 2 * kLineHeight + 4;
    enlarge(sheet, host.panel(panel)->canvas, kMargin, top, kScale);
    // Labels sit just above each shape: above the panel for the first row, in the gap
    // between the rows for the second.
    for (const Piece &p : pieces) {
        // The second row starts at panel y 52, which is 208 enlarged, so its labels start at 188.
        // That is below the first row's shapes, which end at 40 * 4 = 160.
        const int lx = kMargin + p.x * kScale;
        const int ly = (p.y == 4 ? top : top + p.y * kScale) - kLineHeight - 2;
        // Second-row labels fall on the enlarged panel, so a patch of sheet colour is laid under
        // the text. This must come after enlarge, which would paint over it.
        sheet.box(kSheet, lx, ly, hostsim::textWidth(p.name) + 4, kLineHeight);
        label(sheet, lx + 2, ly + 2, p.name);
    }
    return top + kHeight * kScale + kMargin;
}

// ---- Icons and arrows: each on its own raster, through Vesk_RasterDraw ----------------------

Canvas glyphPicture(hostsim::SimHost &host, int size, void (*draw)(const VeskRasterDraw &, LWRasterID, const LWRasterFuncs *, int, int, int, int),
                    const VeskRasterDraw &d, int x, int y, int a, int b) {
    // Each picture gets a new raster, so nothing of an earlier glyph can show in it. The
    // background is filled directly on the canvas before the module draws.
    LWRasterFuncs *funcs = host.rasterFuncs();
    LWRasterID raster = funcs->create(size, size, 0);
    host.raster(raster)->canvas.fill(kGlyphBackground);
    // draw is a plain function pointer, so the lambdas passed in cannot capture anything; whatever
    // varies per glyph has to travel through a and b.
    draw(d, raster, funcs, x, y, a, b);
    // A copy, taken before the raster that holds the canvas is destroyed.
    Canvas picture = host.raster(raster)->canvas;
    funcs->destroy(raster);
    return picture;
}

int drawIcons(hostsim::SimHost &host, const VeskRasterDraw &d, Canvas &sheet, int top) {
    constexpr int kSize = 24, kScale = 8, kPerRow = 7, kColumn = kSize * kScale + 24;
    label(sheet, kMargin, top, "Icons (Vesk_RasterDraw drawIcon), 8x: main colour yellow, second colour blue; red: the (x, y) passed");
    top += kLineHeight + 8;
    int rowTop = top;
    for (int type = 0; type <= VESK_ICON_TWO_BLOCKS; ++type) {
        const int column = type % kPerRow;
        // Type 0 is also in column 0 but must not open a new row. A row step is the 192-pixel
        // picture, two label lines and a gap of 16: 244 pixels.
        if (type > 0 && column == 0) rowTop += kSize * kScale + 2 * kLineHeight + 16;
        // The width the module reports picks the point passed: icons 14 wide get (5, 5) and are
        // labelled "cell", others get the middle, (12, 12). The same point goes to enlarge, so the
        // red outline marks exactly what drawIcon was given.
        const bool centred = d.iconWidth(type) != 14;
        const int ix = centred ? kSize / 2 : 5, iy = centred ? kSize / 2 : 5;
        Canvas picture = glyphPicture(
            host, kSize,
            [](const VeskRasterDraw &t, LWRasterID r, const LWRasterFuncs *f, int x, int y, int type, int) {
                // The unnamed last parameter is there only to fit glyphPicture's signature; the 0
                // passed for it is ignored.
                t.drawIcon(r, f, x, y, type, kMainColour, kSecondColour);
            },
            d, ix, iy, type, 0);
        const int x = kMargin + column * kColumn;
        label(sheet, x, rowTop, std::to_string(type) + "  " + kIconNames[type]);
        label(sheet, x, rowTop + kLineHeight,
              std::to_string(d.iconWidth(type)) + " x " + std::to_string(d.iconHeight(type)) +
                  (centred ? ", centred" : ", cell"));
        enlarge(sheet, picture, x, rowTop + 2 * kLineHeight + 4, kScale, ix, iy);
    }
    // Repeats the offset used for the last row's pictures, 2 * kLineHeight + 4, so the two must
    // change together.
    return rowTop + 2 * kLineHeight + 4 + kSize * kScale + kMargin + 8;
}

int drawArrows(hostsim::SimHost &host, const VeskRasterDraw &d, Canvas &sheet, int top) {
    // An odd size gives a true middle pixel: 19 / 2 = 9, with nine pixels on either side.
    constexpr int kSize = 19, kScale = 8, kPerRow = 6, kColumn = kSize * kScale + 92;
    // A block is one row of arrows in all three styles: two label lines, three pictures of 152
    // with 8 after each, and a gap of 16, together 532 pixels.
    constexpr int kBlock = 2 * kLineHeight + 3 * (kSize * kScale + 8) + 16;
    label(sheet, kMargin, top, "Arrows (Vesk_RasterDraw drawArrow), 8x, centred on the red pixel; rows: style 0 SOLID, 1 OUTLINE, 2 OPEN");
    top += kLineHeight + 8;
    const int count = static_cast<int>(std::size(kArrows));
    for (int i = 0; i < count; ++i) {
        const int column = i % kPerRow, block = i / kPerRow;
        // The extra 80 pixels on the left hold the style names, which are written once per block,
        // beside column 0.
        const int x = kMargin + 80 + column * kColumn, y = top + block * kBlock;
        // Number and name on lines of their own: the longest names are wider than a column.
        label(sheet, x, y, std::to_string(kArrows[i].type));
        label(sheet, x, y + kLineHeight, kArrows[i].name);
        for (int style = 0; style < 3; ++style) {
            const int c = kSize / 2;
            Canvas picture = glyphPicture(
                host, kSize,
                [](const VeskRasterDraw &t, LWRasterID r, const LWRasterFuncs *f, int x, int y, int type, int style) {
                    t.drawArrow(r, f, x, y, type, style, kMainColour);
                },
                d, c, c, kArrows[i].type, style);
            const int py = y + 2 * kLineHeight + style * (kSize * kScale + 8);
            if (column == 0) label(sheet, kMargin, py + kSize * kScale / 2 - 8, std::to_string(style) + " " + kStyleNames[style]);
            enlarge(sheet, picture, x, py, kScale, c, c);
        }
    }
    // Rounds the number of blocks up so that a partly filled last one counts: 17 arrows at 6 per
    // row make (17 + 5) / 6 = 3 blocks.
    return top + ((count + kPerRow - 1) / kPerRow) * kBlock + kMargin;
}

}  // namespace

int main(int argc, char **argv) {
    const std::string output = argc > 1 ? argv[1] : "glyph-sheet.png";
    const std::string module = argc > 2 ? argv[2] : VESK_MODULE_FILE;

    // Declared before the plug-in, so on an early return the plug-in is destroyed first, while the
    // host still exists.
    hostsim::SimHost host;
    std::string error;
    std::unique_ptr<hostsim::Plugin> plugin = hostsim::Plugin::load(host, module, error);
    if (!plugin) {
        std::fprintf(stderr, "glyph-sheet: %s\n", error.c_str());
        return 1;
    }
    // Asked for after the load, since the module is what provides them. The casts are unchecked:
    // each name must be paired with its own struct type.
    Services services{
        static_cast<const VeskRasterDraw *>(host.global()(VESK_RASTER_DRAW, GFUSE_TRANSIENT)),
        static_cast<const VeskPanelDraw *>(host.global()(VESK_PANEL_DRAW, GFUSE_TRANSIENT))};
    if (!services.raster || !services.panel) {
        std::fprintf(stderr, "glyph-sheet: %s does not serve the drawing services\n", module.c_str());
        return 1;
    }

    // The final height is known only after the last section, so the sheet starts out taller than
    // needed. With 19 icons and 17 arrows the sections end at y = 2926; added rows must still fit
    // in 3100, and added columns in 1560.
    Canvas sheet(1560, 3100, kSheet);
    int top = kMargin;
    label(sheet, kMargin, top, "Vesk Panels: drawing kit reference");
    top += kLineHeight + 12;
    top = drawShapes(host, *services.panel, sheet, top);
    top = drawIcons(host, *services.raster, sheet, top);
    top = drawArrows(host, *services.raster, sheet, top);

    // Keeps the full width and cuts the height to where the last section ended.
    Canvas trimmed(sheet.width(), top, kSheet);
    trimmed.blit(sheet, 0, 0, 0, 0, sheet.width(), top);
    if (!hostsim::writePng(trimmed, output, &error)) {
        std::fprintf(stderr, "glyph-sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("glyph-sheet: wrote %s (%d x %d)\n", output.c_str(), trimmed.width(), trimmed.height());
    // Unloads the module once nothing needs it; the pointers in services must not be used after
    // this.
    plugin.reset();
    return 0;
}
