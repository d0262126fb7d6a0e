// scrollDraw: erasing straight onto the panel, or painting the whole bar into one
// raster (frame, track, thumb, grip) that is copied onto the panel in one piece.
#include "controls/scroll_bar.h"
#include "controls/scroll_geometry.h"
#include "draw/colours.h"
#include "draw/fills.h"
#include "draw/frames.h"
#include "draw/glyphs/icons.h"
#include "base/shared_records.h"
#include "base/wrap.h"

namespace vesk {

namespace {

constexpr int kFrameGrey = colour::kGrey50;
struct Rgb {
    int r, g, b;
};
constexpr Rgb kTrackFrom{104, 104, 104}, kTrackTo{164, 164, 164};
constexpr Rgb kThumbFrom{184, 196, 184}, kThumbTo{140, 152, 140};
constexpr Rgb kGripMain{108, 120, 108}, kGripSecond{204, 216, 204};
constexpr int kDragLift = 12;  // every thumb and grip component, while dragging
constexpr int kGripCentre = kScrollThickness / 2;

constexpr Rgb lifted(Rgb c, int k) { return {c.r + k, c.g + k, c.b + k}; }

// Geometry along the bar, turned into raster coordinates by the bar's orientation.
struct Painter {
    DrawTarget target;
    bool horizontal;
    int length;

    // A gradient across the bar's thickness, from `along` for `size` pixels.
    void acrossGradient(int along, int size, Rgb from, Rgb to) const {
        const int inner = kScrollThickness - 2;
        if (horizontal)
            drawVertGradient(target, along, 1, size, inner, from.r, from.g, from.b, to.r, to.g, to.b);
        else
            drawHorzGradient(target, 1, along, inner, size, from.r, from.g, from.b, to.r, to.g, to.b);
    }

    void frame() const {
        drawBevelFrame(target, 0, 0, horizontal ? length : kScrollThickness,
                       horizontal ? kScrollThickness : length, 1, 1, kFrameGrey, kFrameGrey);
    }

    // Ridges across the thumb: horizontal ridges on a vertical bar and the other way round.
    void grip(int along, int k) const {
        const Rgb m = lifted(kGripMain, k), s = lifted(kGripSecond, k);
        const int main = hostColour(m.r, m.g, m.b), second = hostColour(s.r, s.g, s.b);
        if (horizontal)
            drawIcon(target, along, kGripCentre, VESK_ICON_GRIP_VERTICAL, main, second);
        else
            drawIcon(target, kGripCentre, along, VESK_ICON_GRIP_HORIZONTAL, main, second);
    }
};

void paint(const VeskScrollBar &bar, LWRasterID raster) {
    const int length = scrollLength(bar);
    const Painter painter{DrawTarget(raster, bar.rasterFuncs), bar.horizontal != 0, length};
    ScrollGeometry g = scrollGeometry(bar, length);
    const double track = length - 2;  // e: the track inside the frame
    const int k = bar.state == ScrollState::Dragging ? kDragLift : 0;

    painter.frame();
    painter.acrossGradient(1, length - 2, kTrackFrom, kTrackTo);
    if (g.start + g.thumb > 1) g.start = 1 - g.thumb;
    painter.acrossGradient(wrap::truncToInt(track * g.start) + 1,
                           wrap::truncToInt(track * g.thumb), lifted(kThumbFrom, k),
                           lifted(kThumbTo, k));
    painter.grip(wrap::truncToInt((g.start + g.thumb * 0.5) * track), k);
}

}  // namespace

void scrollDraw(LWControl *, void *data, int mode) {
    VeskScrollBar *bar = static_cast<VeskScrollBar *>(data);
    if (!bar) return;
    const ScrollOrigin o = scrollOrigin(*bar);
    const int flags = getInt(bar->control ? bar->control : bar->parent, CTL_FLAGS);
    if (mode == DR_ERASE) {
        // A hidden control has nothing on the panel to erase.
        if (flags == CTLF_INVISIBLE) return;
        bar->panelFuncs->drawFuncs->drawBox(bar->panel, LWP_BACKGROUND, o.x, o.y, bar->width,
                                                 bar->height);
        return;
    }
    LWRasterFuncs *rf = bar->rasterFuncs;
    LWRasterID raster = rf->create(bar->width, bar->height, 0);
    if (!raster) return;  // nothing to paint into: the bar is not drawn
    paint(*bar, raster);
    rf->blitPanel(raster, 0, 0, bar->panel, o.x, o.y, bar->width, bar->height);
    rf->destroy(raster);
}

}  // namespace vesk
