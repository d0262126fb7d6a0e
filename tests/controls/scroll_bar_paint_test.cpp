/*
 * Checks what a scroll bar draws, call by call, and the fractions from which the thumb's place is
 * worked out. Look builds the expected drawing calls from a few pixel positions, and rasterCalls
 * picks the matching ones out of the host's log. Painting goes into a temporary raster that is
 * copied to the panel and destroyed, while erasing fills a box on the panel itself. The log must
 * be cleared between two paints, or their calls would be compared as one. The last test checks
 * scrollGeometry directly, without drawing.
 */
#include <string>

#include "controls/scroll_geometry.h"
#include "tests/controls/scroll_bar_fixture.h"

using namespace vesk::testing;
using namespace hostsim::expect;
using hostsim::Call;

namespace {

constexpr int kGrey = 0x01505050;
constexpr int kThickness = 17;

struct Rgb {
    int r, g, b;
};

// The calls one bar's paint makes on its raster, written out from the bar's look: a grey
// outline, a track and a thumb shaded across the bar's thickness, four grip ridges.
struct Look {
    bool horizontal;
    int length;
    int thumbAt, thumbSize, gripAt;  // along the bar, raster pixels
    bool dragging;

    // 15 strips across the thickness, from `along` for `size` pixels.
    void shade(std::vector<Call> &out, int along, int size, Rgb from, Rgb to) const {
        // The divisor is the number of strips, so the last one, at 14/15, stops short of the end
        // colour. The cast drops fractions toward zero: for a channel going from 184 to 140, strip
        // 1 is 184 - 2 = 182 (from -2.93) and strip 14 is 184 - 41 = 143.
        for (int i = 0; i < kThickness - 2; ++i) {
            const double t = i / 15.0;
            const int r = from.r + static_cast<int>((to.r - from.r) * t);
            const int g = from.g + static_cast<int>((to.g - from.g) * t);
            const int b = from.b + static_cast<int>((to.b - from.b) * t);
            out.push_back(horizontal ? RGBBox(r, g, b, along, 1 + i, size, 1)
                                     : RGBBox(r, g, b, 1 + i, along, 1, size));
        }
    }

    std::vector<Call> calls() const {
        const int w = horizontal ? length : kThickness, h = horizontal ? kThickness : length;
        const int k = dragging ? 12 : 0;
        // Order matters in the comparison: top, right, left and bottom edge, then the track inside
        // the outline, then the thumb over the track and the ridges over the thumb.
        std::vector<Call> out = {Box(kGrey, 0, 0, w, 1), Box(kGrey, w - 1, 0, 1, h),
                                 Box(kGrey, 0, 0, 1, h), Box(kGrey, 0, h - 1, w, 1)};
        shade(out, 1, length - 2, {104, 104, 104}, {164, 164, 164});
        shade(out, thumbAt, thumbSize, {184 + k, 196 + k, 184 + k}, {140 + k, 152 + k, 140 + k});
        // The ridges brighten by the same 12 per channel as the thumb: 0x6C + 0x0C = 0x78 and 0xCC
        // + 0x0C = 0xD8. The outline and the track keep their colours during a drag.
        const int main = dragging ? 0x01787884 : 0x016C6C78;
        const int second = dragging ? 0x01D8D8E4 : 0x01CCCCD8;
        // Each ridge is a pair of neighbouring lines, five pixels from the next pair. With the
        // second line of the last pair they reach from -8 to +8, evenly around gripAt.
        for (int r : {-8, -3, 2, 7}) {
            if (horizontal) {
                out.push_back(Line(main, gripAt + r, 3, gripAt + r, 13));
                out.push_back(Line(second, gripAt + r + 1, 3, gripAt + r + 1, 13));
            } else {
                out.push_back(Line(main, 3, gripAt + r, 13, gripAt + r));
                out.push_back(Line(second, 3, gripAt + r + 1, 13, gripAt + r + 1));
            }
        }
        return out;
    }
};

// Everything the host was asked between the raster's creation and its destruction.
std::vector<Call> rasterCalls(hostsim::SimHost &host) {
    // Keeps calls whose first argument is a handle named as a raster. The creation has numbers for
    // arguments and drops out by itself; the copy to the panel and the destruction do start with
    // the raster and are excluded by name.
    return host.log().where([&](const Call &c) {
        return !c.args.empty() && c.args[0].kind == hostsim::Arg::Handle &&
               c.args[0].text.rfind("raster", 0) == 0 && c.op != "rasterDestroy" && c.op != "blitPanel";
    });
}

struct PaintCase {
    const char *what;
    bool horizontal;
    int length, minimum, maximum, span, position;
    int thumbAt, thumbSize, gripAt;
};

// For a 100-pixel bar the track is 98. At position 85 the thumb starts at 0.68 of it: 66.64 is cut
// to 66, plus 1 for the outline gives 67. The grip is at the thumb's middle, 0.68 + 0.15 = 0.83 of
// 98, cut to 81 with no 1 added. In the 20-pixel bar the thumb is 30/20 of an 18-pixel track, 27
// long, and its start is pulled back to -0.5: -9 + 1 = -8, outside the raster.
const PaintCase kPaints[] = {
    // The 30-pixel minimum makes the thumb trunc(98 x 0.3) = 29 long.
    {"vertical at 0", false, 100, 0, 100, 10, 0, 1, 29, 14},
    {"vertical at 85", false, 100, 0, 100, 10, 85, 67, 29, 81},
    {"horizontal at 85", true, 100, 0, 100, 10, 85, 67, 29, 81},
    {"a position beyond the end is drawn at the end", true, 100, 0, 100, 10, 500, 69, 29, 83},
    {"a negative position is drawn at the start", false, 80, 0, 100, 10, -40, 1, 29, 14},
    {"range 0: the thumb covers the track", false, 60, 5, 5, 10, 0, 1, 58, 29},
    {"a bar shorter than the minimum thumb", true, 20, 0, 100, 10, 0, -8, 27, 4},
};

TEST_F(ScrollBarTest, PaintsFrameTrackThumbAndGripIntoOneRaster) {
    for (const PaintCase &c : kPaints) {
        SCOPED_TRACE(c.what);
        VeskScrollBar *bar = prepared(c.horizontal ? horizontal(c.length) : vertical(c.length), c.span,
                                  c.position, c.minimum, c.maximum);
        const std::string control = host.nameOf(bar->control);
        hostsim::SimHost::control(bar->control)->flags = CTLF_DISABLE;  // drawn the same
        vesk::scrollDraw(bar->control, bar, 3);

        const int w = c.horizontal ? c.length : kThickness, h = c.horizontal ? kThickness : c.length;
        const std::vector<Call> &log = host.log().calls();
        // Guards the indexing below: three reads of the control come first, and the fourth call
        // creates the raster, whose name is that call's result.
        ASSERT_GE(log.size(), 4u);
        const std::string raster = log[3].result;
        EXPECT_CALLS(std::vector<Call>(log.begin(), log.begin() + 4),
                     {{"ctlGet", {H(control), I(5)}, {}}, {"ctlGet", {H(control), I(6)}, {}},
                      {"ctlGet", {H(control), I(12)}, {}}, {"rasterCreate", {I(w), I(h), I(0)}, {}}});
        EXPECT_CALLS(rasterCalls(host), (Look{c.horizontal, c.length, c.thumbAt, c.thumbSize, c.gripAt, false}.calls()));
        EXPECT_CALLS(std::vector<Call>(log.end() - 2, log.end()),
                     {{"blitPanel", {H(raster), I(0), I(0), H("panel 1"), I(x0(bar)), I(y0(bar)), I(w), I(h)}, {}},
                      {"rasterDestroy", {H(raster)}, {}}});
        // One raster per paint, gone when the paint ends.
        EXPECT_EQ(host.liveRasters(), 0);
        host.log().clear();
    }
}

TEST_F(ScrollBarTest, TheThumbTakesItsDraggingShadeUntilRelease) {
    VeskScrollBar *bar = prepared(vertical(100), 10, 0);
    ASSERT_EQ(alongV(bar, kDown, 10), bar);  // on the thumb: the press redraws
    EXPECT_CALLS(rasterCalls(host), (Look{false, 100, 1, 29, 14, true}.calls()));
    host.log().clear();
    // From 10 to 95 is 85 of the bar's 100 pixels, so the position becomes 85 and the thumb lies
    // at 67 as in the paint case for 85.
    alongV(bar, kDown, 95, bar);  // dragged to the end
    EXPECT_CALLS(rasterCalls(host), (Look{false, 100, 67, 29, 81, true}.calls()));
    host.log().clear();
    alongV(bar, kUp, 95, bar);
    EXPECT_CALLS(rasterCalls(host), (Look{false, 100, 67, 29, 81, false}.calls()));
}

// The button is still down here, but paging does not count as dragging, so the lighter shade must
// not appear. The thumb is at 0.08 x 98 = 7.84, cut to 7, plus 1; the grip at 0.23 x 98, cut to
// 22.
TEST_F(ScrollBarTest, APageStepRepaintsInTheNormalShade) {
    VeskScrollBar *bar = prepared(horizontal(100), 10, 0);
    ASSERT_EQ(alongH(bar, kDown, 60), bar);
    // Position 10: thumb start 0.8 x 0.1 = 0.08 of the track.
    EXPECT_CALLS(rasterCalls(host), (Look{true, 100, 8, 29, 22, false}.calls()));
}

struct EraseCase {
    int flags;
    bool erases;
};

// Only a control that is hidden and nothing else keeps its pixels.
const EraseCase kErases[] = {{0, true}, {CTLF_DISABLE, true}, {CTLF_INVISIBLE, false},
                             {CTLF_INVISIBLE | CTLF_DISABLE, true}};

// Erasing uses no raster: one box of the bar's full 17 by 90 goes straight onto the panel. The
// origin and flags are read even when nothing is then drawn.
TEST_F(ScrollBarTest, EraseFillsTheBarOnThePanelUnlessHidden) {
    VeskScrollBar *bar = prepared(vertical(90), 10, 0);
    const std::string control = host.nameOf(bar->control);
    for (const EraseCase &c : kErases) {
        SCOPED_TRACE(c.flags);
        host.log().clear();
        // Written into the simulated control directly, so that the change itself adds no entry to
        // the log just cleared.
        hostsim::SimHost::control(bar->control)->flags = c.flags;
        vesk::scrollDraw(bar->control, bar, 0);
        std::vector<Call> expected = {{"ctlGet", {H(control), I(5)}, {}}, {"ctlGet", {H(control), I(6)}, {}},
                                      {"ctlGet", {H(control), I(12)}, {}}};
        if (c.erases) expected.push_back(On("panel 1", Box(0x102A, x0(bar), y0(bar), 17, 90)));
        EXPECT_CALLS(host.log().calls(), (expected));
    }
}

TEST_F(ScrollBarTest, AnEmbeddedBarPaintsAtItsOffsetIntoTheParent) {
    LWControl *parent = host.panelFuncs()->addControl(panel, "CanvasControl", nullptr, "");
    // The offsets count from the parent's hot area, and a negative one is allowed: this bar starts
    // one pixel above it.
    VeskScrollBar *bar = vesk::scrollCreateEmbedded(host.global(), panel, 80, false, parent, 40, -1);
    prepared(bar, 10, 0);
    const hostsim::Control *p = hostsim::SimHost::control(parent);
    const std::string name = host.nameOf(parent);
    vesk::scrollDraw(parent, bar, 3);
    const std::vector<Call> &log = host.log().calls();
    ASSERT_GE(log.size(), 4u);
    EXPECT_CALLS(std::vector<Call>(log.begin(), log.begin() + 4),
                 {{"ctlGet", {H(name), I(5)}, {}}, {"ctlGet", {H(name), I(6)}, {}},
                  {"ctlGet", {H(name), I(12)}, {}}, {"rasterCreate", {I(17), I(80), I(0)}, {}}});
    EXPECT_CALLS(rasterCalls(host), (Look{false, 80, 1, 29, 14, false}.calls()));
    EXPECT_CALLS(host.log().only({"blitPanel"}),
                 {{"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(p->hotX() + 40), I(p->hotY() - 1), I(17), I(80)}, {}}});

    // Its events use the same origin: a press 60 pixels down its track pages forward.
    host.log().clear();
    // 48 is the offset of 40 plus 8, the middle of the thickness. The thumb takes the first 30
    // pixels, so 60 is past it and pages by the span of 10.
    EXPECT_EQ(pc.scrollEvent(bar, nullptr, kDown, p->hotX() + 48, p->hotY() - 1 + 60), bar);
    EXPECT_EQ(pc.scrollGetPosition(bar), 10);

    host.log().clear();
    // An embedded bar has no flags of its own; the ones it reads are the parent's.
    hostsim::SimHost::control(parent)->flags = CTLF_INVISIBLE;
    vesk::scrollDraw(parent, bar, 0);
    EXPECT_TRUE(host.log().only({"drawBox"}).empty()) << "hidden with its parent";
    pc.scrollDestroy(bar);
}

}  // namespace

namespace {

// The thumb's fractions as the events and the paint see them.
struct GeometryCase {
    const char *what;
    int length, minimum, maximum, span, position;
    // Fractions of the whole: visible is the span's share of the range, thumb the size drawn, at
    // the position's share, and start where the drawn thumb begins.
    double visible, thumb, at, start;
};

const GeometryCase kGeometries[] = {
    {"30-pixel minimum beats the span", 100, 0, 100, 10, 0, 0.1, 0.3, 0.0, 0.0},
    {"position 85", 100, 0, 100, 10, 85, 0.1, 0.3, 0.85, 0.68},
    {"position past the end is held at 1 - v", 100, 0, 100, 10, 500, 0.1, 0.3, 0.9, 0.7},
    {"long bar: the span decides", 1000, 0, 100, 10, 50, 0.1, 0.1, 0.5, 0.5},
    {"range 0 shows everything", 100, 40, 40, 10, 7, 1.0, 1.0, 0.0, 0.0},
    {"span beyond the range is one whole", 100, 0, 50, 80, 20, 1.0, 1.0, 0.0, 0.0},
    // 30 / L is negative too, so a negative span keeps its own size.
    {"negative length and span", -20, 0, 100, -10, 0, -0.1, -0.1, 0.0, 0.0},
};

TEST_F(ScrollBarTest, FractionsOfTheThumb) {
    for (const GeometryCase &c : kGeometries) {
        SCOPED_TRACE(c.what);
        VeskScrollBar *bar = prepared(horizontal(100), c.span, c.position, c.minimum, c.maximum);
        // The length is passed separately, so a bar made 100 long serves for lengths of 1000 and
        // -20 too.
        const vesk::ScrollGeometry g = vesk::scrollGeometry(*bar, c.length);
        EXPECT_NEAR(g.visible, c.visible, 1e-12);
        EXPECT_NEAR(g.thumb, c.thumb, 1e-12);
        EXPECT_NEAR(g.at, c.at, 1e-12);
        EXPECT_NEAR(g.start, c.start, 1e-12);
    }
}

}  // namespace
