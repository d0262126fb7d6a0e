// The progress canvas: a grey well over the active area less its top and bottom rows,
// the bar inside it with one pixel of grey at either end, and the text over the bar.
#include "base/shared_records.h"
#include "base/wrap.h"
#include "progress/progress_panel.h"

namespace vesk::progress {
namespace {

constexpr int kWell[3] = {132, 130, 132};
constexpr int kBar[3] = {0, 60, 150};
constexpr int kTextColour = LWP_HEADLINE;
constexpr int kTextInsetX = 3;
constexpr int kTextInsetY = 2;

// value / total of the span, the division first; a value outside 0..total fills the
// bar to the nearer end rather than past the well.
int barWidth(int value, int total, int span) {
    if (total == 0) return 0;
    double fraction = static_cast<double>(value) / total;
    if (fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    return wrap::truncToInt(fraction * span);
}

}  // namespace

void drawProgress(LWControl *control, void *userData, int) {
    auto *p = static_cast<VeskProgressPanel *>(userData);
    int hx = getInt(control, CTL_HOTX);
    int hy = getInt(control, CTL_HOTY);
    int hw = getInt(control, CTL_HOTW);
    int hh = getInt(control, CTL_HOTH);
    const DrawFuncs &draw = *p->panelFuncs->drawFuncs;
    int top = hy + 1;
    int height = hh - 2;
    draw.drawRGBBox(p->panel, kWell[0], kWell[1], kWell[2], hx, top, hw, height);
    draw.drawRGBBox(p->panel, kBar[0], kBar[1], kBar[2], hx + 1, top,
                    barWidth(p->value, p->total, hw - 2), height);
    if (p->text.get())
        draw.drawText(p->panel, p->text.get(), kTextColour, hx + kTextInsetX,
                      hy + kTextInsetY);
}

}  // namespace vesk::progress
