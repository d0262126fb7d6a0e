#include "hostsim/pixels/palette.h"

#include <algorithm>

#include "host/drawing_tables.h"

namespace hostsim {
namespace {

// The host's system colours, a grey interface: index = code - kPaletteBase. The first
// two (none, invert) are paints rather than colours.
constexpr Rgb kPalette[kPaletteCount] = {
    0x000000, 0x000000,  // none, invert
    0xA0A0A0,            // background: the panel's own grey
    0x000000,            // normal: black text
    0xFFFFFF,            // headline: white
    0x909090, 0x000000, 0x606060,            // info: background, image, disabled
    0xC8C8C8, 0x000000, 0x5078B4, 0x8C8C8C,  // edit: background, image, selected, disabled
    0x000000,            // black
    0x505050,            // shadow
    0x888888,            // lowered
    0xB8B8B8,            // raised
    0xFFD040,            // highlight
    0x283C50, 0x3C5064, 0x506478, 0x64788C, 0x788CA0, 0x8CA0B4,  // status shades
    0x787878, 0x888888, 0x989898, 0xA8A8A8, 0xB8B8B8, 0xC8C8C8,  // dialog shades
    0x3C6E3C, 0x508250, 0x649664, 0x78AA78, 0x8CBE8C, 0xA0D2A0,  // "do it" shades
    0x8C6428, 0xA0783C, 0xB48C50, 0xC8A064, 0xDCB478, 0xF0C88C,  // drag shades
    0x989898, 0xA8A8A8, 0xB4B4B4,                                // background shades
};

}  // namespace

Rgb paletteColour(int index) { return index >= 0 && index < kPaletteCount ? kPalette[index] : kUnknownColour; }
Rgb systemColour(int code) { return paletteColour(code - kPaletteBase); }

Paint resolveColour(int hostColour) {
    unsigned c = static_cast<unsigned>(hostColour);
    if ((c & 0xFF000000u) == static_cast<unsigned>(kPackedColourTag)) {
        const Rgb red = (c >> 16) & 0xFF, blue = (c >> 8) & 0xFF, green = c & 0xFF;
        return red << 16 | green << 8 | blue;
    }
    if (hostColour == LWP_NONE) return kPaintNone;
    if (hostColour == LWP_INVERT) return kPaintInvert;
    return paletteColour(hostColour - kPaletteBase);
}

Rgb rgbOf(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<Rgb>(std::clamp(v, 0, 255)); };
    return clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

}  // namespace hostsim
