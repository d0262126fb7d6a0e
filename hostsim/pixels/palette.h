// What host colour values paint: packed colours as the host decodes them (0x01RRBBGG)
// and the host's palette codes as its system colours.
#pragma once

#include <cstdint>

namespace hostsim {

using Rgb = std::uint32_t;  // 0xRRGGBB

// What a drawing call paints: a colour, or one of two paints that are not colours.
using Paint = Rgb;
inline constexpr Paint kPaintNone = 0x01000000;    // LWP_NONE: the pixels stay as they are
inline constexpr Paint kPaintInvert = 0x02000000;  // LWP_INVERT: each pixel inverted
inline constexpr Rgb kUnknownColour = 0xFF00FF;    // neither packed nor a palette code

// A host colour value as it paints.
Paint resolveColour(int hostColour);
// The colour a palette code shows (index 0 to 43), kUnknownColour outside.
Rgb paletteColour(int index);
Rgb systemColour(int code);  // of the host's code for it (LWP_BACKGROUND ...)
Rgb rgbOf(int r, int g, int b);  // components clamped to 0..255

}  // namespace hostsim
