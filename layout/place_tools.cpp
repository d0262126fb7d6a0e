// Placing controls next to each other and shifting them.
#include "base/shared_records.h"
#include "layout/layout_rules.h"
#include "layout/tool_entries.h"

namespace vesk::tools {
namespace {

// b takes a's y, and its left edge goes g past a's right edge. With a at x 10, 100 wide and a
// client gap of 0, g is 7 and b lands at x 117.
void toTheRight(LWControl *a, LWControl *b, int g) {
    int ax = getInt(a, CTL_X);
    int aw = getInt(a, CTL_W);
    int ay = getInt(a, CTL_Y);
    moveTo(b, ax + aw + g, ay);
}

// Lines up bottom edges instead of tops: a at y 20 and 30 high puts an 18 high b at y 32, so both
// end at 50.
void toTheRightBottoms(LWControl *a, LWControl *b, int g) {
    int ax = getInt(a, CTL_X);
    int aw = getInt(a, CTL_W);
    int ay = getInt(a, CTL_Y);
    int ah = getInt(a, CTL_H);
    int bh = getInt(b, CTL_H);
    moveTo(b, ax + aw + g, ay + ah - bh);
}

// Both coordinates are read before moveTo sets x, so a re-layout on that set cannot alter the y
// that dy is added to.
void shift(LWControl *c, int dx, int dy) {
    int x = getInt(c, CTL_X);
    int y = getInt(c, CTL_Y);
    moveTo(c, x + dx, y + dy);
}

bool usable(void **list) { return list && list[0]; }

}  // namespace

int placeBelow(void *a, void *b, int gap) {
    if (!a || !b) return 0;
    belowRule(control(a), control(b), spaced(gap));
    return 1;
}

// A list of one control has no pair, so nothing moves and the answer is still 1.
int placeBelowList(void **list, int gap) {
    if (!usable(list)) return 0;
    stackRule(list, spaced(gap));
    return 1;
}

int placeRight(void *a, void *b, int gap) {
    if (!a || !b) return 0;
    toTheRight(control(a), control(b), spaced(gap));
    return 1;
}

int placeRightList(void **list, int gap) {
    if (!usable(list)) return 0;
    int g = spaced(gap);
    eachPair(list, [g](LWControl *a, LWControl *b) { toTheRight(a, b, g); });
    return 1;
}

int placeRightBottom(void *a, void *b, int gap) {
    if (!a || !b) return 0;
    toTheRightBottoms(control(a), control(b), spaced(gap));
    return 1;
}

// Unlike the other rows, this one wants at least two controls.
int placeRightBottomList(void **list, int gap) {
    if (!usable(list) || !list[1]) return 0;
    int g = spaced(gap);
    eachPair(list, [g](LWControl *a, LWControl *b) { toTheRightBottoms(a, b, g); });
    return 1;
}

int placeAbove(void *a, void *b, int gap) {
    if (!a || !b) return 0;
    aboveRule(control(a), control(b), spaced(gap));
    return 1;
}

// The list climbs from its first control, each one measured from its already moved predecessor.
// With gap 0, a at y 100 and b 20 high, b goes to 100 - 20 - 7 + 12 = 85.
int placeAboveList(void **list, int gap) {
    if (!usable(list)) return 0;
    int g = spaced(gap);
    eachPair(list, [g](LWControl *a, LWControl *b) { aboveRule(a, b, g); });
    return 1;
}

int moveBy(void *c, int dx, int dy) {
    if (!c) return 0;
    shift(control(c), dx, dy);
    return 1;
}

// Each control shifts from its own position, so one listed twice moves twice.
int moveByList(void **list, int dx, int dy) {
    if (!usable(list)) return 0;
    eachControl(list, [dx, dy](LWControl *c) { shift(c, dx, dy); });
    return 1;
}

}  // namespace vesk::tools
