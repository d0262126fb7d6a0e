// Arithmetic on client coordinates wraps like the 32-bit machine the host runs on,
// so no int argument can overflow into undefined behaviour.
#pragma once

#include <cmath>
#include <limits>

namespace vesk::wrap {

constexpr int add(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
constexpr int sub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
constexpr int mul(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }
constexpr int neg(int a) { return static_cast<int>(0u - static_cast<unsigned>(a)); }

// INT_MIN / -1 is the one quotient that does not fit; the machine's answer wraps to INT_MIN.
constexpr int div(int a, int b) { return (b == -1) ? neg(a) : a / b; }

// Truncation toward zero of a double into an int, saturating at the ends and giving 0
// for NaN, where the plain conversion would be undefined.
inline int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace vesk::wrap
