// Lining controls up: label/field boundaries, left edges, centres and right edges.
#include "base/shared_records.h"
#include "layout/layout_rules.h"
#include "layout/tool_entries.h"

namespace vesk::tools {
namespace {

// The pass of alignLeftList that lines the left edges up stacks with this gap; the
// stacking pass after it decides the final y.
constexpr int kLeftPassGap = 3;

bool usable(void **list) { return list && list[0]; }

// b's left edge on a's.
void leftEdgeOn(LWControl *a, LWControl *b) {
    int ax = getInt(a, CTL_X);
    int by = getInt(b, CTL_Y);
    moveTo(b, ax, by);
}

// b's centre (x + w / 2, each half truncated on its own) on a's.
void centreOn(LWControl *a, LWControl *b) {
    int ax = getInt(a, CTL_X);
    int aw = getInt(a, CTL_W);
    int bw = getInt(b, CTL_W);
    int by = getInt(b, CTL_Y);
    moveTo(b, ax + aw / 2 - bw / 2, by);
}

// c's right edge at `right` minus the inset, used as given.
void rightEdgeAt(LWControl *c, int right, int inset) {
    int w = getInt(c, CTL_W);
    int y = getInt(c, CTL_Y);
    moveTo(c, right - w - inset, y);
}

// c's right edge `margin` pixels in from the panel's right edge.
void panelRightEdge(const LWPanelFuncs *panelFuncs, LWPanelID panel, LWControl *c, int margin) {
    int y = getInt(c, CTL_Y);
    int w = getInt(c, CTL_W);
    int p = panelAttribute(panelFuncs, panel, PAN_W);
    moveTo(c, p - w - margin, y);
}

}  // namespace

int alignLabels(void *pa, void *pb, int gap) {
    if (!pa || !pb) return 0;
    LWControl *a = control(pa), *b = control(pb);
    int ax = getInt(a, CTL_X);
    int aLabel = getInt(a, CTL_LABELWIDTH);
    int bLabel = getInt(b, CTL_LABELWIDTH);
    if (aLabel > bLabel) {
        aLabel = getInt(a, CTL_LABELWIDTH);
        bLabel = getInt(b, CTL_LABELWIDTH);
        moveXKeepY(b, ax + aLabel - bLabel);
    } else {
        // b has the longer label: it takes a's place and a moves right, even by nothing.
        moveXKeepY(b, ax);
        bLabel = getInt(b, CTL_LABELWIDTH);
        aLabel = getInt(a, CTL_LABELWIDTH);
        moveXKeepY(a, ax + bLabel - aLabel);
    }
    belowRule(a, b, spaced(gap));
    return 1;
}

int alignLabelsList(void **list, int gap) {
    if (!usable(list)) return 0;
    int longest = 0;
    eachControl(list, [&](LWControl *c) {
        int label = getInt(c, CTL_LABELWIDTH);
        if (label > longest) longest = label;
    });
    int fieldEdge = getInt(at(list, 0), CTL_X) + longest;
    eachControl(list, [&](LWControl *c) {
        moveXKeepY(c, fieldEdge - getInt(c, CTL_LABELWIDTH));
    });
    stackRule(list, spaced(gap));
    return 1;
}

int alignLeft(void *a, void *b) {
    if (!a || !b) return 0;
    leftEdgeOn(control(a), control(b));
    belowRule(control(a), control(b), kStandardGap);
    return 1;
}

int alignLeftList(void **list) {
    if (!usable(list)) return 0;
    LWControl *first = at(list, 0);
    for (int i = 1; list[i]; ++i) {
        leftEdgeOn(first, at(list, i));
        belowRule(first, at(list, i), kLeftPassGap);
    }
    stackRule(list, kStandardGap);
    return 1;
}

int alignCenter(void *a, void *b, int gap) {
    if (!a || !b) return 0;
    centreOn(control(a), control(b));
    belowRule(control(a), control(b), spaced(gap));
    return 1;
}

// The one entry that takes its gap as given; only 0 stands for the standard spacing.
int alignCenterList(void **list, int gap) {
    if (!usable(list)) return 0;
    int g = gap ? gap : kStandardGap;
    eachPair(list, [g](LWControl *a, LWControl *b) {
        centreOn(a, b);
        belowRule(a, b, g);
    });
    return 1;
}

int alignRight(void *pa, void *pb, int inset, int below, int gap) {
    if (!pa || !pb) return 0;
    LWControl *a = control(pa), *b = control(pb);
    int bw = getInt(b, CTL_W);
    int ax = getInt(a, CTL_X);
    int aw = getInt(a, CTL_W);
    int by = getInt(b, CTL_Y);
    moveTo(b, ax + aw - bw - inset, by);
    if (below) belowRule(a, b, spaced(gap));
    return 1;
}

int alignRightList(void **list, int inset, int below, int gap) {
    if (!usable(list) || !list[1]) return 0;
    // The widest control is the reference; the first of equals wins.
    int widest = 0, referenceX = 0;
    bool found = false;
    eachControl(list, [&](LWControl *c) {
        int w = getInt(c, CTL_W);
        if (w > widest) {
            widest = w;
            referenceX = getInt(c, CTL_X);
            found = true;
        }
    });
    // No control wider than 0: line up on the first control's left edge.
    if (!found) referenceX = getInt(at(list, 0), CTL_X);
    int right = referenceX + widest;
    eachControl(list, [&](LWControl *c) { rightEdgeAt(c, right, inset); });
    if (below) stackRule(list, spaced(gap));
    return 1;
}

int alignPanelRight(const void *panelFuncs, void *panel, void *c, int margin) {
    if (!panel || !panelFuncs || !c) return 0;
    panelRightEdge(static_cast<const LWPanelFuncs *>(panelFuncs), panel, control(c),
                   spaced(margin));
    return 1;
}

// The margin is used as given, and the list is stacked whatever `below` says: clients
// written against this entry rely on both.
int alignPanelRightList(const void *panelFuncs, void *panel, void **list, int margin, int,
                        int gap) {
    if (!panel || !panelFuncs || !list) return 0;
    auto *funcs = static_cast<const LWPanelFuncs *>(panelFuncs);
    eachControl(list, [&](LWControl *c) { panelRightEdge(funcs, panel, c, margin); });
    stackRule(list, spaced(gap));
    return 1;
}

}  // namespace vesk::tools
