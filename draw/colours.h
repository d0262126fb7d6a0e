// The module's own packed colours, every one named here and written as hostColour(red,
// green, blue). A control's file gives them its own role names; the values live here only.
#pragma once

#include "host/drawing_tables.h"

namespace vesk::colour {

constexpr int kBlack = hostColour(0x00, 0x00, 0x00);
constexpr int kGrey40 = hostColour(0x40, 0x40, 0x40);
constexpr int kGrey50 = hostColour(0x50, 0x50, 0x50);
constexpr int kGrey70 = hostColour(0x70, 0x70, 0x70);
constexpr int kGrey80 = hostColour(0x80, 0x80, 0x80);
constexpr int kGreyA0 = hostColour(0xA0, 0xA0, 0xA0);
constexpr int kGreyC8 = hostColour(0xC8, 0xC8, 0xC8);
// The menu button's face is a green-tinted grey; its embossed text keeps the tint.
constexpr int kTintedLight = hostColour(0xCC, 0xD8, 0xCC);
constexpr int kTintedDark = hostColour(0x6C, 0x78, 0x6C);
constexpr int kPaleYellow = hostColour(0xFF, 0xFF, 0xBF);

}  // namespace vesk::colour
