#include "controls/scroll_geometry.h"

#include <algorithm>

#include "base/shared_records.h"
#include "base/wrap.h"

namespace vesk {

namespace {
// Keeps a fraction that is a hair under a whole position from truncating one short.
constexpr double kPositionNudge = 0.000000001;
}  // namespace

ScrollOrigin scrollOrigin(const VeskScrollBar &bar) {
    if (bar.control)
        return {getInt(bar.control, CTL_HOTX) - 1, getInt(bar.control, CTL_HOTY) - 1};
    return {bar.offsetX + getInt(bar.parent, CTL_HOTX), bar.offsetY + getInt(bar.parent, CTL_HOTY)};
}

int scrollRangeLength(const VeskScrollBar &bar) { return bar.maximum - bar.minimum; }

double perLength(double n, int length) { return length != 0 ? n / length : 0.0; }

ScrollGeometry scrollGeometry(const VeskScrollBar &bar, int length) {
    ScrollGeometry g{};
    const int range = scrollRangeLength(bar);
    // An empty range shows the whole track and sits at its start.
    g.visible = range != 0 ? static_cast<double>(bar.span) / range : 1.0;
    if (g.visible > 1) g.visible = 1;
    // A bar of no length has no pixels to give the thumb a minimum size in.
    g.thumb = std::max(g.visible, perLength(kScrollMinThumb, length));
    g.at = range != 0 ? static_cast<double>(bar.position) / range : 0.0;
    if (g.at + g.visible > 1) g.at = 1 - g.visible;
    if (g.at < 0) g.at = 0;
    g.start = (1 - (g.thumb - g.visible)) * g.at;
    if (g.start + g.thumb > 1) g.start = 1 - g.thumb;
    return g;
}

double clampFraction(const ScrollGeometry &g, double fraction) {
    if (fraction < 0) fraction = 0;
    if (fraction + g.visible > 1) fraction = 1 - g.visible;
    return fraction;
}

int positionOf(const VeskScrollBar &bar, double fraction) {
    return wrap::truncToInt(scrollRangeLength(bar) * (fraction + kPositionNudge));
}

}  // namespace vesk
