/*
 * Paints lines, boxes, text and copied blocks into pixels stored row by row, with (x, y) at y *
 * width_ + x. Boxes and blocks are clipped before an index is formed and report the clipped area
 * through touch(); takeChanges() hands out the changed area and starts a new one. Drawing on a
 * canvas that is not painted() returns at once.
 */
#include "hostsim/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "hostsim/font.h"

namespace hostsim {

// A negative size becomes 0. The pixel count uses the clamped members, not the parameters, so
// width_ and height_ must be initialised before pixels_.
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
    // Leaves an inverted box, low edges at the far side and high edges at 0. On a 4 x 3 canvas
    // with no change since, the next call computes a size of -4 x -3 and answers a plain Area{}.
    changeX0_ = width_, changeY0_ = height_, changeX1_ = changeY1_ = 0;
    return a.empty() ? Area{} : a;
}

void Canvas::line(Paint colour, long long x1, long long y1, long long x2, long long y2) {
    if (!painted()) return;
    // Walk the dominant axis, inside the canvas only, rounding the other coordinate to the
    // nearest pixel; both end points are painted.
    bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    long long a1 = steep ? y1 : x1, a2 = steep ? y2 : x2;
    long long b1 = steep ? x1 : y1, b2 = steep ? x2 : y2;
    // The loop below only counts upwards, so the ends are swapped as whole points.
    if (a1 > a2) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    long long da = a2 - a1, db = b2 - b1;
    // Bounds the work by the canvas size however long the line is. Only the walked axis is clipped
    // here; b can still fall outside when it reaches pixel().
    long long lo = std::max(a1, 0LL), hi = std::min(a2, static_cast<long long>(steep ? height_ : width_) - 1);
    // Below 2^31 on both axes, 2 * (a - a1) * db + da fits in 64 bits; longer lines use long
    // double.
    bool exact = da < (1LL << 31) && std::llabs(db) < (1LL << 31);
    for (long long a = lo; a <= hi; ++a) {
        long long b = b1;
        if (da != 0) {
            if (exact) {
                // From (0, 0) to (4, 1), d is 8 and n runs 4, 6, 8, 10, 12, so b is 0, 0, 1, 1, 1:
                // an exact half rounds up.
                long long n = 2 * (a - a1) * db + da, d = 2 * da;  // floor(n / d)
                // Integer division truncates towards zero, so a negative n needs its own form to
                // round down: n = -2, d = 8 gives -1, not 0.
                b += n >= 0 ? n / d : -((-n + d - 1) / d);
            } else {
                b += static_cast<long long>(std::floor(static_cast<long double>(a - a1) * db / da + 0.5L));
            }
        }
        pixel(colour, steep ? b : a, steep ? a : b);
    }
}

void Canvas::box(Paint colour, long long x, long long y, long long w, long long h) {
    if (w <= 0 || h <= 0 || !painted()) return;
    long long x0 = std::max(x, 0LL), y0 = std::max(y, 0LL);
    long long x1 = std::min(x + w, static_cast<long long>(width_));
    long long y1 = std::min(y + h, static_cast<long long>(height_));
    if (x0 >= x1 || y0 >= y1) return;
    touch(x0, y0, x1, y1);
    for (long long yy = y0; yy < y1; ++yy) {
        const size_t row = static_cast<size_t>(yy) * width_;
        // These two paints are not colours to store, so they go through put() pixel by pixel.
        if (colour == kPaintInvert || colour == kPaintNone)
            for (long long xx = x0; xx < x1; ++xx) put(row + xx, colour);
        else  // a colour: one fill per row, as every field and face of the host's controls is
            std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(row + x0),
                      pixels_.begin() + static_cast<std::ptrdiff_t>(row + x1), static_cast<Rgb>(colour));
    }
}

void Canvas::text(Paint colour, long long x, long long y, const std::string &s) {
    if (painted()) drawText(*this, colour, x, y, s);
}

void Canvas::blit(const Canvas &src, long long sx, long long sy, long long x, long long y,
                  long long w, long long h) {
    if (!painted() || !src.painted()) return;
    // Clip the block against both canvases first: a client may pass any size.
    long long i0 = std::max({0LL, -sx, -x});
    long long j0 = std::max({0LL, -sy, -y});
    // i counts columns within the block. Copying w = 10 from sx = 0 of a source 8 wide to x = -3
    // on a canvas 5 wide gives i0 = 3 and i1 = 8, so source columns 3 to 7 land on 0 to 4.
    long long i1 = std::min({w, src.width_ - sx, width_ - x});
    long long j1 = std::min({h, src.height_ - sy, height_ - y});
    if (i0 >= i1 || j0 >= j1) return;
    touch(x + i0, y + j0, x + i1, y + j1);
    for (long long j = j0; j < j1; ++j)
        for (long long i = i0; i < i1; ++i)
            pixels_[static_cast<size_t>(y + j) * width_ + static_cast<size_t>(x + i)] =
                src.pixels_[static_cast<size_t>(sy + j) * src.width_ + static_cast<size_t>(sx + i)];
}

void Canvas::fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
    touch(0, 0, width_, height_);
}

}  // namespace hostsim
