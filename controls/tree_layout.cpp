/*
 * Reads the host's hot area and the state of the two bars into one ListLayout, and works out row
 * height and page size. A missing bar counts as position 0 and takes no room.
 */
#include "controls/tree_layout.h"

#include "controls/tree_list.h"
#include "base/life_cycle.h"
#include "base/shared_records.h"

namespace vesk {
namespace {

constexpr int kTextPadding = 2;  // row height = text height + this

int barPosition(const VeskScrollBar *bar) { return bar ? bar->position : 0; }

}  // namespace

int rowHeight(VeskTreeList *list) {
    int height = textHeight(list->panelFuncs) + kTextPadding;
    // pageRows divides by this result, so it must never reach 0.
    return height < 1 ? 1 : height;
}

int pageRows(const VeskTreeList *list, int hotH, int rowHeight) {
    const int rowsArea = (list->horizontalBar ? hotH - kScrollThickness : hotH) - kHeaderHeight;
    // The division drops a partly fitting row: without a horizontal bar, hotH 118 and rowHeight 30
    // give 100 / 30 = 3.
    return rowsArea / rowHeight;
}

ListLayout readLayout(VeskTreeList *list, int *flags) {
    ListLayout l;
    l.hotX = getInt(list->control, CTL_HOTX);
    l.hotY = getInt(list->control, CTL_HOTY);
    l.hotW = getInt(list->control, CTL_HOTW);
    l.hotH = getInt(list->control, CTL_HOTH);
    if (flags) *flags = getInt(list->control, CTL_FLAGS);
    l.scrollX = barPosition(list->horizontalBar);
    l.topRow = barPosition(list->verticalBar);
    l.rowHeight = rowHeight(list);
    l.drawnW = list->verticalBar ? l.hotW - (kScrollThickness - 1) : l.hotW + 1;
    l.drawnH = list->horizontalBar ? l.hotH - (kScrollThickness - 1) : l.hotH;
    l.hitW = static_cast<long long>(l.hotW) + 1 - (list->verticalBar ? kScrollThickness : 0);
    l.hitH = static_cast<long long>(l.hotH) + 1 - (list->horizontalBar ? kScrollThickness : 0);
    return l;
}

}  // namespace vesk
