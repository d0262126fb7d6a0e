// The moves every layout tool is built from. Each reads a control's geometry through its
// get and moves it through its set, x before y; the host may re-lay a control out at
// every set, so the order of these calls is part of each tool's behaviour.
#pragma once

#include "host/panel_services.h"

namespace vesk::tools {

// What a caller's gap of 0 stands for.
inline constexpr int kStandardGap = 7;

// Caller's gap plus the standard spacing.
int spaced(int gap);

// Controls arrive as the client's untyped pointers.
inline LWControl *control(void *handle) { return static_cast<LWControl *>(handle); }
inline LWControl *at(void **list, int i) { return control(list[i]); }

// Set x, then y.
void moveTo(LWControl *c, int x, int y);
// Set x, then read y and write it back.
void moveXKeepY(LWControl *c, int x);

// b just below a: (b.x, a.y + a.h + g - 12).
void belowRule(LWControl *a, LWControl *b, int g);
// b just above a: (b.x, a.y - b.h - g + 12).
void aboveRule(LWControl *a, LWControl *b, int g);
// Each control below its predecessor, which has already moved: the list cascades down
// from its first control. An empty list is left alone.
void stackRule(void **list, int g);

// f(list[i], list[i + 1]) for each consecutive pair, in order.
template <class F>
void eachPair(void **list, F f) {
    for (int i = 0; list[i] && list[i + 1]; ++i) f(at(list, i), at(list, i + 1));
}

template <class F>
void eachControl(void **list, F f) {
    for (int i = 0; list[i]; ++i) f(at(list, i));
}

}  // namespace vesk::tools
