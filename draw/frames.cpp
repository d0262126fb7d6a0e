// Bevelled frames, boxes and grooves: drawBox and drawRGBBox only. Later calls paint
// over earlier ones, so the call order decides the corner pixels.
#include "draw/frames.h"
#include "draw/colours.h"

namespace vesk {

namespace {

constexpr int kOutlineBlack = colour::kBlack;
constexpr int kGrooveDark = 100;   // grey levels of the three stripes, in call order
constexpr int kGrooveBlack = 0;
constexpr int kGrooveLight = 200;

// Integer division drops the remainder: thickness 8 gives 2, while 0 to 5 give 1, as does a
// negative value.
int grooveStripe(int thickness) {
    int stripe = thickness / 3;
    return stripe < 1 ? 1 : stripe;
}

}  // namespace

void drawBevelFrame(const DrawTarget &target, int x, int y, int width, int height,
                    int horzBand, int vertBand, int light, int dark) {
    target.box(light, x, y, width, horzBand);
    // Each band runs the full length of its side, so the bands overlap at the corners; this one
    // turns the top right corner dark.
    target.box(dark, x + width - vertBand, y, vertBand, height);
    target.box(light, x, y, vertBand, height);
    // Must follow the left band to cover its foot: for a 10 by 6 frame at (0, 0) with bands of 1,
    // pixel (0, 5) is first light, then dark.
    target.box(dark, x, y + height - horzBand, width, horzBand);
}

void drawBevelBox(const DrawTarget &target, int x, int y, int width, int height, int horzBand,
                  int vertBand, int light, int dark, int fill) {
    drawBevelFrame(target, x, y, width, height, horzBand, vertBand, light, dark);
    target.box(fill, x + vertBand, y + horzBand, width - 2 * vertBand,
               height - 2 * horzBand);
}

void drawOutlinedBevelBox(const DrawTarget &target, int x, int y, int width, int height,
                          int horzBand, int vertBand, int light, int dark, int fill) {
    // At width 20 the box covers x + 1 to x + 18, leaving columns x and x + 19 to the outline.
    drawBevelBox(target, x + 1, y + 1, width - 2, height - 2, horzBand,
                 vertBand, light, dark, fill);
    drawBevelFrame(target, x, y, width, height, 1, 1, kOutlineBlack, kOutlineBlack);
}

void drawHorzGroove(const DrawTarget &target, int x, int y, int length, int thickness) {
    const int stripe = grooveStripe(thickness);
    const int inner = length - 2;
    // The stripes are always one pixel apart, so thicker ones overlap. Thickness 9 gives stripes
    // of 3: dark stays visible only in row y - 1 and black in row y, with light on y + 1 to y + 3.
    // Black also keeps its outer pixel at both ends, where the light stripe is inset.
    target.rgbBox(kGrooveDark, kGrooveDark, kGrooveDark, x + 1, y - 1, inner, stripe);
    target.rgbBox(kGrooveBlack, kGrooveBlack, kGrooveBlack, x, y, length, stripe);
    target.rgbBox(kGrooveLight, kGrooveLight, kGrooveLight, x + 1, y + 1, inner, stripe);
}

void drawVertGroove(const DrawTarget &target, int x, int y, int length, int thickness) {
    const int stripe = grooveStripe(thickness);
    const int inner = length - 2;
    // Here the stripe is the width and the length is the height, so the overlap runs across
    // columns, starting at x - 1.
    target.rgbBox(kGrooveDark, kGrooveDark, kGrooveDark, x - 1, y + 1, stripe, inner);
    target.rgbBox(kGrooveBlack, kGrooveBlack, kGrooveBlack, x, y, stripe, length);
    target.rgbBox(kGrooveLight, kGrooveLight, kGrooveLight, x + 1, y + 1, stripe, inner);
}

}  // namespace vesk
