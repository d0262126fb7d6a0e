/*
 * Paints pixels, lines, boxes, glyph runs and copied blocks into a row-by-row array of colours.
 * Coordinates are 64-bit and are cut or checked against the canvas before they become an index,
 * because span writes without checking. The painting methods also widen one change box through
 * touch, which takeChanges hands out and resets. Lines along an axis go to box, while text goes to
 * drawText, which comes back through runs once per glyph.
 */
#include "hostsim/pixels/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "hostsim/pixels/font.h"

namespace hostsim {

// The sizes are declared before pixels_, so they are already clamped when the array is sized from
// them; a negative width gives a canvas with no pixels.
Canvas::Canvas(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill), changeX1_(width_), changeY1_(height_) {}

Canvas Canvas::unpainted(int width, int height) {
    Canvas c;
    c.width_ = std::max(width, 0);
    c.height_ = std::max(height, 0);
    return c;
}

Canvas::Area Canvas::takeChanges() {
    Area a{changeX0_, changeY0_, changeX1_ - changeX0_, changeY1_ - changeY0_};
    // An inside-out box stands for no change, so the next touch replaces all four edges. On a 100
    // x 50 canvas it is (100, 50, 0, 0), and touch(10, 5, 20, 6) turns it into a 10 x 1 area at
    // (10, 5). With no touch in between the width comes out as -100, which is answered as an empty
    // Area.
    changeX0_ = width_, changeY0_ = height_, changeX1_ = changeY1_ = 0;
    return a.empty() ? Area{} : a;
}

void Canvas::pixel(Paint paint, long long x, long long y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    span(paint, static_cast<size_t>(y) * width_ + static_cast<size_t>(x), 1);
    touch(x, y, x + 1, y + 1);
}

void Canvas::line(Paint paint, long long x1, long long y1, long long x2, long long y2) {
    // The + 1 counts both end points. A line that gets past these two tests has an extent on both
    // axes, so da below is above zero and can be divided by.
    if (y1 == y2) return box(paint, std::min(x1, x2), y1, std::llabs(x2 - x1) + 1, 1);
    if (x1 == x2) return box(paint, x1, std::min(y1, y2), 1, std::llabs(y2 - y1) + 1);
    // Walk the dominant axis, inside the canvas only, rounding the other coordinate to the
    // nearest pixel; both end points are painted. Pixels that follow on along a row are
    // painted as one run.
    bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    long long a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
    long long b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
    // Walking from the lower end gives the same pixels whichever end the caller names first.
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    long long da = a2 - a1, db = b2 - b1;
    // This bounds the loop by the canvas size however far outside the ends lie. The other
    // coordinate is still worked out from the true a1, so clipping does not bend the line.
    long long lo = std::max(a1, 0LL), hi = std::min(a2, static_cast<long long>(steep ? height_ : width_) - 1);
    // With both extents below 2^31, 2 * (a - a1) * db + da fits in a signed 64-bit integer; longer
    // lines take the floating-point branch.
    bool exact = da < (1LL << 31) && std::llabs(db) < (1LL << 31);
    long long runX = 0, runY = -1, runW = 0;  // the run being gathered
    long long x0 = width_, y0 = height_, xEnd = 0, yEnd = 0;
    auto flush = [&] {
        if (!runW) return;
        span(paint, static_cast<size_t>(runY) * width_ + static_cast<size_t>(runX), static_cast<size_t>(runW));
        x0 = std::min(x0, runX), xEnd = std::max(xEnd, runX + runW);
        y0 = std::min(y0, runY), yEnd = std::max(yEnd, runY + 1);
        runW = 0;
    };
    for (long long a = lo; a <= hi; ++a) {
        long long b = b1;
        if (exact) {
            // Adding da, half of d, turns the floor into rounding, with halves going up. From (0,
            // 0) to (4, 2), a = 1 gives n = 8, d = 8 and b = 1. Division truncates towards zero,
            // so a negative n needs its own form: with db = -2, a = 3 gives n = -8 and b = -1.
            long long n = 2 * (a - a1) * db + da, d = 2 * da;  // floor(n / d)
            b += n >= 0 ? n / d : -((-n + d - 1) / d);
        } else {
            b += static_cast<long long>(std::floor(static_cast<long double>(a - a1) * db / da + 0.5L));
        }
        long long x = steep ? b : a, y = steep ? a : b;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        // A steep line changes row at every step, so its runs stay one pixel long.
        if (y == runY && x == runX + runW) {
            ++runW;
            continue;
        }
        flush();
        runX = x, runY = y, runW = 1;
    }
    flush();
    if (x0 < xEnd) touch(x0, y0, xEnd, yEnd);
}

void Canvas::box(Paint paint, long long x, long long y, long long w, long long h) {
    if (w <= 0 || h <= 0) return;
    long long x0 = std::max(x, 0LL), y0 = std::max(y, 0LL);
    long long x1 = std::min(x + w, static_cast<long long>(width_));
    long long y1 = std::min(y + h, static_cast<long long>(height_));
    if (x0 >= x1 || y0 >= y1) return;
    // The change is recorded before the paint is looked at, so kPaintNone and a canvas without
    // pixels still widen the change box.
    touch(x0, y0, x1, y1);
    if (!painted() || paint == kPaintNone) return;
    const size_t n = static_cast<size_t>(x1 - x0), stride = static_cast<size_t>(width_);
    Rgb *row = pixels_.data() + static_cast<size_t>(y0) * stride + static_cast<size_t>(x0);
    const Rgb *end = row + static_cast<size_t>(y1 - y0) * stride;
    if (n == 1) {  // the sides of frames and bevels, and carets: a column
        for (; row < end; row += stride) *row = paint == kPaintInvert ? *row ^ 0xFFFFFF : paint;
        return;
    }
    for (; row < end; row += stride) span(paint, static_cast<size_t>(row - pixels_.data()), n);
}

void Canvas::text(Paint paint, long long x, long long y, const std::string &s) {
    if (painted()) drawText(*this, paint, x, y, s);
}

void Canvas::runs(Paint paint, long long dx, long long dy, const std::vector<Run> &runs) {
    long long x0 = width_, y0 = height_, xEnd = 0, yEnd = 0;
    for (const Run &r : runs) {
        const long long y = r.y + dy, x = r.x + dx;
        if (y < 0 || y >= height_ || r.w <= 0) continue;
        // A run at x = -3 with w = 5 is cut to columns 0 and 1.
        long long from = std::max(x, 0LL), to = std::min(x + r.w, static_cast<long long>(width_));
        if (from >= to) continue;
        span(paint, static_cast<size_t>(y) * width_ + static_cast<size_t>(from), static_cast<size_t>(to - from));
        x0 = std::min(x0, from), xEnd = std::max(xEnd, to);
        y0 = std::min(y0, y), yEnd = std::max(yEnd, y + 1);
    }
    if (x0 < xEnd) touch(x0, y0, xEnd, yEnd);
}

// The runs are not checked one by one: each must lie in bounds and be at least one pixel wide, as
// its first pixel is stored unconditionally. If the moved bounds cross an edge, the clipping
// overload does the work.
void Canvas::runs(Paint paint, long long dx, long long dy, const std::vector<Run> &runs, const Area &bounds) {
    const long long x0 = dx + bounds.x, y0 = dy + bounds.y, x1 = x0 + bounds.w, y1 = y0 + bounds.h;
    if (bounds.empty() || x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_) return this->runs(paint, dx, dy, runs);
    touch(x0, y0, x1, y1);
    if (!painted() || paint == kPaintNone) return;
    // A glyph's runs are mostly a pixel or two: those are stored straight, not looped.
    // The origin and the row length are held apart: a pixel stored may alias width_.
    Rgb *const origin = pixels_.data() + static_cast<size_t>(dy * width_ + dx);
    const long long stride = width_;
    // Taking the store as a parameter settles invert or colour once per call instead of once per
    // pixel.
    auto each = [&](auto put) {
        for (const Run &r : runs) {
            Rgb *p = origin + (r.y * stride + r.x);
            put(p[0]);
            if (r.w == 1) continue;
            put(p[1]);
            for (long long i = 2; i < r.w; ++i) put(p[i]);
        }
    };
    if (paint == kPaintInvert)
        each([](Rgb &px) { px ^= 0xFFFFFF; });
    else
        each([paint](Rgb &px) { px = paint; });
}

void Canvas::blit(const Canvas &src, long long sx, long long sy, long long x, long long y,
                  long long w, long long h) {
    if (!painted() || !src.painted()) return;
    // Clip the block against both canvases first: a client may pass any size.
    long long i0 = std::max({0LL, -sx, -x});
    long long j0 = std::max({0LL, -sy, -y});
    long long i1 = std::min({w, src.width_ - sx, width_ - x});
    long long j1 = std::min({h, src.height_ - sy, height_ - y});
    if (i0 >= i1 || j0 >= j1) return;
    touch(x + i0, y + j0, x + i1, y + j1);
    const size_t n = static_cast<size_t>(i1 - i0);
    for (long long j = j0; j < j1; ++j)
        std::memmove(pixels_.data() + static_cast<size_t>(y + j) * width_ + static_cast<size_t>(x + i0),
                     src.pixels_.data() + static_cast<size_t>(sy + j) * src.width_ + static_cast<size_t>(sx + i0),
                     n * sizeof(Rgb));
}

void Canvas::fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    touch(0, 0, width_, height_);
}

}  // namespace hostsim
