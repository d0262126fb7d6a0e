// What -fwrapv leaves undefined that the module meets: turning a double into an int. The module's code builds with -fwrapv, so every +, - and * on
// client coordinates already wraps like the 32-bit machine the host runs on.
#pragma once

#include <cmath>
#include <limits>

namespace vesk::wrap {

// Truncation toward zero of a double into an int, saturating at the ends and giving 0
// for NaN, where the plain conversion would be undefined.
inline int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace vesk::wrap
