// scrollEvent: the bar's mouse state machine.
//
//   idle --press before/after the thumb--> stepped (one page, then deaf until release)
//   idle --press on the thumb-----------> dragging (position follows the pointer)
//   any  --release----------------------> idle
#include "controls/scroll_bar.h"
#include "controls/scroll_geometry.h"
#include "base/life_cycle.h"
#include "host/panel_services.h"

namespace vesk {

namespace {

// Where the one thumb drag under way began. Module-wide: calls never overlap, so only
// one drag can be in progress at a time.
struct DragOrigin {
    int x, y, position;
} dragOrigin;

using ScrollCall = CallScope<VeskScrollBar, finishScrollBar>;

void redraw(VeskScrollBar *bar) { scrollDraw(bar->control, bar, DR_REFRESH); }

// Calls the change callback, then redraws the bar unless the callback destroyed it.
void *reportAndRedraw(VeskScrollBar *bar) {
    if (bar->change) bar->change(bar->changeData, bar->position);
    if (bar->destroyed) return nullptr;
    redraw(bar);
    return bar;
}

double positionFraction(const VeskScrollBar &bar, int position) {
    const int range = scrollRangeLength(bar);
    return range != 0 ? static_cast<double>(position) / range : 0.0;
}

void *drag(VeskScrollBar *bar, const ScrollGeometry &g, int length, int x, int y) {
    const int delta = bar->horizontal ? x - dragOrigin.x : y - dragOrigin.y;
    const double f = positionFraction(*bar, dragOrigin.position) + perLength(delta, length);
    bar->position = positionOf(*bar, clampFraction(g, f));
    return reportAndRedraw(bar);  // also when the position stayed
}

void *pageTo(VeskScrollBar *bar, const ScrollGeometry &g, double fraction) {
    bar->position = positionOf(*bar, clampFraction(g, fraction));
    bar->state = ScrollState::Stepped;
    return reportAndRedraw(bar);
}

// A press while idle: a page step before or after the thumb, or the start of a drag.
void *press(VeskScrollBar *bar, const ScrollGeometry &g, int length, ScrollOrigin o, int x, int y) {
    // The far edges count as inside, as the near ones do.
    if (x < o.x || x > o.x + bar->width || y < o.y || y > o.y + bar->height)
        return nullptr;
    const double d = bar->horizontal ? x - o.x : y - o.y;
    if (d < length * g.start) return pageTo(bar, g, g.at - g.visible);
    if (d > length * (g.start + g.thumb)) return pageTo(bar, g, g.at + g.visible);
    bar->state = ScrollState::Dragging;
    dragOrigin = {x, y, bar->position};
    redraw(bar);  // the thumb takes its dragging shade
    return bar;
}

}  // namespace

void *scrollEvent(VeskScrollBar *bar, void *captured, int qualifiers, int x, int y) {
    if (!bar) return nullptr;
    if (captured && captured != bar) return captured;
    ScrollCall call(bar);
    if (!(qualifiers & MOUSE_DOWN)) {
        bar->state = ScrollState::Idle;
        redraw(bar);
        return nullptr;
    }
    if (bar->state == ScrollState::Stepped) return nullptr;
    const ScrollOrigin o = scrollOrigin(*bar);
    const int length = scrollLength(*bar);
    const ScrollGeometry g = scrollGeometry(*bar, length);
    if (bar->state == ScrollState::Dragging) return drag(bar, g, length, x, y);
    return press(bar, g, length, o, x, y);
}

}  // namespace vesk
