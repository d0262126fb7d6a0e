// The drawing semantics the module relies on: lines paint both end points, boxes cover
// exactly width x height from the top-left pixel, everything is clipped to the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>

#include "hostsim/pixels/canvas.h"

namespace {

using hostsim::Canvas;
using hostsim::Rgb;
using Pixels = std::set<std::pair<int, int>>;

constexpr Rgb kInk = 0xFF0000;

Pixels painted(const Canvas &c) {
    Pixels out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == kInk) out.insert({x, y});
    return out;
}

struct LineCase {
    int x1, y1, x2, y2;
};

// All inside a 12 x 12 canvas.
const LineCase kInsideLines[] = {
    {0, 0, 0, 0},   {2, 5, 9, 5},  {9, 5, 2, 5},  {4, 1, 4, 10}, {0, 0, 11, 11},
    {11, 0, 0, 11}, {1, 2, 10, 5}, {10, 5, 1, 2}, {3, 1, 6, 11}, {6, 11, 3, 1},
    {0, 3, 11, 4},  {2, 2, 3, 10}, {5, 5, 6, 6},  {0, 11, 11, 10},
};

TEST(CanvasLine, PaintsBothEndPointsOnePixelPerStepNearTheTrueLine) {
    for (const LineCase &l : kInsideLines) {
        SCOPED_TRACE(::testing::Message() << "(" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")");
        Canvas c(12, 12);
        c.line(kInk, l.x1, l.y1, l.x2, l.y2);
        Pixels p = painted(c);
        EXPECT_TRUE(p.count({l.x1, l.y1}));
        EXPECT_TRUE(p.count({l.x2, l.y2}));
        int dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(p.size(), static_cast<size_t>(steps + 1));
        for (auto [x, y] : p) {
            // Within half a pixel of the ideal line, measured across the dominant axis.
            double off = std::abs(dx) >= std::abs(dy)
                             ? std::abs((y - l.y1) - double(dy) * (x - l.x1) / (dx ? dx : 1))
                             : std::abs((x - l.x1) - double(dx) * (y - l.y1) / dy);
            EXPECT_LE(off, 0.5) << x << ", " << y;
        }
        // The same pixels whichever end the line starts from.
        Canvas back(12, 12);
        back.line(kInk, l.x2, l.y2, l.x1, l.y1);
        EXPECT_EQ(painted(back), p);
    }
}

TEST(CanvasLine, ClippingKeepsTheVisiblePixelsOfTheWholeLine) {
    // A 10 x 8 window at (20, 20) of a large canvas shows what a small canvas must show.
    const LineCase lines[] = {{-30, -5, 40, 17}, {15, -40, -6, 50}, {-3, 4, 30, 4},
                              {5, -100, 5, 100}, {-50, 60, 60, -50}, {12, 3, -40, 9}};
    for (const LineCase &l : lines) {
        SCOPED_TRACE(::testing::Message() << "(" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")");
        Canvas big(200, 200), small(10, 8);
        big.line(kInk, l.x1 + 100, l.y1 + 100, l.x2 + 100, l.y2 + 100);
        small.line(kInk, l.x1, l.y1, l.x2, l.y2);
        Pixels expected;
        for (auto [x, y] : painted(big))
            if (x >= 100 && x < 110 && y >= 100 && y < 108) expected.insert({x - 100, y - 100});
        EXPECT_EQ(painted(small), expected);
    }
}

TEST(CanvasLine, ExtremeCoordinatesStayExactAndQuick) {
    Canvas c(6, 6);
    c.line(kInk, INT_MIN, 2, INT_MAX, 2);
    c.line(kInk, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.line(kInk, INT_MAX, INT_MAX, INT_MAX, INT_MIN);  // wholly outside
    Pixels expected;
    for (int i = 0; i < 6; ++i) {
        expected.insert({i, 2});
        expected.insert({i, i});
    }
    EXPECT_EQ(painted(c), expected);
}

struct BoxCase {
    long long x, y, w, h;
    int left, top, right, bottom;  // painted pixels, inclusive; right < left for none
};

TEST(CanvasBox, CoversExactlyWidthByHeightClippedToTheCanvas) {
    const BoxCase cases[] = {
        {2, 1, 3, 2, 2, 1, 4, 2},             // inside
        {0, 0, 1, 1, 0, 0, 0, 0},             // one pixel
        {-2, -1, 4, 3, 0, 0, 1, 1},           // over the top-left corner
        {6, 4, 5, 5, 6, 4, 7, 5},             // over the bottom-right corner
        {-5, 2, 100, 1, 0, 2, 7, 2},          // wider than the canvas
        {3, 3, 0, 4, 1, 0, 0, -1},            // no width
        {3, 3, 4, -2, 1, 0, 0, -1},           // negative height
        {8, 0, 2, 2, 1, 0, 0, -1},            // right of the canvas
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, 0, 0, -1},  // ends at -2, -2
        {1, 1, INT_MAX, INT_MAX, 1, 1, 7, 5}, // far past the canvas
    };
    for (const BoxCase &b : cases) {
        SCOPED_TRACE(::testing::Message() << b.x << ", " << b.y << ", " << b.w << " x " << b.h);
        Canvas c(8, 6);
        c.box(kInk, b.x, b.y, b.w, b.h);
        Pixels expected;
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x) expected.insert({x, y});
        EXPECT_EQ(painted(c), expected);
    }
}

// A source whose every pixel says where it came from.
Canvas numbered(int w, int h) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.pixel(static_cast<Rgb>(0x010000 * (x + 1) + 0x000100 * (y + 1)), x, y);
    return c;
}

TEST(CanvasBlit, CopiesTheBlockClippedOnBothSides) {
    struct Case {
        long long sx, sy, x, y, w, h;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 3, 2},        // inside
        {1, 1, 0, 0, 10, 10},      // source runs out first
        {-2, -1, 0, 0, 4, 4},      // source starts before its canvas
        {0, 0, -2, 3, 5, 5},       // destination starts before its canvas
        {0, 0, 5, 4, 5, 5},        // destination runs out
        {0, 0, 0, 0, INT_MAX, INT_MAX},
        {0, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX},  // nothing visible, and quick
        {2, 0, 1, 1, -3, 2},       // negative width: nothing
    };
    Canvas src = numbered(4, 3);
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::Message() << k.sx << ", " << k.sy << " -> " << k.x << ", " << k.y << ", " << k.w << " x " << k.h);
        Canvas dst(6, 5, 0x000001);
        dst.blit(src, k.sx, k.sy, k.x, k.y, k.w, k.h);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) {
                long long i = x - k.x, j = y - k.y, fx = k.sx + i, fy = k.sy + j;
                bool copied = i >= 0 && i < k.w && j >= 0 && j < k.h && fx >= 0 && fx < 4 && fy >= 0 && fy < 3;
                Rgb want = copied ? src.at(static_cast<int>(fx), static_cast<int>(fy)) : 0x000001;
                EXPECT_EQ(dst.at(x, y), want) << x << ", " << y;
            }
    }
}

// What a live window presents again after a step: the box around everything painted since
// it last looked, clipped to the canvas.
struct ChangeCase {
    const char *what;
    void (*paint)(Canvas &c, const Canvas &source);
    Canvas::Area changed;  // on a 20 x 10 canvas
};

TEST(CanvasChanges, AreTheClippedBoxAroundWhatWasPaintedSinceTheLastLook) {
    const ChangeCase cases[] = {
        {"nothing", [](Canvas &, const Canvas &) {}, {}},
        {"a pixel", [](Canvas &c, const Canvas &) { c.pixel(kInk, 3, 4); }, {3, 4, 1, 1}},
        {"a pixel outside", [](Canvas &c, const Canvas &) { c.pixel(kInk, 20, 4); }, {}},
        {"a line", [](Canvas &c, const Canvas &) { c.line(kInk, 8, 5, 2, 2); }, {2, 2, 7, 4}},
        {"a box over the corner", [](Canvas &c, const Canvas &) { c.box(kInk, -5, -5, 10, 8); }, {0, 0, 5, 3}},
        {"a box outside", [](Canvas &c, const Canvas &) { c.box(kInk, 30, 0, 5, 5); }, {}},
        {"an empty box", [](Canvas &c, const Canvas &) { c.box(kInk, 4, 4, 0, 3); }, {}},
        {"two boxes", [](Canvas &c, const Canvas &) {
             c.box(kInk, 1, 1, 2, 2);
             c.box(kInk, 15, 6, 3, 1);
         }, {1, 1, 17, 6}},
        {"a blit off the edge", [](Canvas &c, const Canvas &s) { c.blit(s, 0, 0, 18, 8, 4, 4); }, {18, 8, 2, 2}},
        {"a fill", [](Canvas &c, const Canvas &) { c.fill(kInk); }, {0, 0, 20, 10}},
    };
    const Canvas source(4, 4, kInk);
    for (const ChangeCase &t : cases) {
        SCOPED_TRACE(t.what);
        Canvas c(20, 10);
        Canvas::Area whole = c.takeChanges();  // a new canvas has all to show
        EXPECT_EQ(std::make_tuple(whole.x, whole.y, whole.w, whole.h), std::make_tuple(0, 0, 20, 10));
        t.paint(c, source);
        Canvas::Area a = c.takeChanges();
        EXPECT_EQ(std::make_tuple(a.x, a.y, a.w, a.h),
                  std::make_tuple(t.changed.x, t.changed.y, t.changed.w, t.changed.h));
        EXPECT_TRUE(c.takeChanges().empty());  // shown: nothing left
    }
}

// Each operation once, partly off a 20 x 10 canvas where it can be; text also wholly inside
// a larger one, where its glyphs are painted without clipping.
struct Operation {
    const char *what;
    void (*paint)(Canvas &c, hostsim::Paint paint);
    int w = 20, h = 10;
};
const Operation kOperations[] = {
    {"box", [](Canvas &c, hostsim::Paint p) { c.box(p, -3, 2, 9, 20); }},
    {"row", [](Canvas &c, hostsim::Paint p) { c.line(p, 25, 3, -4, 3); }},
    {"column", [](Canvas &c, hostsim::Paint p) { c.line(p, 7, -2, 7, 4); }},
    {"shallow line", [](Canvas &c, hostsim::Paint p) { c.line(p, -6, 1, 26, 8); }},
    {"steep line", [](Canvas &c, hostsim::Paint p) { c.line(p, 3, -4, 9, 14); }},
    {"text", [](Canvas &c, hostsim::Paint p) { c.text(p, -2, -1, "Mg W"); }},
    {"text inside", [](Canvas &c, hostsim::Paint p) { c.text(p, 3, 2, "Mg W"); }, 40, 20},
    {"runs", [](Canvas &c, hostsim::Paint p) { c.runs(p, {{-2, 3, 5}, {18, 9, 4}, {4, 10, 3}, {6, 5, 0}}); }},
};

// Inverting paints exactly the pixels a colour paints, each once: an operation painted in
// runs must neither skip nor repeat a pixel. No paint leaves every pixel as it was.
TEST(CanvasPaints, InvertAndNoneTouchThePixelsAColourPaints) {
    for (const Operation &op : kOperations) {
        SCOPED_TRACE(op.what);
        Canvas white(op.w, op.h, 0x000000), inverted(op.w, op.h, 0x000000), none(op.w, op.h, 0x123456);
        op.paint(white, 0xFFFFFF);
        op.paint(inverted, hostsim::kPaintInvert);
        op.paint(none, hostsim::kPaintNone);
        EXPECT_EQ(inverted, white);
        EXPECT_EQ(none, Canvas(op.w, op.h, 0x123456));
        ASSERT_NE(white, Canvas(op.w, op.h, 0x000000)) << "the operation paints something";
    }
}

TEST(CanvasChanges, OfEachOperationAreTheBoxAroundItsPixels) {
    for (const Operation &op : kOperations) {
        SCOPED_TRACE(op.what);
        Canvas c(op.w, op.h);
        c.takeChanges();
        op.paint(c, kInk);
        int x0 = op.w, y0 = op.h, x1 = 0, y1 = 0;
        for (auto [x, y] : painted(c)) {
            x0 = std::min(x0, x), y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
        Canvas::Area a = c.takeChanges();
        EXPECT_EQ(std::make_tuple(a.x, a.y, a.w, a.h), std::make_tuple(x0, y0, x1 - x0, y1 - y0));
    }
}

}  // namespace
