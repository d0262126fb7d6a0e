// VeskScrollBar creation, destruction and the plain accessors. Events are in
// scroll_event.cpp, painting in scroll_paint.cpp.
#include "controls/scroll_bar.h"

#include "base/life_cycle.h"
#include "base/shared_records.h"
#include "base/heap.h"

namespace vesk {

namespace {

// Gives back the services the bar was granted, and the record.
void freeBar(VeskScrollBar *bar) {
    releaseServices(*bar);
    destroy(bar);
}

// Allocation and the services; null (and nothing held) when the heap is exhausted or
// the host refuses a service.
VeskScrollBar *newBar(GlobalFunc global, LWPanelID panel, int length, bool horizontal,
                  LWControl *parent, int offsetX, int offsetY) {
    VeskScrollBar *bar = create<VeskScrollBar>();
    if (!bar) return nullptr;
    bar->panel = panel;
    bar->horizontal = horizontal ? 1 : 0;
    bar->parent = parent;
    bar->offsetX = offsetX;
    bar->offsetY = offsetY;
    bar->width = horizontal ? length : kScrollThickness;
    bar->height = horizontal ? kScrollThickness : length;
    bar->global = global;
    if (!acquireServices(*bar)) {
        freeBar(bar);
        return nullptr;
    }
    return bar;
}

// The host control's hot area is the bar less its one-pixel rim, which the bar paints
// itself (the origin is hot x - 1, hot y - 1).
VeskScrollBar *newStandalone(GlobalFunc global, LWPanelID panel, int length, bool horizontal) {
    if (!global || !panel) return nullptr;
    VeskScrollBar *bar = newBar(global, panel, length, horizontal, nullptr, 0, 0);
    if (!bar) return nullptr;
    const int inner = kScrollThickness - 2;
    bar->control = addArea(bar->panelFuncs, panel, control_kind::kCanvas, horizontal ? length : inner,
                           horizontal ? inner : length);
    if (!bar->control) {
        freeBar(bar);
        return nullptr;
    }
    setCallback(bar->control, CTL_USERDRAW, reinterpret_cast<void (*)(void)>(&scrollDraw));
    setPointer(bar->control, CTL_USERDATA, bar);
    // The mouse arrives only through scrollEvent.
    setCallback(bar->control, CTL_USEREVENT, nullptr);
    return bar;
}

}  // namespace

VeskScrollBar *scrollCreateHorizontal(VeskGlobalFunc global, void *panel, int length) {
    return newStandalone(global, panel, length, true);
}

VeskScrollBar *scrollCreateVertical(VeskGlobalFunc global, void *panel, int length) {
    return newStandalone(global, panel, length, false);
}

VeskScrollBar *scrollCreateEmbedded(GlobalFunc global, LWPanelID panel, int length, bool horizontal,
                                LWControl *parent, int offsetX, int offsetY) {
    return newBar(global, panel, length, horizontal, parent, offsetX, offsetY);
}

// The host control stays on the panel: the module never removes one. From inside its
// change callback the bar only leaves the host; its event frees it on the way out.
void scrollDestroy(VeskScrollBar *bar) {
    if (!bar) return;
    if (!bar->activeCalls) {
        freeBar(bar);
        return;
    }
    if (bar->control && !bar->destroyed) setCallback(bar->control, CTL_USERDRAW, nullptr);
    bar->destroyed = 1;
}

void finishScrollBar(VeskScrollBar *bar) {
    if (!bar->parent) freeBar(bar);
}

void *scrollControl(VeskScrollBar *bar) { return bar ? bar->control : nullptr; }

void scrollSetCallback(VeskScrollBar *bar, VeskScrollChangeFunc change, void *data) {
    if (!bar) return;
    bar->change = change;
    bar->changeData = data;
}

// ---- Range and position ----------------------------------------------------------------
// Setters store without clamping, calling back or redrawing: the geometry clamps what
// it draws, and the client redraws when it wants to.

int scrollGetPosition(VeskScrollBar *bar) { return bar ? bar->position : 0; }
int scrollGetSpan(VeskScrollBar *bar) { return bar ? bar->span : 0; }
int scrollGetMin(VeskScrollBar *bar) { return bar ? bar->minimum : 0; }
int scrollGetMax(VeskScrollBar *bar) { return bar ? bar->maximum : 0; }

void scrollSetPosition(VeskScrollBar *bar, int position) {
    if (bar) bar->position = position;
}

void scrollSetSpan(VeskScrollBar *bar, int span) {
    if (bar) bar->span = span;
}

void scrollSetMin(VeskScrollBar *bar, int value) {
    if (bar) bar->minimum = value < bar->maximum ? value : bar->maximum;
}

void scrollSetMax(VeskScrollBar *bar, int value) {
    if (bar) bar->maximum = value < bar->minimum ? bar->minimum : value;
}

void scrollSetRange(VeskScrollBar *bar, int minimum, int maximum) {
    if (!bar) return;
    bar->minimum = minimum;
    bar->maximum = maximum > minimum ? maximum : minimum;
}

}  // namespace vesk
