// Creation, destruction, the setters and the queries.
#include <climits>

#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;
using namespace hostsim::expect;

namespace {

// The expected list fixes the order: the list takes its own two services, adds its one control,
// lets each bar take the same two services, and sets the control's values last. There is a single
// addControl even with both bars, so the bars live on the list's control instead of adding their
// own. The size passed is one less than asked for, 200 by 120 becoming 199 by 119.
TEST_F(TreeListTest, CreationAcquiresAddsTheCanvasEmbedsTheBarsAndRegistersItsDraw) {
    make({.widths = {100, 50, 0}, .width = 200, .height = 120});
    ASSERT_NE(list, nullptr);
    const std::string control = host.nameOf(listControl());
    EXPECT_CALLS(host.log().only({"global", "addControl", "ctlSet"}),
                 {Global("LWPanelServices", 1), Global("RasterServices", 1),
                  {"addControl", {H("panel 1"), S("CanvasControl"), I(19), I(199), I(119), S("")}, control},
                  Global("LWPanelServices", 1), Global("RasterServices", 1),  // horizontal bar
                  Global("LWPanelServices", 1), Global("RasterServices", 1),  // vertical bar
                  {"ctlSet", {H(control), I(13), AnyArg()}, {}},
                  CtlSetPtr(control, 16, host.nameOf(list)),
                  CtlSetPtr(control, 14, "null")});
    // The call list accepts any value for the draw entry, so the function that ended up on the
    // control is compared here.
    EXPECT_EQ(hostControl()->drawFn, &vesk::listDraw);
    EXPECT_EQ(pc.listRowCount(list), 0);
}

TEST_F(TreeListTest, TheBarsAreDrawnInsideTheListsArea) {
    // Inner width 200 - 17 = 183 and height 120 - 17 = 103: the vertical bar 104 high
    // from a pixel above the hot area, right of the rows; the horizontal bar under them.
    // Right of the columns the filler starts at the horizontal bar's maximum, their sum.
    make({.widths = {100, 50, 0}, .width = 200, .height = 120});
    host.log().clear();
    pc.listRedraw(list);
    auto blits = host.log().only({"blitPanel"});
    // This has to stop the test on a mismatch, because the next check skips the first two blits,
    // one for each column, and would step past the end of a shorter list.
    ASSERT_EQ(blits.size(), 4u);
    EXPECT_CALLS(std::vector<hostsim::Call>(blits.begin() + 2, blits.end()),
                 {{"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(kHotX + 183), I(kHotY - 1), I(17), I(104)}, {}},
                  {"blitPanel", {AnyArg(), I(0), I(0), H("panel 1"), I(kHotX), I(kHotY + 103), I(183), I(17)}, {}}});
    // The columns are 100 and 50 wide, so the filler starts 150 pixels into the hot area.
    EXPECT_EQ(fillerX(), kHotX + 150);
}

// A zero or a negative width ends the array. With {30, -2, 40} the 40 is never taken up, which
// leaves one column and a maximum of 30. The twelve-column case shows that a longer array is read
// whole, with 78 as the sum of 1 to 12.
TEST_F(TreeListTest, ColumnWidthsAreReadUpToTheFirstValueBelowOne) {
    struct Case {
        std::vector<int> widths;
        std::vector<int> columns;
        int barMaximum;
    };
    const Case cases[] = {
        {{100, 50, 0}, {100, 50}, 150},
        {{0, 40}, {}, 0},
        {{30, -2, 40}, {30}, 30},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 78},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.widths.size());
        make({.widths = c.widths});
        std::vector<int> got;
        // A column past the last one answers 0, which ends this loop without a column count.
        for (int i = 0; pc.listGetColumnWidth(list, i) > 0; ++i) got.push_back(pc.listGetColumnWidth(list, i));
        EXPECT_EQ(got, c.columns);
        host.log().clear();
        pc.listRedraw(list);
        EXPECT_EQ(fillerX(), kHotX + c.barMaximum) << "the filler starts at the bar's maximum";
        freshPanel();
    }
}

TEST_F(TreeListTest, ColumnsThatDoNotExistAnswerZeroAndTakeNoWidth) {
    make();
    // The list has two columns, so 2 is the first index past the end. The two extremes catch a
    // bounds check that only copes with indexes close to the valid range.
    for (int column : {-1, 2, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(pc.listGetColumnWidth(list, column), 0);
        pc.listSetColumnWidth(list, column, 80);
        host.log().clear();
        pc.listRedraw(list);
        EXPECT_EQ(fillerX(), kHotX + 150) << "the bar's maximum stays";
    }
    EXPECT_EQ(pc.listGetColumnWidth(list, 0), 100);
    EXPECT_EQ(pc.listGetColumnWidth(list, 1), 50);
}

// The maximum is adjusted by the new width minus the old one, not summed afresh from the columns.
// Going from 50 to 70 adds 20 and moves it from 150 to 170. After a clamp it can therefore differ
// from the sum of the widths, as the last steps show.
TEST_F(TreeListTest, SettingAColumnWidthMovesTheBarMaximumByTheChange) {
    make();
    host.log().clear();
    pc.listSetColumnWidth(list, 1, 70);
    EXPECT_EQ(pc.listGetColumnWidth(list, 1), 70);
    EXPECT_TRUE(host.log().only({"blitPanel", "drawBox"}).empty()) << "no redraw";
    pc.listRedraw(list);
    EXPECT_EQ(fillerX(), kHotX + 170);
    // Never below the bar's minimum, 0: 170 - 100 - 200 would be -130.
    pc.listSetColumnWidth(list, 0, -200);
    // Only the bar's maximum is clamped. The negative width is stored as given, and the next
    // change is measured from it.
    EXPECT_EQ(pc.listGetColumnWidth(list, 0), -200);
    host.log().clear();
    pc.listRedraw(list);
    EXPECT_EQ(fillerX(), kHotX);
    pc.listSetColumnWidth(list, 0, -150);  // 0 - 150 + 200, where -130 would have given -80
    host.log().clear();
    pc.listRedraw(list);
    EXPECT_EQ(fillerX(), kHotX + 50);
}

TEST_F(TreeListTest, FailedCreationLeavesNothingBehind) {
    // The record and its two blocks come before any host call; each failure returns null.
    for (int nth : {1, 2, 3}) {
        SCOPED_TRACE(nth);
        // Allocation number nth and those after it fail until the call with 0 turns this off, so
        // each pass stops creation one allocation later than the pass before.
        vesk::failAllocationsFrom(nth);
        EXPECT_EQ(make(), nullptr);
        vesk::failAllocationsFrom(0);
        // With no service acquired and no control added, a failed creation has nothing to give
        // back to the host.
        EXPECT_EQ(host.acquisitions("LWPanelServices"), 0);
        EXPECT_TRUE(host.panel(panel)->controls.empty());
    }
}

// A missing bar is not a failed creation. Allocations four and up fail, so neither bar exists, yet
// the list must still draw its columns, build its rows and answer a press.
TEST_F(TreeListTest, BarsThatCannotBeHadAreLeftOut) {
    vesk::failAllocationsFrom(4);  // record, widths, rows, then the horizontal bar
    make();
    vesk::failAllocationsFrom(0);
    ASSERT_NE(list, nullptr);
    host.log().clear();
    pc.listRedraw(list);
    EXPECT_EQ(host.log().only({"blitPanel"}).size(), 2u) << "the two columns, no bar";
    flat(3);
    pc.listRefresh(list);
    // The event function answers with the list while it holds the press. A caller passes that
    // value back in with the next event.
    EXPECT_EQ(press(5, rowY(1)), list);
    EXPECT_EQ(client.selects.front(), (SelectCall{rowItem(1), 0, VESK_LIST_SELECT_ONLY}));
}

TEST_F(TreeListTest, DestructionReleasesEveryAcquisitionOnceAndDetachesTheDraw) {
    for (bool bars : {true, false}) {
        SCOPED_TRACE(bars);
        // A host of its own for each pass starts the acquisition and release counts at zero, so
        // they can be compared with exact numbers.
        hostsim::SimHost local;
        LWPanelID p = local.panelFuncs()->create("p", local.panelFuncs());
        int widths[] = {40, 0};
        VeskTreeList *l = pc.listCreate(local.global(), p, 100, 80, widths, 0, bars, bars);
        // The control has to be read before the destruction, since the list's record is gone
        // afterwards while the control is still there to be checked.
        LWControl *control = l->control;
        local.log().clear();
        pc.listDestroy(l);
        // The list takes each service once and each bar takes it once more, which makes three with
        // both bars and one without.
        const int expected = bars ? 3 : 1;
        for (const char *name : {"LWPanelServices", "RasterServices"}) {
            EXPECT_EQ(local.acquisitions(name), expected);
            EXPECT_EQ(local.releases(name), expected);
        }
        EXPECT_EQ(local.acquisitions("ContextMenuServices"), 0);
        EXPECT_EQ(hostsim::SimHost::control(control)->drawFn, nullptr);
        auto calls = local.log().only({"global", "ctlSet"});
        ASSERT_FALSE(calls.empty());
        // The last two calls give back the list's own two services, so the third from the end must
        // be the one that takes the draw function off. With bars, their releases come earlier.
        EXPECT_EQ(calls[calls.size() - 3].op, "ctlSet") << "detached before the list lets go of its services";
        EXPECT_EQ(local.panel(p)->controls.size(), 1u) << "the control stays on the panel";
    }
}

// Creation needs both a host and a panel, and every other entry must accept a null list: setters
// and actions do nothing, queries answer 0 or null. The empty log at the end shows that none of
// them reached the host before noticing the null.
TEST_F(TreeListTest, NullListIsRefusedByEveryEntry) {
    host.log().clear();
    int widths[] = {10, 0};
    EXPECT_EQ(pc.listCreate(nullptr, panel, 100, 100, widths, 0, 1, 1), nullptr);
    EXPECT_EQ(pc.listCreate(host.global(), nullptr, 100, 100, widths, 0, 1, 1), nullptr);
    pc.listSetUserData(nullptr, &client);
    pc.listSetStateFunc(nullptr, &Client::state);
    pc.listSetClickFunc(nullptr, &Client::click);
    pc.listSetSelectFunc(nullptr, &Client::select);
    pc.listSetDropFunc(nullptr, &Client::drop);
    pc.listSetCellDrawFunc(nullptr, &Client::cell);
    pc.listSetSpareFunc(nullptr, &client);
    pc.listSetColumnWidthFunc(nullptr, &Client::width);
    pc.listSetNextChildFunc(nullptr, &Client::nextChild);
    pc.listSetChildAtFunc(nullptr, &Client::childAt);
    pc.listRefresh(nullptr);
    pc.listRedraw(nullptr);
    pc.listScrollToItem(nullptr, &client);
    pc.listScrollToRow(nullptr, 3);
    pc.listSetColumnWidth(nullptr, 0, 5);
    pc.listDestroy(nullptr);
    EXPECT_EQ(pc.listRowCount(nullptr), 0);
    EXPECT_EQ(pc.listFirstRow(nullptr), nullptr);
    EXPECT_EQ(pc.listVisibleRows(nullptr), 0);
    EXPECT_EQ(pc.listRowHeight(nullptr), 0);
    EXPECT_EQ(pc.listGetColumnWidth(nullptr, 0), 0);
    EXPECT_EQ(pc.listEvent(nullptr, nullptr, kDown, 20, 40), nullptr);
    EXPECT_EQ(pc.listControl(nullptr), nullptr);
    EXPECT_TRUE(host.log().calls().empty());
}

TEST_F(TreeListTest, SettersStoreAndDoNothingElse) {
    make({}, true);
    host.log().clear();
    pc.listSetSpareFunc(list, &client);
    pc.listSetColumnWidthFunc(list, &Client::width);
    pc.listSetChildAtFunc(list, &Client::childAt);
    EXPECT_TRUE(host.log().calls().empty());
    // The stored functions are the ones called: the rows come from the child-at
    // function, a resizing asks the column-width function.
    pc.listSetUserData(list, &client);
    flat(2);
    pc.listRefresh(list);
    EXPECT_EQ(pc.listRowCount(list), 2);
    // Two rows take three calls, one for each item and one more that finds no further item.
    EXPECT_EQ(client.childAtCalls, 3);
    // The press lands just right of the edge of the first column, which is 100 wide. Moving 10
    // pixels on makes it 110, and the client is told column 0 and the new width.
    press(101, kHotY + 5);
    move(111, kHotY + 5);
    EXPECT_EQ(client.widthCalls, (std::vector<std::pair<int, int>>{{0, 110}}));
}

TEST_F(TreeListTest, RowHeightIsTheTextHeightPlusTwoAndNeverBelowOne) {
    make();
    flat(3);
    // Text heights of -2 and -40 would give rows of 0 and -38, and both are raised to 1. A text
    // height of 0 needs no raising, as the added 2 is enough.
    for (auto [text, row] : {std::pair{14, 16}, {0, 2}, {-2, 1}, {-40, 1}}) {
        SCOPED_TRACE(text);
        host.setTextHeight(text);
        EXPECT_EQ(pc.listRowHeight(list), row);
        // None of these divides by the row height without it being at least 1.
        pc.listRefresh(list);
        pc.listVisibleRows(list);
        pc.listEvent(list, nullptr, kDown, kHotX + 5, kRowsY + 3);
        // Passing the list as the held value finishes the press begun just above, so no press is
        // left under way when the next text height is tried.
        pc.listEvent(list, list, kUp, kHotX + 5, kRowsY + 3);
    }
}

// Divisions round down: 84 / 16 gives 5 and 101 / 16 gives 6. Twenty rows overfill both layouts,
// so the slots decide; with 3 rows or none the row count does.
TEST_F(TreeListTest, VisibleRowsAreTheSlotsThatFitButNoMoreThanTheRows) {
    // Hot height 119: with a horizontal bar (119 - 17 - 18) / 16 = 5, without (119 - 18) / 16 = 6.
    struct Case {
        bool horizontalBar;
        int rows, visible;
    };
    for (Case c : {Case{true, 20, 5}, Case{false, 20, 6}, Case{true, 3, 3}, Case{true, 0, 0}}) {
        SCOPED_TRACE(c.rows);
        // A new client drops the items of the case before, so that the list holds just the number
        // of rows this case adds.
        client = Client{};
        make({.horizontalBar = c.horizontalBar});
        flat(c.rows);
        pc.listRefresh(list);
        EXPECT_EQ(pc.listVisibleRows(list), c.visible);
        freshPanel();
    }
}

TEST_F(TreeListTest, ScrollToItemFindsTheFirstRowShowingIt) {
    make();
    flat(6);
    pc.listRefresh(list);
    host.log().clear();
    pc.listScrollToItem(list, client.find("r4"));
    // This call and the null one come after the scroll to r4 on purpose. If either moved the list,
    // r4 would no longer be the first row shown below.
    pc.listScrollToItem(list, &client);  // shown in no row
    pc.listScrollToItem(list, nullptr);
    EXPECT_TRUE(host.log().only({"blitPanel"}).empty()) << "no redraw";
    client.cellCalls.clear();
    pc.listRedraw(list);
    EXPECT_EQ(shownFirst(), client.find("r4"));
}

// Without the bar both scroll calls must leave the top row at 0. A press in the first slot proves
// it by selecting r0 instead of r3 or r4.
TEST_F(TreeListTest, ScrollingWithoutAVerticalBarDoesNothing) {
    make({.verticalBar = false});
    flat(6);
    pc.listRefresh(list);
    pc.listScrollToItem(list, client.find("r4"));
    pc.listScrollToRow(list, 3);
    host.log().clear();
    pc.listRedraw(list);
    EXPECT_EQ(host.log().only({"blitPanel"}).size(), 3u) << "the two columns and the horizontal bar";
    press(5, rowY(0));
    EXPECT_EQ(client.selects.front().item, client.find("r0")) << "the top row stays 0";
}

// The first row means row 0 of the whole list, not the top one on view: after scrolling to row 2
// the answer is still r0's record.
TEST_F(TreeListTest, FirstRowIsTheFirstRowsRecordOrNullWhenThereAreNone) {
    make();
    EXPECT_EQ(pc.listFirstRow(list), nullptr) << "an empty list hands out nothing";
    flat(3);
    pc.listRefresh(list);
    pc.listScrollToRow(list, 2);
    void *first = pc.listFirstRow(list);
    ASSERT_NE(first, nullptr);
    // The cast relies on the item pointer being the first field of the row record. A field placed
    // before it would break this reading.
    EXPECT_EQ(*static_cast<void **>(first), client.find("r0")) << "its first field is the item";
    client.root.children.clear();
    pc.listRefresh(list);
    EXPECT_EQ(pc.listFirstRow(list), nullptr);
}

// With a horizontal bar, its pixel position is compared with the number of rows. Four rows give a
// record at positions 0 and 2 but null at 4 and 40. Without the bar, one row is enough.
TEST_F(TreeListTest, FirstRowWithAHorizontalBarOnlyWhileItsPositionIsBelowTheRowCount) {
    struct Case {
        bool horizontalBar;
        int rows, scrollX;
        bool first;
    };
    const Case cases[] = {
        {true, 4, 0, true},   {true, 4, 2, true},    {true, 4, 4, false}, {true, 4, 40, false},
        {true, 3, 4, false},  {true, 0, 0, false},
        {false, 3, 0, true},  {false, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.horizontalBar << " " << c.rows << " " << c.scrollX);
        client = Client{};
        make({.horizontalBar = c.horizontalBar});
        flat(c.rows);
        pc.listRefresh(list);
        // The cases without a horizontal bar all have 0 here, so the columns are never scrolled
        // when there is no bar to do it.
        if (c.scrollX) scrollColumnsTo(c.scrollX);
        void *first = pc.listFirstRow(list);
        EXPECT_EQ(first != nullptr, c.first);
        if (first) {
            EXPECT_EQ(*static_cast<void **>(first), client.find("r0"));
        }
        freshPanel();
    }
}

// The bars go first, horizontal then vertical, each giving back its two services. Then the draw
// function comes off the control, and the list's own services go last.
TEST_F(TreeListTest, DestructionAsExactHostCalls) {
    make();
    const std::string control = host.nameOf(listControl());
    host.log().clear();
    pc.listDestroy(list);
    list = nullptr;
    // The filter also names calls that are not expected, so a raster created, a box drawn or a
    // control added during destruction would fail the comparison.
    EXPECT_CALLS(host.log().only({"global", "ctlSet", "addControl", "rasterCreate", "drawBox"}),
                 {Global("LWPanelServices", 2), Global("RasterServices", 2),  // horizontal bar
                  Global("LWPanelServices", 2), Global("RasterServices", 2),  // vertical bar
                  {"ctlSet", {H(control), I(13), H("null")}, {}},
                  Global("LWPanelServices", 2), Global("RasterServices", 2)});
}

}  // namespace
