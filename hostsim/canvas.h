// A pixel canvas with the drawing semantics the host guarantees: painting in call
// order, lines painting both end points, boxes covering exactly width x height from
// their top-left pixel, and everything clipped to the canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/palette.h"

namespace hostsim {


class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgb fill = 0x000000);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<Rgb> &pixels() const { return pixels_; }

    // Each paints a colour or one of the paints kPaintNone and kPaintInvert.
    void pixel(Paint paint, long long x, long long y);
    void line(Paint paint, long long x1, long long y1, long long x2, long long y2);
    void box(Paint paint, long long x, long long y, long long w, long long h);
    void text(Paint paint, long long x, long long y, const std::string &text);
    // Copies a w x h block of source starting at (sx, sy) to (x, y), clipped on both sides.
    void blit(const Canvas &source, long long sx, long long sy, long long x, long long y,
              long long w, long long h);
    void fill(Rgb colour);

    bool operator==(const Canvas &other) const = default;

private:
    void put(size_t at, Paint paint);

    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace hostsim
