#include "layout/layout_rules.h"

#include "base/shared_records.h"

namespace vesk::tools {
namespace {

// The vertical rules take this back from a's bottom edge: with the standard gap, b's top
// lands 5 pixels above the bottom edge a reports.
constexpr int kVerticalPull = 12;

}  // namespace

int spaced(int gap) { return gap + kStandardGap; }

void moveTo(LWControl *c, int x, int y) {
    setInt(c, CTL_X, x);
    setInt(c, CTL_Y, y);
}

void moveXKeepY(LWControl *c, int x) {
    setInt(c, CTL_X, x);
    setInt(c, CTL_Y, getInt(c, CTL_Y));
}

void belowRule(LWControl *a, LWControl *b, int g) {
    int ay = getInt(a, CTL_Y);
    int ah = getInt(a, CTL_H);
    int bx = getInt(b, CTL_X);
    moveTo(b, bx, ay + ah + g - kVerticalPull);
}

void aboveRule(LWControl *a, LWControl *b, int g) {
    int ay = getInt(a, CTL_Y);
    int bh = getInt(b, CTL_H);
    int bx = getInt(b, CTL_X);
    moveTo(b, bx, ay - bh - g + kVerticalPull);
}

void stackRule(void **list, int g) {
    eachPair(list, [g](LWControl *a, LWControl *b) { belowRule(a, b, g); });
}

}  // namespace vesk::tools
