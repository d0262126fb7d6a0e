// Bevelled frames, boxes and grooves: drawBox and drawRGBBox only. Later calls paint
// over earlier ones, so the call order decides the corner pixels.
#include "draw/frames.h"

#include "module/wrap.h"

namespace vesk {

namespace {

constexpr int kOutlineBlack = 0x01000000;
constexpr int kGrooveDark = 100;   // grey levels of the three stripes, in call order
constexpr int kGrooveBlack = 0;
constexpr int kGrooveLight = 200;

using wrap::add;
using wrap::sub;

int grooveStripe(int thickness) {
    int stripe = thickness / 3;
    return stripe < 1 ? 1 : stripe;
}

}  // namespace

bool drawBevelFrame(const DrawTarget &target, int x, int y, int width, int height,
                    int horzBand, int vertBand, int light, int dark) {
    target.box(light, x, y, width, horzBand);
    target.box(dark, sub(add(x, width), vertBand), y, vertBand, height);
    target.box(light, x, y, vertBand, height);
    target.box(dark, x, sub(add(y, height), horzBand), width, horzBand);
    return true;
}

bool drawBevelBox(const DrawTarget &target, int x, int y, int width, int height, int horzBand,
                  int vertBand, int light, int dark, int fill) {
    drawBevelFrame(target, x, y, width, height, horzBand, vertBand, light, dark);
    target.box(fill, add(x, vertBand), add(y, horzBand), sub(width, wrap::mul(2, vertBand)),
               sub(height, wrap::mul(2, horzBand)));
    return true;
}

bool drawOutlinedBevelBox(const DrawTarget &target, int x, int y, int width, int height,
                          int horzBand, int vertBand, int light, int dark, int fill) {
    drawBevelBox(target, add(x, 1), add(y, 1), sub(width, 2), sub(height, 2), horzBand,
                 vertBand, light, dark, fill);
    drawBevelFrame(target, x, y, width, height, 1, 1, kOutlineBlack, kOutlineBlack);
    return true;
}

bool drawHorzGroove(const DrawTarget &target, int x, int y, int length, int thickness) {
    const int stripe = grooveStripe(thickness);
    const int inner = sub(length, 2);
    target.rgbBox(kGrooveDark, kGrooveDark, kGrooveDark, add(x, 1), sub(y, 1), inner, stripe);
    target.rgbBox(kGrooveBlack, kGrooveBlack, kGrooveBlack, x, y, length, stripe);
    target.rgbBox(kGrooveLight, kGrooveLight, kGrooveLight, add(x, 1), add(y, 1), inner, stripe);
    return true;
}

bool drawVertGroove(const DrawTarget &target, int x, int y, int length, int thickness) {
    const int stripe = grooveStripe(thickness);
    const int inner = sub(length, 2);
    target.rgbBox(kGrooveDark, kGrooveDark, kGrooveDark, sub(x, 1), add(y, 1), stripe, inner);
    target.rgbBox(kGrooveBlack, kGrooveBlack, kGrooveBlack, x, y, stripe, length);
    target.rgbBox(kGrooveLight, kGrooveLight, kGrooveLight, add(x, 1), add(y, 1), stripe, inner);
    return true;
}

}  // namespace vesk
