// A pixel canvas with the drawing semantics the host guarantees: painting in call
// order, lines painting both end points, boxes covering exactly width x height from
// their top-left pixel, and everything clipped to the canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/pixels/palette.h"

namespace hostsim {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill = 0x000000);
    // A canvas of a size with no pixels, on which painting does nothing (a light host's):
    // at() and pixels() are not for it.
    static Canvas unpainted(int width, int height);
    bool painted() const { return !pixels_.empty(); }

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<Rgb> &pixels() const { return pixels_; }

    // Each paints a colour or one of the paints kPaintNone and kPaintInvert.
    void pixel(Paint paint, long long x, long long y);
    void line(Paint paint, long long x1, long long y1, long long x2, long long y2);
    void box(Paint paint, long long x, long long y, long long w, long long h);
    void text(Paint paint, long long x, long long y, const std::string &text);
    // Pixels on one row from x, w of them: the pieces text is painted in.
    struct Run {
        long long x, y, w;
    };
    void runs(Paint paint, const std::vector<Run> &runs) { this->runs(paint, 0, 0, runs); }
    void runs(Paint paint, long long dx, long long dy, const std::vector<Run> &runs);  // each moved by (dx, dy)
    // The same, for runs known to lie in bounds (a glyph's): painted unclipped when the
    // bounds, moved, lie inside the canvas.
    struct Area;
    void runs(Paint paint, long long dx, long long dy, const std::vector<Run> &runs, const Area &bounds);
    // Copies a w x h block of source starting at (sx, sy) to (x, y), clipped on both sides.
    void blit(const Canvas &source, long long sx, long long sy, long long x, long long y,
              long long w, long long h);
    void fill(Rgb colour);

    // The bounding box of everything painted since the last call (a new canvas counts as
    // painted whole): what a window showing the canvas has to present again.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    Area takeChanges();

    bool operator==(const Canvas &other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    // n pixels from `at` on one row, inside the canvas. Here, to be inlined: a glyph's
    // runs are a pixel or two each, and a field redraws its text at every key.
    void span(Paint paint, size_t at, size_t n) {
        if (!painted()) return;
        Rgb *p = pixels_.data() + at;
        if (paint == kPaintInvert)
            for (size_t i = 0; i < n; ++i) p[i] ^= 0xFFFFFF;
        else if (paint != kPaintNone)
            for (size_t i = 0; i < n; ++i) p[i] = paint;
    }
    void touch(long long x0, long long y0, long long x1, long long y1) {
        if (x0 < changeX0_) changeX0_ = static_cast<int>(x0);
        if (y0 < changeY0_) changeY0_ = static_cast<int>(y0);
        if (x1 > changeX1_) changeX1_ = static_cast<int>(x1);
        if (y1 > changeY1_) changeY1_ = static_cast<int>(y1);
    }

    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
    int changeX0_ = 0, changeY0_ = 0, changeX1_ = 0, changeY1_ = 0;  // x1, y1 exclusive
};

}  // namespace hostsim
