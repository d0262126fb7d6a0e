// Checkerboard (drawBox), gradients (one drawRGBBox per step) and the gradient button.
#include "draw/fills.h"

#include "draw/colours.h"
#include "draw/frames.h"
#include "include/vesk_panels.h"
#include "base/wrap.h"

namespace vesk {

namespace {

constexpr int kButtonOutline = colour::kGrey50;
constexpr int kPressedDarken = 60;   // the pressed face starts this much darker at the top
constexpr int kReleasedDarken = 44;  // the released face ends this much darker at the bottom

constexpr int kFlagOddRowsB = VESK_CHECKER_ODD_B;
constexpr int kFlagEvenColumnsAB = VESK_CHECKER_EVEN_B;

// A component at fraction t of the way: start + trunc(difference * t).
int gradientStep(int start, int difference, double t) {
    return start + wrap::truncToInt(static_cast<double>(difference) * t);
}

// Step i of n (0 <= i < n) runs from the start colour toward the end colour.
struct Gradient {
    int startRed, startGreen, startBlue, dr, dg, db;

    Gradient(int r0, int g0, int b0, int r1, int g1, int b1)
        : startRed(r0), startGreen(g0), startBlue(b0), dr(r1 - r0), dg(g1 - g0),
          db(b1 - b0) {}

    template <class Paint>
    void steps(int n, Paint paint) const {
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(n);
            paint(i, gradientStep(startRed, dr, t), gradientStep(startGreen, dg, t),
                  gradientStep(startBlue, db, t));
        }
    }
};

}  // namespace

void drawChecker(const DrawTarget &target, int x, int y, int width, int height, int cellWidth,
                 int cellHeight, int colourA, int colourB, int flags) {
    // A cell size below 1 would never reach the far edge.
    if (cellWidth < 1 || cellHeight < 1) return;
    int right = x + width;
    int bottom = y + height;
    if (right < 0) right = 0;
    if (bottom < 0) bottom = 0;
    const bool evenColumnsAB = (flags & kFlagEvenColumnsAB) != 0;
    const bool oddRowsB = (flags & kFlagOddRowsB) != 0;
    // Stepped in 64 bits: a cell that starts near INT_MAX must end the walk, not wrap.
    bool oddRow = false;
    for (long long top = y; top < bottom; top += cellHeight, oddRow = !oddRow) {
        const int rowHeight = static_cast<int>(bottom - top < cellHeight ? bottom - top : cellHeight);
        bool oddColumn = false;
        for (long long left = x; left < right; left += cellWidth, oddColumn = !oddColumn) {
            const int w = static_cast<int>(right - left < cellWidth ? right - left : cellWidth);
            bool paint;
            int colour;
            if (oddColumn == oddRow) {  // even/even or odd/odd: a B cell
                colour = colourB;
                paint = oddRow ? oddRowsB : evenColumnsAB;
            } else {
                colour = colourA;
                paint = oddRow ? evenColumnsAB : true;
            }
            if (paint)
                target.box(colour, static_cast<int>(left), static_cast<int>(top), w, rowHeight);
        }
    }
}

void drawHorzGradient(const DrawTarget &target, int x, int y, int width, int height,
                      int startRed, int startGreen, int startBlue, int endRed, int endGreen,
                      int endBlue) {
    Gradient(startRed, startGreen, startBlue, endRed, endGreen, endBlue)
        .steps(width, [&](int i, int r, int g, int b) { target.rgbBox(r, g, b, x + i, y, 1, height); });
}

void drawVertGradient(const DrawTarget &target, int x, int y, int width, int height,
                      int startRed, int startGreen, int startBlue, int endRed, int endGreen,
                      int endBlue) {
    Gradient(startRed, startGreen, startBlue, endRed, endGreen, endBlue)
        .steps(height, [&](int i, int r, int g, int b) { target.rgbBox(r, g, b, x, y + i, width, 1); });
}

void drawGradientButton(const DrawTarget &target, int x, int y, int width, int height, int red,
                        int green, int blue, bool pressed) {
    drawBevelFrame(target, x, y, width, height, 1, 1, kButtonOutline, kButtonOutline);
    const int ix = x + 1, iy = y + 1, iw = width - 2, ih = height - 2;
    if (pressed)
        drawVertGradient(target, ix, iy, iw, ih, red - kPressedDarken,
                         green - kPressedDarken, blue - kPressedDarken, red, green, blue);
    else
        drawVertGradient(target, ix, iy, iw, ih, red, green, blue, red - kReleasedDarken,
                         green - kReleasedDarken, blue - kReleasedDarken);
}

}  // namespace vesk
