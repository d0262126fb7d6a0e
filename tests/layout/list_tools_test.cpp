// The list forms: rules applied along a null-terminated list in array order, each step
// reading controls that earlier steps have already moved.
#include <functional>

#include "tests/layout/tools_fixture.h"

namespace vesk::testing {
namespace {

using ListRun = std::function<int(ToolsPanel &, void **)>;

// Runs the list tools on controls of the simulated host and compares both the return value and the
// exact sequence of host calls. Most tests fill ListCase rows for runListCases, which builds a
// panel, adds the row's controls, makes the null-terminated array and passes it to the row's
// lambda. In the expected calls A, B and C stand for the first, second and third control added,
// whatever geometry each was given. The last two tests do without the table: one looks only at the
// final y for several gaps, the other shares one panel across every refused call.
struct ListCase {
    const char *name;
    std::vector<Geometry> controls;
    ListRun run;
    int result;
    Calls expected;
};

// Appends the null that ends a list, so no controls give an array holding just that null. The
// vector owns the array: callers keep it in a variable for as long as a tool uses data().
std::vector<void *> listOf(const std::vector<LWControl *> &controls) {
    std::vector<void *> list(controls.begin(), controls.end());
    list.push_back(nullptr);
    return list;
}

// Each case gets its own panel, since the tools move controls and log calls that would otherwise
// carry over into the next case.
void runListCases(const std::vector<ListCase> &cases) {
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.name);
        ToolsPanel t;
        std::vector<LWControl *> controls;
        // Added one at a time in the order given, which is what ties A, B and C in the expected
        // calls to positions in the list.
        for (const Geometry &g : c.controls) controls.push_back(t.add({g})[0]);
        // Emptied after the last add, so that the comparison covers only what run does.
        t.host.log().clear();
        std::vector<void *> list = listOf(controls);
        EXPECT_EQ(c.run(t, list.data()), c.result);
        EXPECT_CALLS(t.calls(), (c.expected));
    }
}

// Vertical steps: the stack puts a control at the previous y + height + gap + 7 - 12. With A at y
// 30, height 24, and gap 3, B lands at 52; B is 18 high, so C lands at 52 + 18 + 10 - 12 = 68.
// Where the gap is not added to 7, as in alignCenterList, B lands at 54 + 3 - 12 = 45 and C at 54.
// Going up, y is the previous y - own height - gap - 7 + 12: 30 - 18 - 3 - 7 + 12 = 14 for B, then
// 14 - 20 + 2 = -4 for C.
TEST(ListTools, CascadesInArrayOrder) {
    // Horizontal steps: labels are 40, 25 and 50 wide, so with the first x of 20 the fields meet
    // at 70 and the controls go to 30, 45 and 20. Centering uses the predecessor's new place: B
    // goes to 20 + 50 - 30 = 40, then C to 40 + 30 - 40 = 30. A row adds gap + 7 to each right
    // edge: 120 + 10 = 130, then 130 + 60 + 10 = 200. Reading the original x of B instead would
    // give C a different place.
    runListCases({
        {"alignLabelsList: widths, first x, then each control, then the stack", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.alignLabelsList(l, 3); }, 1,
         Calls{CtlGet(A, 9), CtlGet(B, 9), CtlGet(C, 9), CtlGet(A, 0)} + Calls{CtlGet(A, 9)} +
             moveKeepY(A, 30, 30) + Calls{CtlGet(B, 9)} + moveKeepY(B, 45, 90) + Calls{CtlGet(C, 9)} +
             moveKeepY(C, 20, 150) + below(A, B, 45, 52) + below(B, C, 20, 68)},
        {"alignLeftList: a pass on the first control with gap 3, then the stack with 7",
         {kA, kB, kC}, [](ToolsPanel &t, void **l) { return t.tools.alignLeftList(l); }, 1,
         Calls{CtlGet(A, 0), CtlGet(B, 1), CtlSet(B, 0, 20), CtlSet(B, 1, 90)} + below(A, B, 20, 45) +
             Calls{CtlGet(A, 0), CtlGet(C, 1), CtlSet(C, 0, 20), CtlSet(C, 1, 150)} +
             below(A, C, 20, 45) + below(A, B, 20, 49) + below(B, C, 20, 62)},
        {"alignCenterList: each on its predecessor, gap as given", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.alignCenterList(l, 3); }, 1,
         Calls{CtlGet(A, 0), CtlGet(A, 2), CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 40), CtlSet(B, 1, 90)} +
             below(A, B, 40, 45) +
             Calls{CtlGet(B, 0), CtlGet(B, 2), CtlGet(C, 2), CtlGet(C, 1), CtlSet(C, 0, 30), CtlSet(C, 1, 150)} +
             below(B, C, 30, 54)},
        {"placeBelowList", {kA, kB, kC}, [](ToolsPanel &t, void **l) { return t.tools.placeBelowList(l, 3); },
         1, below(A, B, 50, 52) + below(B, C, 5, 68)},
        {"placeRightList: a row, tops aligned", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.placeRightList(l, 3); }, 1,
         {CtlGet(A, 0), CtlGet(A, 2), CtlGet(A, 1), CtlSet(B, 0, 130), CtlSet(B, 1, 30),
          CtlGet(B, 0), CtlGet(B, 2), CtlGet(B, 1), CtlSet(C, 0, 200), CtlSet(C, 1, 30)}},
        {"placeRightBottomList: a row, bottoms aligned", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.placeRightBottomList(l, 3); }, 1,
         {CtlGet(A, 0), CtlGet(A, 2), CtlGet(A, 1), CtlGet(A, 3), CtlGet(B, 3), CtlSet(B, 0, 130),
          CtlSet(B, 1, 36), CtlGet(B, 0), CtlGet(B, 2), CtlGet(B, 1), CtlGet(B, 3), CtlGet(C, 3),
          CtlSet(C, 0, 200), CtlSet(C, 1, 34)}},
        {"placeAboveList: climbs from the first control", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.placeAboveList(l, 3); }, 1,
         above(A, B, 50, 14) + above(B, C, 5, -4)},
        {"moveByList", {kA, kB, kC}, [](ToolsPanel &t, void **l) { return t.tools.moveByList(l, 1, -2); }, 1,
         {CtlGet(A, 0), CtlGet(A, 1), CtlSet(A, 0, 21), CtlSet(A, 1, 28), CtlGet(B, 0), CtlGet(B, 1),
          CtlSet(B, 0, 51), CtlSet(B, 1, 88), CtlGet(C, 0), CtlGet(C, 1), CtlSet(C, 0, 6), CtlSet(C, 1, 148)}},
        {"moveByList (0, 0) rewrites every place", {kA, kB},
         [](ToolsPanel &t, void **l) { return t.tools.moveByList(l, 0, 0); }, 1,
         {CtlGet(A, 0), CtlGet(A, 1), CtlSet(A, 0, 20), CtlSet(A, 1, 30), CtlGet(B, 0), CtlGet(B, 1),
          CtlSet(B, 0, 50), CtlSet(B, 1, 90)}},
    });
}

// The widest control sets the right edge, and every control then goes to edge - own width - inset.
// In the first case the edge is 20 + 100 = 120, so with inset 4 the controls, 100, 60 and 80 wide,
// go to 16, 56 and 36. The edge is fixed before the first set, so moving the reference itself does
// not shift the others.
TEST(ListTools, AlignRightListReference) {
    // The search for the widest starts from width 0 and takes a control only if it is strictly
    // wider, which is why ties keep the earlier one. When none qualifies, x of the first control
    // is read after all the widths and the edge is that x + 0: a width of -4 then gives 20 + 4 =
    // 24.
    runListCases({
        {"the widest is the reference; the inset moves it too; then the stack", {kA, kB, kC},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 4, 1, 3); }, 1,
         Calls{CtlGet(A, 2), CtlGet(A, 0), CtlGet(B, 2), CtlGet(C, 2)} +
             Calls{CtlGet(A, 2), CtlGet(A, 1), CtlSet(A, 0, 16), CtlSet(A, 1, 30)} +
             Calls{CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 56), CtlSet(B, 1, 90)} +
             Calls{CtlGet(C, 2), CtlGet(C, 1), CtlSet(C, 0, 36), CtlSet(C, 1, 150)} +
             below(A, B, 56, 52) + below(B, C, 36, 68)},
        {"x read again whenever a wider control turns up; no stack when below is clear", {kB, kA, kC},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 0, 0, 3); }, 1,
         {CtlGet(A, 2), CtlGet(A, 0), CtlGet(B, 2), CtlGet(B, 0), CtlGet(C, 2),
          CtlGet(A, 2), CtlGet(A, 1), CtlSet(A, 0, 60), CtlSet(A, 1, 90),
          CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 20), CtlSet(B, 1, 30),
          CtlGet(C, 2), CtlGet(C, 1), CtlSet(C, 0, 40), CtlSet(C, 1, 150)}},
        {"any nonzero below flag stacks", {kA, kB},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 0, -1, 0); }, 1,
         Calls{CtlGet(A, 2), CtlGet(A, 0), CtlGet(B, 2)} +
             Calls{CtlGet(A, 2), CtlGet(A, 1), CtlSet(A, 0, 20), CtlSet(A, 1, 30)} +
             Calls{CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 60), CtlSet(B, 1, 90)} + below(A, B, 60, 49)},
        {"equal widths keep the earlier control", {{50, 90, 60, 18}, {5, 150, 60, 20}},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 0, 0, 0); }, 1,
         {CtlGet(A, 2), CtlGet(A, 0), CtlGet(B, 2),
          CtlGet(A, 2), CtlGet(A, 1), CtlSet(A, 0, 50), CtlSet(A, 1, 90),
          CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 50), CtlSet(B, 1, 150)}},
        {"no width above 0: the first control's x and width 0", {{20, 30, 0, 24}, {50, 90, -4, 18}},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 0, 0, 0); }, 1,
         {CtlGet(A, 2), CtlGet(B, 2), CtlGet(A, 0),
          CtlGet(A, 2), CtlGet(A, 1), CtlSet(A, 0, 20), CtlSet(A, 1, 30),
          CtlGet(B, 2), CtlGet(B, 1), CtlSet(B, 0, 24), CtlSet(B, 1, 90)}},
    });
}

// Each control goes to panel width - own width - margin. Here the margin is used as given, without
// the 7 that alignPanelRight adds, so a panel 300 wide puts A at 200 and B at 240.
TEST(ListTools, AlignPanelRightListStacksWhateverTheBelowFlag) {
    // Shared by the first two cases, which differ only in the below flag. Both must end with the
    // same stacking step, B at 30 + 24 + 3 + 7 - 12 = 52.
    const Calls expected = Calls{CtlGet(A, 1), CtlGet(A, 2), PanelWidth(), CtlSet(A, 0, 200), CtlSet(A, 1, 30),
                                 CtlGet(B, 1), CtlGet(B, 2), PanelWidth(), CtlSet(B, 0, 240), CtlSet(B, 1, 90)} +
                           below(A, B, 240, 52);
    // The empty list succeeds here with no host call, not even for the panel's width, while the
    // other list tools return 0 for one.
    runListCases({
        {"below clear", {kA, kB},
         [](ToolsPanel &t, void **l) { return t.tools.alignPanelRightList(t.host.panelFuncs(), t.panel, l, 0, 0, 3); },
         1, expected},
        {"below set", {kA, kB},
         [](ToolsPanel &t, void **l) { return t.tools.alignPanelRightList(t.host.panelFuncs(), t.panel, l, 0, 1, 3); },
         1, expected},
        {"empty list", {},
         [](ToolsPanel &t, void **l) { return t.tools.alignPanelRightList(t.host.panelFuncs(), t.panel, l, 0, 1, 3); },
         1, {}},
    });
}

// With one control there is no pair to work on, so the stacking and row tools succeed without a
// host call, and two tools refuse with 0 instead. Tools that place each control by itself still
// write: moveByList adds its offsets, and alignPanelRightList with margin 5 gives 300 - 100 - 5 =
// 195.
TEST(ListTools, SingleControl) {
    // In the negative label case the longest width stays 0, so x becomes 20 + 0 + 5 = 25 and not
    // the 20 it would be if -5 counted as the longest.
    runListCases({
        {"alignLabelsList writes x and y back", {kA},
         [](ToolsPanel &t, void **l) { return t.tools.alignLabelsList(l, 0); }, 1,
         Calls{CtlGet(A, 9), CtlGet(A, 0), CtlGet(A, 9)} + moveKeepY(A, 20, 30)},
        {"alignLabelsList: the longest label is never below 0", {{20, 30, 100, 24, -5}},
         [](ToolsPanel &t, void **l) { return t.tools.alignLabelsList(l, 0); }, 1,
         Calls{CtlGet(A, 9), CtlGet(A, 0), CtlGet(A, 9)} + moveKeepY(A, 25, 30)},
        {"alignLeftList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.alignLeftList(l); }, 1, {}},
        {"alignCenterList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.alignCenterList(l, 0); }, 1, {}},
        {"placeBelowList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.placeBelowList(l, 0); }, 1, {}},
        {"placeRightList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.placeRightList(l, 0); }, 1, {}},
        {"placeAboveList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.placeAboveList(l, 0); }, 1, {}},
        {"moveByList", {kA}, [](ToolsPanel &t, void **l) { return t.tools.moveByList(l, 3, 4); }, 1,
         {CtlGet(A, 0), CtlGet(A, 1), CtlSet(A, 0, 23), CtlSet(A, 1, 34)}},
        {"alignRightList needs two", {kA},
         [](ToolsPanel &t, void **l) { return t.tools.alignRightList(l, 0, 1, 0); }, 0, {}},
        {"placeRightBottomList needs two", {kA},
         [](ToolsPanel &t, void **l) { return t.tools.placeRightBottomList(l, 0); }, 0, {}},
        {"alignPanelRightList", {kA},
         [](ToolsPanel &t, void **l) { return t.tools.alignPanelRightList(t.host.panelFuncs(), t.panel, l, 5, 0, 0); },
         1, {CtlGet(A, 1), CtlGet(A, 2), PanelWidth(), CtlSet(A, 0, 195), CtlSet(A, 1, 30)}},
    });
}

// alignCenterList alone takes its gap as given; only 0 means the standard 7.
TEST(ListTools, AlignCenterListGap) {
    struct Case { int gap, bTop; };
    // B's top is 30 + 24 + gap - 12: gap 3 gives 45 and -7 gives 35. Gap 0 must match gap 7, both
    // 49.
    for (Case c : {Case{3, 45}, Case{0, 49}, Case{-7, 35}, Case{7, 49}}) {
        SCOPED_TRACE(c.gap);
        ToolsPanel t;
        auto k = t.add({kA, kB});
        std::vector<void *> list = listOf(k);
        EXPECT_EQ(t.tools.alignCenterList(list.data(), c.gap), 1);
        EXPECT_EQ(ToolsPanel::y(k[1]), c.bTop);
    }
}

// One panel serves all the calls, so a single host call by any of them shows up in the check at
// the end.
TEST(ListTools, EmptyOrNullListsAreRefusedBeforeAnyHostCall) {
    ToolsPanel t;
    auto k = t.add({kA, kB});
    LWPanelFuncs *funcs = t.host.panelFuncs();
    void *empty[] = {nullptr};
    // A valid list, so that a refusal below can only come from the null panel or the null function
    // table.
    void *one[] = {k[0], nullptr};
    // The cast gives both entries the type void **; a bare nullptr would have its own type and the
    // loop's list could not be deduced.
    for (void **list : {static_cast<void **>(nullptr), empty}) {
        const VeskPanelTools &p = t.tools;
        EXPECT_EQ(p.alignLabelsList(list, 0), 0);
        EXPECT_EQ(p.alignLeftList(list), 0);
        EXPECT_EQ(p.alignCenterList(list, 0), 0);
        EXPECT_EQ(p.placeBelowList(list, 0), 0);
        EXPECT_EQ(p.placeRightList(list, 0), 0);
        EXPECT_EQ(p.alignRightList(list, 0, 1, 0), 0);
        EXPECT_EQ(p.placeRightBottomList(list, 0), 0);
        EXPECT_EQ(p.placeAboveList(list, 0), 0);
        EXPECT_EQ(p.moveByList(list, 1, 1), 0);
    }
    // Only the null list is tried here, because this tool accepts an empty one and returns 1.
    EXPECT_EQ(t.tools.alignPanelRightList(funcs, t.panel, nullptr, 0, 1, 0), 0);
    EXPECT_EQ(t.tools.alignPanelRightList(funcs, nullptr, one, 0, 1, 0), 0);
    EXPECT_EQ(t.tools.alignPanelRightList(nullptr, t.panel, one, 0, 1, 0), 0);
    EXPECT_TRUE(t.untouched()) << t.host.log().text();
}

}  // namespace
}  // namespace vesk::testing
