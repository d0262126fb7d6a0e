// Where the parts of a tree list lie: computed once per draw or event from the control's
// hot area, the bars and the row height, and read alike by the painting and by the mouse
// handling, so that what is drawn and what a press hits cannot drift apart.
#pragma once

#include "controls/scroll_bar.h"

struct VeskTreeList;

namespace vesk {

inline constexpr int kHeaderHeight = 18;  // 17 of header colour and a black line
inline constexpr int kDepthStep = 10;     // tree column: indent per level

// A row's expander in the tree column, in cell x: drawn centred on `centre`, hit by a
// press strictly between `left` and `right`.
struct ExpanderSpan {
    int centre, left, right;
};
constexpr ExpanderSpan expanderSpan(int depth) {
    const int centre = kDepthStep * depth;
    return {centre, centre - 7, centre + 8};
}

struct ListLayout {
    int hotX, hotY, hotW, hotH;  // the control's hot area
    int scrollX;                 // the horizontal bar's position
    int topRow;                  // the vertical bar's position
    int rowHeight;               // never below 1
    // Painted, from the hot area's corner: the header, then row slots down to drawnH.
    int drawnW, drawnH;
    // Hit by the pointer, from the hot area's corner with both bounds inside; in 64 bits,
    // as the hot area and the pointer may lie anywhere in the int range.
    long long hitW, hitH;
};

// Reads the hot area from the host, then the text height. With flags, the control's
// flags are read between the two, the order the draw reads them.
ListLayout readLayout(VeskTreeList *list, int *flags = nullptr);

// The host's text height + 2, never below 1: the host's answer is not to be trusted.
int rowHeight(VeskTreeList *list);

// Whole rows that fit under the header of a hot area hotH high, above a horizontal bar.
int pageRows(const VeskTreeList *list, int hotH, int rowHeight);

}  // namespace vesk
