// The pair forms (a reference control a, a control b to move), moveBy and alignPanelRight:
// results, exact host get/set order and the arithmetic behind each set.
#include <functional>

#include "tests/layout/tools_fixture.h"

namespace vesk::testing {
namespace {

// Checks the tools that work on one or two controls. The rows of kPairCases drive the first test,
// which gives each row a new panel, adds a and b, calls one tool through the row's lambda and
// compares the host calls in order. Tools that move a single control use the same row form and
// ignore b. The later tests compare final positions instead, for halving, wraparound and label
// edges, and the last one passes nulls and requires that the host was never called.
struct PairCase {
    const char *name;
    Geometry a, b;
    std::function<int(ToolsPanel &, LWControl *, LWControl *)> run;
    Calls expected;
};

// With kA at (20, 30), 100 by 24, and kB 60 by 18, below gives y = 30 + 24 + gap + 7 - 12, so 52
// for gap 3 and 49 for 0. Above gives 30 - 18 - gap - 7 + 12 = 14 for gap 3. To the right, x = 20
// + 100 + 3 + 7 = 130, and aligned bottoms give y = 54 - 18 = 36. alignRight with inset 4 gives
// 120 - 60 - 4 = 56. For labels of 40 and 25, b moves to 20 + 40 - 25 = 35; swapped, a moves to 50
// + 40 - 25 = 65.
const PairCase kPairCases[] = {
    {"placeBelow", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeBelow(a, b, 3); },
     below(A, B, 50, 52)},
    {"placeBelow, standard gap", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeBelow(a, b, 0); },
     below(A, B, 50, 49)},
    {"placeBelow at y 10, height 20", {0, 10, 50, 20}, {7, 0, 50, 20},
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeBelow(a, b, 0); },
     below(A, B, 7, 25)},
    {"placeAbove", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeAbove(a, b, 3); },
     above(A, B, 50, 14)},
    {"placeAbove at y 100, b height 20", {0, 100, 50, 30}, {7, 0, 50, 20},
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeAbove(a, b, 0); },
     above(A, B, 7, 85)},
    {"alignLeft: always the standard gap", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignLeft(a, b); },
     Calls{CtlGet(A, 0), CtlGet(B, 1), CtlSet(B, 0, 20), CtlSet(B, 1, 90)} + below(A, B, 20, 49)},
    {"alignLabels, a's label longer: only b moves", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignLabels(a, b, 3); },
     Calls{CtlGet(A, 0), CtlGet(A, 9), CtlGet(B, 9), CtlGet(A, 9), CtlGet(B, 9)} +
         moveKeepY(B, 35, 90) + below(A, B, 35, 52)},
    {"alignLabels, b's label longer: b takes a's x, a moves right", kB, kA,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignLabels(a, b, 3); },
     Calls{CtlGet(A, 0), CtlGet(A, 9), CtlGet(B, 9)} + moveKeepY(B, 50, 30) +
         Calls{CtlGet(B, 9), CtlGet(A, 9)} + moveKeepY(A, 65, 90) + below(A, B, 50, 106)},
    {"alignLabels, equal labels: a's x written back after b", kA, {50, 90, 60, 18, 40},
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignLabels(a, b, 3); },
     Calls{CtlGet(A, 0), CtlGet(A, 9), CtlGet(B, 9)} + moveKeepY(B, 20, 90) +
         Calls{CtlGet(B, 9), CtlGet(A, 9)} + moveKeepY(A, 20, 30) + below(A, B, 20, 52)},
    {"alignCenter", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignCenter(a, b, 3); },
     Calls{CtlGet(A, 0), CtlGet(A, 2), CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 40), CtlSet(B, 1, 90)} +
         below(A, B, 40, 52)},
    {"placeRight: tops aligned", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeRight(a, b, 3); },
     {CtlGet(A, 0), CtlGet(A, 2), CtlGet(A, 1), CtlSet(B, 0, 130), CtlSet(B, 1, 30)}},
    {"placeRightBottom: bottoms aligned", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeRightBottom(a, b, 3); },
     {CtlGet(A, 0), CtlGet(A, 2), CtlGet(A, 1), CtlGet(A, 3), CtlGet(B, 3), CtlSet(B, 0, 130),
      CtlSet(B, 1, 36)}},
    {"alignRight, below", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignRight(a, b, 4, 1, 3); },
     Calls{CtlGet(B, 2), CtlGet(A, 0), CtlGet(A, 2), CtlGet(B, 1), CtlSet(B, 0, 56), CtlSet(B, 1, 90)} +
         below(A, B, 56, 52)},
    {"alignRight, any nonzero below flag", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignRight(a, b, 0, -2, 0); },
     Calls{CtlGet(B, 2), CtlGet(A, 0), CtlGet(A, 2), CtlGet(B, 1), CtlSet(B, 0, 60), CtlSet(B, 1, 90)} +
         below(A, B, 60, 49)},
    {"alignRight, not below", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignRight(a, b, 4, 0, 3); },
     {CtlGet(B, 2), CtlGet(A, 0), CtlGet(A, 2), CtlGet(B, 1), CtlSet(B, 0, 56), CtlSet(B, 1, 90)}},
    {"moveBy: offsets used as given", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *) { return t.tools.moveBy(a, 5, -7); },
     {CtlGet(A, 0), CtlGet(A, 1), CtlSet(A, 0, 25), CtlSet(A, 1, 23)}},
    {"alignPanelRight: margin + 7 from the panel's edge", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *) {
         // The panel is 300 wide: 300 - 100 - (0 + 7) = 193. The y that was read is written back
         // unchanged.
         return t.tools.alignPanelRight(t.host.panelFuncs(), t.panel, a, 0);
     },
     {CtlGet(A, 1), CtlGet(A, 2), PanelWidth(), CtlSet(A, 0, 193), CtlSet(A, 1, 30)}},
    {"alignPanelRight, margin 10", kA, kB,
     [](ToolsPanel &t, LWControl *a, LWControl *) {
         // The margin adds to the 7 and does not replace it: 300 - 100 - 17 = 183.
         return t.tools.alignPanelRight(t.host.panelFuncs(), t.panel, a, 10);
     },
     {CtlGet(A, 1), CtlGet(A, 2), PanelWidth(), CtlSet(A, 0, 183), CtlSet(A, 1, 30)}},
};

// Order matters as well as values: a tool that read the same items in another sequence would fail
// here even if it left the controls in the right place.
TEST(PairTools, HostCallsInOrder) {
    for (const PairCase &c : kPairCases) {
        SCOPED_TRACE(c.name);
        ToolsPanel t;
        auto controls = t.add({c.a, c.b});
        EXPECT_EQ(c.run(t, controls[0], controls[1]), 1);
        EXPECT_CALLS(t.calls(), (c.expected));
        // Width, height and label width are read, never written.
        for (const Call &call : t.calls()) {
            // Argument 1 of a ctlSet is the item's number. 0 is x and 1 is y, so anything higher
            // would be a write to another item, such as width 2, height 3 or label width 9.
            if (call.op == "ctlSet") {
                EXPECT_LE(call.args[1].value, 1) << call.str();
            }
        }
    }
}

// Each half is truncated toward zero on its own.
TEST(PairTools, AlignCenterHalvesTruncateTowardZero) {
    struct Case { int aw, bw, bx; };
    // bx is 20 + aw / 2 - bw / 2. For 101 and 51 that is 20 + 50 - 25 = 45. Width -3 halves to -1
    // and gives 19, where rounding down would give -2 and 18. For -3 and -5 it is 20 - 1 + 2 = 21.
    const Case cases[] = {{100, 60, 40}, {101, 51, 45}, {-3, 0, 19}, {-3, -5, 21}, {1, 1, 20}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.aw << ", " << c.bw);
        ToolsPanel t;
        auto k = t.add({{20, 30, c.aw, 24}, {50, 90, c.bw, 18}});
        EXPECT_EQ(t.tools.alignCenter(k[0], k[1], 0), 1);
        EXPECT_EQ(ToolsPanel::x(k[1]), c.bx);
        // The widths play no part in the vertical step, so y is 30 + 24 + 7 - 12 = 49 in every
        // case.
        EXPECT_EQ(ToolsPanel::y(k[1]), 49);
    }
}

// Client numbers near the ends of int wrap like the 32-bit machine instead of
// overflowing (which the sanitizers would stop).
TEST(PairTools, ArithmeticWraps) {
    // Only final positions are compared here. moved picks the control that the tool is expected to
    // move, since some of these tools move a and others b.
    struct Case {
        const char *name;
        std::function<int(ToolsPanel &, LWControl *, LWControl *)> run;
        LWControl *(*moved)(LWControl *, LWControl *);
        int x, y;
    };
    // These lambdas capture nothing, so they convert to the plain function pointer that moved is.
    auto first = [](LWControl *a, LWControl *) { return a; };
    auto second = [](LWControl *, LWControl *b) { return b; };
    // Expected values are the true sums taken modulo 2^32. moveBy: 20 + INT_MAX is one past the
    // top for each unit beyond the first, giving INT_MIN + 19. placeBelow: 54 + INT_MAX - 5 gives
    // INT_MIN + 48. placeRight: 120 + INT_MAX - 100 + 7 gives INT_MIN + 26. Subtracting INT_MIN
    // has the same effect as adding it, so alignRight gives 120 - 60 - INT_MIN = INT_MIN + 60.
    const Case cases[] = {
        {"moveBy", [](ToolsPanel &t, LWControl *a, LWControl *) { return t.tools.moveBy(a, INT_MAX, INT_MIN); },
         first, INT_MIN + 19, INT_MIN + 30},
        {"placeBelow, gap + 7 wraps",
         [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeBelow(a, b, INT_MAX); }, second,
         50, INT_MIN + 48},
        {"placeAbove", [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeAbove(a, b, INT_MIN); },
         second, 50, INT_MIN + 17},
        {"placeRight",
         [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.placeRight(a, b, INT_MAX - 100); },
         second, INT_MIN + 26, 30},
        {"alignRight, inset INT_MIN",
         [](ToolsPanel &t, LWControl *a, LWControl *b) { return t.tools.alignRight(a, b, INT_MIN, 0, 0); },
         second, INT_MIN + 60, 90},
        {"alignPanelRight, margin + 7 wraps",
         [](ToolsPanel &t, LWControl *a, LWControl *) {
             // INT_MAX + 7 wraps to INT_MIN + 6, and 300 - 100 minus that wraps again to INT_MIN +
             // 194.
             return t.tools.alignPanelRight(t.host.panelFuncs(), t.panel, a, INT_MAX);
         },
         first, INT_MIN + 194, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToolsPanel t;
        auto k = t.add({kA, kB});
        EXPECT_EQ(c.run(t, k[0], k[1]), 1);
        LWControl *moved = c.moved(k[0], k[1]);
        EXPECT_EQ(ToolsPanel::x(moved), c.x);
        EXPECT_EQ(ToolsPanel::y(moved), c.y);
    }
}

// Whichever label is longer, alignLabels leaves both field edges at a.x + max(label widths).
TEST(PairTools, AlignLabelsMeetsAtTheLongerLabel) {
    struct Case { int aLabel, bLabel; };
    // Labels 40 and 25 leave a at 20 and put b at 35; 25 and 40 put a at 35 and b at 20. Both ways
    // the fields start at 60. Equal labels leave both controls at 20.
    for (Case c : {Case{40, 25}, Case{25, 40}, Case{30, 30}}) {
        SCOPED_TRACE(::testing::Message() << c.aLabel << ", " << c.bLabel);
        ToolsPanel t;
        auto k = t.add({{20, 30, 100, 24, c.aLabel}, {50, 90, 100, 18, c.bLabel}});
        t.tools.alignLabels(k[0], k[1], 0);
        // a starts at x 20. The edge is worked out from that starting value because the tool may
        // move a.
        int edge = 20 + std::max(c.aLabel, c.bLabel);
        EXPECT_EQ(ToolsPanel::x(k[0]) + c.aLabel, edge);
        EXPECT_EQ(ToolsPanel::x(k[1]) + c.bLabel, edge);
        // The control with the longer label must sit at a's old x. Without this check, a result
        // shifted as a whole would be caught only through the edge.
        EXPECT_EQ(std::min(ToolsPanel::x(k[0]), ToolsPanel::x(k[1])), 20);
    }
}

// A refusal happens before any host call: nothing is read or written.
TEST(PairTools, NullArgumentsAreRefusedBeforeAnyHostCall) {
    ToolsPanel t;
    auto k = t.add({kA, kB});
    LWControl *a = k[0], *b = k[1];
    const VeskPanelTools &p = t.tools;
    LWPanelFuncs *funcs = t.host.panelFuncs();
    // Each argument is null once by itself and then both together, so a tool that tested only one
    // of them would be found out.
    for (auto [x, y] : {std::pair<LWControl *, LWControl *>{nullptr, b}, {a, nullptr}, {nullptr, nullptr}}) {
        EXPECT_EQ(p.alignLabels(x, y, 0), 0);
        EXPECT_EQ(p.alignLeft(x, y), 0);
        EXPECT_EQ(p.alignCenter(x, y, 0), 0);
        EXPECT_EQ(p.placeBelow(x, y, 0), 0);
        EXPECT_EQ(p.placeRight(x, y, 0), 0);
        EXPECT_EQ(p.alignRight(x, y, 0, 1, 0), 0);
        EXPECT_EQ(p.placeRightBottom(x, y, 0), 0);
        EXPECT_EQ(p.placeAbove(x, y, 0), 0);
    }
    // Tools with a single control or with a panel have other parameters, so each null gets its own
    // call here, with the remaining arguments valid.
    EXPECT_EQ(p.moveBy(nullptr, 1, 1), 0);
    EXPECT_EQ(p.alignPanelRight(funcs, nullptr, a, 0), 0);
    EXPECT_EQ(p.alignPanelRight(nullptr, t.panel, a, 0), 0);
    EXPECT_EQ(p.alignPanelRight(funcs, t.panel, nullptr, 0), 0);
    // Checked once for all the calls above. On failure the log's text is printed, which shows
    // which host call was made.
    EXPECT_TRUE(t.untouched()) << t.host.log().text();
}

}  // namespace
}  // namespace vesk::testing
