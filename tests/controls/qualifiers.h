// The qualifiers a client passes with the mouse events it forwards to the controls.
#pragma once

#include "include/vesk_panels.h"

namespace vesk::testing {

inline constexpr int kDown = VESK_MOUSE_DOWN;  // button held: a press or a drag step
inline constexpr int kUp = 0;                  // release
inline constexpr int kToggle = VESK_QUAL_TOGGLE;
inline constexpr int kRange = VESK_QUAL_RANGE;

}  // namespace vesk::testing
