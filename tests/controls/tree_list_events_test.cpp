// Mouse interaction: presses, drags and releases fed through listEvent.
#include <climits>

#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;

namespace {

// Hot area 199 x 119 at (11, 11) with both bars: hits up to x 11 + 183 and y 11 + 103;
// five row slots from y 29; columns 100 and 50.
class TreeEventsTest : public TreeListTest {
protected:
    // The eight rows r0 to r7 are more than the five slots, so tests can scroll and drag past the
    // end. forget() drops what the setup itself caused, and the tests compare whole records from
    // there on.
    void SetUp() override {
        make();
        flat(8);
        pc.listRefresh(list);
        forget();
    }
    Node *r(int i) { return client.find(numbered("r", i)); }
    // Counts the rasters created, so it tells drawn from not drawn and is not a number of redraws:
    // one full draw here makes four, for two columns and two bars.
    int paints() { return static_cast<int>(host.log().only({"rasterCreate"}).size()); }
    // Press r0 and pull it far enough to drag; the drop function is asked from then on.
    void startDrag() {
        press(10, rowY(0));
        // The count is taken after the press and compared relatively, so earlier drops do no harm.
        // A test that installs a drop function of its own must still record into client.drops, or
        // this check fails.
        const size_t asked = client.drops.size();
        // The press is at cell y 8, so cell y 12 is a move of 4 pixels, the smallest that starts a
        // drag. A failing assertion leaves only this helper; the calling test goes on.
        move(10, rowY(0, 12));
        ASSERT_EQ(client.drops.size(), asked + 1) << "dragging: the drop function is asked";
    }
    // What the list makes of the pointer held down at (x, y) after a press: "pressed anew"
    // (the press was over: the client is asked again), "dragged" (a drag step asks the
    // drop function), "drawn" (a finished press only draws) or "held" (a press that has
    // not moved past the threshold does nothing).
    std::string probe(int x, int y) {
        // The probe is a real event and can itself press, select or scroll, so it belongs after
        // the other checks of a step. The order of the questions matters: a new press and a drag
        // step may also draw, so "drawn" is decided only once both are ruled out.
        forget();
        void *held = move(x, y);
        if (!client.clicks.empty() || !client.selects.empty()) return "pressed anew";
        if (held != list) return "let go";
        if (!client.drops.empty()) return "dragged";
        return paints() > 0 ? "drawn" : "held";
    }
    // The anchor row, as a range press on row 0 (in the first slot) asks for every row
    // from there to the anchor; the range then leaves the anchor on row 0.
    int anchorByRange() {
        forget();
        press(10, rowY(0), kRange);
        releaseAt(10, rowY(0));
        // The batch end of a range carries the index after the last row in the field that
        // otherwise holds the column. An anchor on row 2 makes the press ask for rows 0, 1 and 2
        // and end with 3, so the result is 2. Without a recorded call the result is -1. The first
        // slot's row must not lie below the anchor, or the end comes from the pressed row.
        const int end = client.selects.empty() ? 0 : client.selects.back().column;
        forget();
        return end - 1;
    }
    // Moves the anchor to `row` with a press that the click function takes (answer 1),
    // then scrolls to `top`.
    void anchorAt(int row, int top) {
        auto answer = client.clickAnswer;
        // A click answer of 1 moves the anchor but selects nothing, so the client's selection
        // stays as the test set it up. Scrolling the row into the first slot first makes rows
        // reachable that lie outside the five slots.
        client.clickAnswer = [](const ClickCall &) { return 1; };
        pc.listScrollToRow(list, row);
        press(10, rowY(0));
        releaseAt(10, rowY(0));
        client.clickAnswer = answer;
        pc.listScrollToRow(list, top);
        forget();
    }
};

TEST_F(TreeEventsTest, HeaderPressNearABorderResizesTheColumnOnItsLeft) {
    struct Case {
        const char *what;
        int x;       // in the list
        bool resizes;
    };
    const Case cases[] = {
        {"2 right of the border", 102, true},
        {"on the border's first pixel", 100, true},
        {"3 right of the border", 103, false},
        {"in the first column", 1, false},
    };
    // The border between the columns is at x 100, and the presses at 100 and 102 grab it while 103
    // no longer does. Pixels on its right belong to column 1, yet the column that is resized is
    // column 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        EXPECT_EQ(press(c.x, kHotY + 5), list);
        if (c.resizes) {
            EXPECT_TRUE(client.clicks.empty());
            EXPECT_EQ(move(c.x + 10, kHotY + 5), list);
            EXPECT_EQ(pc.listGetColumnWidth(list, 0), 110);
            EXPECT_EQ(paints(), 2 + 2) << "drawn: two columns and two bars";
            EXPECT_EQ(fillerX(), kHotX + 160) << "the horizontal bar's maximum grew by 10";
            host.log().clear();
            // The pointer asks for a width of 100 - 500 = -400 and the column stops at 5. The
            // filler then starts at 11 + 5 + 50 = 66, which shows that the bar's maximum went down
            // with the width actually set.
            move(c.x - 500, kHotY + 5);
            EXPECT_EQ(pc.listGetColumnWidth(list, 0), 5) << "no width below 5 without a column-width function";
            EXPECT_EQ(fillerX(), kHotX + 55);
            releaseAt(c.x, kHotY + 5);
            pc.listSetColumnWidth(list, 0, 100);
        } else {
            int column = c.x < 100 ? 0 : 1;
            // A press away from the border is a click on the header: no item, x within the column
            // (103 - 100 = 3) and y counted up from the header's bottom, 18 - 5 = 13.
            EXPECT_EQ(client.clicks, (std::vector<ClickCall>{{nullptr, column, kDown, c.x - 100 * column, 13}}));
            EXPECT_EQ(probe(c.x + 10, kHotY + 5), "held") << "pressed, not resizing";
            releaseAt(c.x, kHotY + 5);
            EXPECT_EQ(pc.listGetColumnWidth(list, 0), 100);
        }
    }
}

TEST_F(TreeEventsTest, AColumnWidthFunctionHasTheLastWordDownToOne) {
    pc.listSetColumnWidthFunc(list, &Client::width);
    struct Case {
        int dx, answer, width;
    };
    // The function is asked for the plain result, 100 + dx, without the lower bound of 5: a dx of
    // -99 asks for 1. Its answer then replaces the width and is raised to 1 if it is smaller, as 0
    // and -7 show.
    for (Case c : {Case{10, 42, 42}, Case{-99, 0, 1}, Case{-20, -7, 1}, Case{-98, 2, 2}}) {
        SCOPED_TRACE(c.dx);
        client.widthCalls.clear();
        client.widthAnswer = [&](int, int) { return c.answer; };
        // The press is 2 pixels right of the border, and the width follows the distance from the
        // press and not the pointer's place, so those 2 pixels do not show up in the result.
        press(102, kHotY + 5);
        move(102 + c.dx, kHotY + 5);
        EXPECT_EQ(client.widthCalls, (std::vector<std::pair<int, int>>{{0, 100 + c.dx}}));
        EXPECT_EQ(pc.listGetColumnWidth(list, 0), c.width);
        releaseAt(0, kHotY + 5);
        pc.listSetColumnWidth(list, 0, 100);
    }
}

TEST_F(TreeEventsTest, HeaderAndBelowRowsPressesGoToTheClickFunction) {
    // Item 0 for the header (y counted up from its bottom edge), -1 below the last row.
    pc.listScrollToRow(list, 5);  // rows 5, 6, 7 then two empty slots
    struct Case {
        int x, y;
        ClickCall expected;
    };
    // In the header y counts upwards, from 18 in its top line to 1 in its last. In an empty slot
    // it counts down from the slot's top, as it does in a row. x is relative to the column: 120 is
    // 20 in column 1, 149 is 49.
    const Case cases[] = {
        {20, kHotY, {nullptr, 0, kDown, 20, 18}},
        {120, kHotY + 17, {nullptr, 1, kDown, 20, 1}},
        {30, rowY(3, 4), {kBelowRows, 0, kDown, 30, 4}},
        {149, rowY(4, 15), {kBelowRows, 1, kDown, 49, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.y);
        for (int answer : {0, 1, 2, 3}) {
            SCOPED_TRACE(answer);
            client.clicks.clear();
            client.clickAnswer = [&](const ClickCall &) { return answer; };
            host.log().clear();
            void *result = press(c.x, c.y);
            EXPECT_EQ(client.clicks, std::vector<ClickCall>{c.expected});
            EXPECT_EQ(result, answer == 3 ? nullptr : list);
            EXPECT_EQ(paints() > 0, answer == 3) << "an answer 3 draws";
            // A press below the rows goes no further than the click: the next event on a
            // row (row 5 in the first slot) is a press of its own.
            const bool below = c.expected.item == kBelowRows;
            // After an answer of 3 the list holds nothing, so there is no press to go on with. An
            // answer of 2 finishes the press wherever it was. With 0 or 1 the header press stays
            // held, while the one below the rows is over.
            if (answer != 3) {
                EXPECT_EQ(probe(c.x, rowY(0)), answer == 2 ? "drawn" : below ? "pressed anew" : "held");
            }
            releaseAt(c.x, c.y);
        }
    }
    EXPECT_TRUE(client.selects.empty());
}

TEST_F(TreeEventsTest, ClickAnswersSteerARowPress) {
    struct Case {
        int answer;
        void *result;  // 0 for null, 1 for the list
        const char *next;  // what the pointer held still does next (probe)
        bool selectsNow;
        bool drawn;
        int anchor;
    };
    // Answer 0 goes on to the selection, and a value without a meaning of its own, such as 7, does
    // the same. 1 holds the press without selecting, 2 finishes it, and 3 lets go and draws. Only
    // 3 leaves the anchor where it was, on row 0.
    const Case cases[] = {
        {0, (void *)1, "held", true, true, 2},
        {1, (void *)1, "held", false, false, 2},
        {2, (void *)1, "drawn", false, false, 2},
        {3, nullptr, "let go", false, true, 0},
        {7, (void *)1, "held", true, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        forget();
        client.clickAnswer = [&](const ClickCall &) { return c.answer; };
        void *result = press(110, rowY(2, 3), kToggle);
        EXPECT_EQ(client.clicks, (std::vector<ClickCall>{{r(2), 1, kDown | kToggle, 10, 3}}));
        EXPECT_EQ(result, c.result ? list : nullptr);
        EXPECT_EQ(!client.selects.empty(), c.selectsNow);
        EXPECT_EQ(paints() > 0, c.drawn);
        if (c.result) {
            EXPECT_EQ(probe(110, rowY(2, 3)), c.next);
        }
        releaseAt(110, rowY(2, 3));
        // anchorByRange() presses a row itself, so the case's answer has to be gone by then or it
        // would steer that press as well.
        client.clickAnswer = nullptr;
        EXPECT_EQ(anchorByRange(), c.anchor);  // and back on row 0 for the next case
    }
}

TEST_F(TreeEventsTest, PressingAnUnselectedRowSelectsItAtOnce) {
    EXPECT_EQ(press(110, rowY(3)), list);
    // A plain press reports the pressed column in both calls, here 1 because x 110 lies beyond the
    // first 100 pixels. A batch end follows even when a single row was asked for.
    EXPECT_EQ(client.selects, (std::vector<SelectCall>{{r(3), 1, VESK_LIST_SELECT_ONLY}, {nullptr, 1, VESK_LIST_BATCH_END}}));
    client.selects.clear();
    EXPECT_EQ(releaseAt(110, rowY(3)), nullptr);
    EXPECT_TRUE(client.selects.empty());
    EXPECT_EQ(anchorByRange(), 3);
}

TEST_F(TreeEventsTest, PressingASelectedRowSelectsItAloneOnlyAtTheRelease) {
    // With r3 already selected the press asks for nothing, and the request to select it alone
    // waits for the release. Until then the client's selection is unchanged.
    r(3)->selected = true;
    EXPECT_EQ(press(110, rowY(3)), list);
    EXPECT_TRUE(client.selects.empty());
    EXPECT_EQ(releaseAt(110, rowY(3)), nullptr);
    EXPECT_EQ(client.selects, (std::vector<SelectCall>{{r(3), 1, VESK_LIST_SELECT_ONLY}, {nullptr, 1, VESK_LIST_BATCH_END}}));

    // Not when the press became a drag: the drop is committed instead.
    forget();
    press(110, rowY(3));
    // From row 3 to row 1 is 32 pixels, so this move starts the drag and finds its target at once.
    // Cell y 8 lies in the middle part of r1, hence the drop into it.
    move(110, rowY(1, 8));
    EXPECT_FALSE(client.drops.empty()) << "dragging";
    releaseAt(110, rowY(1, 8));
    EXPECT_TRUE(client.selects.empty());
    EXPECT_EQ(client.drops.back(), (DropCall{r(3), r(1), VESK_LIST_DROP_INTO, 1}));

    // Nor when the rows were rebuilt meanwhile so that the anchor row is gone.
    forget();
    press(110, rowY(3));
    // Only r0 and r1 survive, so the row that the waiting request belongs to no longer exists when
    // the button goes up. The release must not pass on the vanished node or pick another row in
    // its place.
    client.root.children.resize(2);
    pc.listRefresh(list);
    releaseAt(110, rowY(3));
    EXPECT_TRUE(client.selects.empty());
}

TEST_F(TreeEventsTest, ToggleAsksToAddOrRemoveThePressedRow) {
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        client.selects.clear();
        // The action follows from what the client reports about the row at the time of the press:
        // an unselected row is to be added, a selected one removed. Unlike a plain press on a
        // selected row, this is asked at once and leaves nothing for the release.
        r(1)->selected = selected;
        press(10, rowY(1), kToggle);
        EXPECT_EQ(client.selects, (std::vector<SelectCall>{{r(1), 0, selected ? VESK_LIST_DESELECT : VESK_LIST_SELECT_ADD},
                                                           {nullptr, 0, VESK_LIST_BATCH_END}}));
        releaseAt(10, rowY(1));
        EXPECT_EQ(client.selects.size(), 2u) << "nothing deferred";
    }
}

TEST_F(TreeEventsTest, TheBatchEndAnswerSteersThePress) {
    struct Case {
        int answer;
        bool returnsList;
        const char *next;  // what the pointer held still does next (probe)
        bool drawn;
    };
    // Answer 0 draws and keeps the press held, 1 keeps it without drawing, and 2 finishes it so
    // that a later move only draws. 3 lets go and, unlike an answer of 3 from the click function,
    // does not draw.
    for (Case c : {Case{0, true, "held", true}, Case{2, true, "drawn", false}, Case{3, false, "let go", false},
                   Case{1, true, "held", false}}) {
        SCOPED_TRACE(c.answer);
        forget();
        // Only the batch end gets the case's answer. The call for the row itself is answered 0, so
        // the effect seen comes from the end of the batch alone.
        client.selectAnswer = [&](const SelectCall &s) { return s.action == VESK_LIST_BATCH_END ? c.answer : 0; };
        void *result = press(10, rowY(2), kToggle);
        EXPECT_EQ(result, c.returnsList ? list : nullptr);
        EXPECT_EQ(paints() > 0, c.drawn);
        if (c.returnsList) {
            EXPECT_EQ(probe(10, rowY(2)), c.next);
        }
        releaseAt(10, rowY(2));
        EXPECT_EQ(anchorByRange(), c.answer == 3 ? 0 : 2) << "an answer 3 leaves the anchor";
    }
}

TEST_F(TreeEventsTest, RangePressAsksForEveryRowFromTheAnchorInOrder) {
    // Rows 1 to 5 in view: slot s shows row s + 1.
    pc.listScrollToRow(list, 1);
    struct Case {
        const char *what;
        int anchor, pressedSlot;
        bool pressedSelected;
        int stopAt;  // the row whose select answers nonzero, -1 for none
        std::vector<int> rows;
        int action, endIndex;
    };
    // The rows are asked for from the lower index to the higher, whichever end was pressed.
    // endIndex is one past the last row after a full run (6 after row 5), but the stopping row
    // itself when a select answers nonzero: with 3 answering nonzero, rows 2 and 3 are asked and
    // the end is 3.
    const Case cases[] = {
        {"anchor 5, press on 2", 5, 1, false, -1, {2, 3, 4, 5}, VESK_LIST_SELECT_ADD, 6},
        {"anchor 2, press on 5", 2, 4, false, -1, {2, 3, 4, 5}, VESK_LIST_SELECT_ADD, 6},
        {"pressed row selected: deselect", 5, 1, true, -1, {2, 3, 4, 5}, VESK_LIST_DESELECT, 6},
        {"stops at the first nonzero answer", 5, 1, false, 3, {2, 3}, VESK_LIST_SELECT_ADD, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        anchorAt(c.anchor, 1);
        Node *pressed = r(c.pressedSlot + 1);
        // The state of the pressed row decides the action for the whole range. The other rows keep
        // theirs and are asked about all the same.
        pressed->selected = c.pressedSelected;
        // The test on stopAt is needed because the batch end comes with a null item. For -1 there
        // is no such row, and a lookup that finds nothing must not be taken for a match with that
        // null.
        client.selectAnswer = [&](const SelectCall &s) { return s.item == r(c.stopAt) && c.stopAt >= 0; };
        EXPECT_EQ(press(10, rowY(c.pressedSlot), kRange), nullptr);
        std::vector<SelectCall> expected;
        for (int row : c.rows) expected.push_back({r(row), row, c.action});
        expected.push_back({nullptr, c.endIndex, VESK_LIST_BATCH_END});
        EXPECT_EQ(client.selects, expected);
        EXPECT_EQ(probe(10, rowY(c.pressedSlot)), "drawn") << "the press is finished";
        releaseAt(10, rowY(c.pressedSlot));
        pressed->selected = false;
        client.selectAnswer = nullptr;
        // With the pressed row in the first slot the range that reads the anchor is this one row,
        // so the end index less 1 is the row itself. The view goes back to row 1 for the next
        // case.
        pc.listScrollToRow(list, c.pressedSlot + 1);  // the pressed row in the first slot
        EXPECT_EQ(anchorByRange(), c.pressedSlot + 1) << "the anchor moved to the pressed row";
        pc.listScrollToRow(list, 1);
    }
}

TEST_F(TreeEventsTest, AnAnchorPastTheRowsIsCapped) {
    anchorAt(7, 0);
    // The anchor stays at index 7 while the rows shrink to r0 to r5. The range must end at the
    // last row there is, so the press on row 3 asks for 3, 4 and 5 and ends with 6.
    client.root.children.resize(6);  // r0 to r5
    pc.listRefresh(list);
    forget();
    EXPECT_EQ(press(10, rowY(3), kRange), nullptr);
    EXPECT_EQ(client.selects, (std::vector<SelectCall>{{r(3), 3, VESK_LIST_SELECT_ADD}, {r(4), 4, VESK_LIST_SELECT_ADD},
                                                      {r(5), 5, VESK_LIST_SELECT_ADD}, {nullptr, 6, VESK_LIST_BATCH_END}}));
}

TEST_F(TreeEventsTest, ARangePressWithoutASelectFunctionOnlyMovesTheAnchor) {
    anchorAt(5, 0);
    // Without the function there is nobody to ask, but the press still moves the anchor from row 5
    // to row 1 and counts as finished. The function has to be back before anchorByRange(), which
    // reads the anchor from the calls it receives.
    pc.listSetSelectFunc(list, nullptr);
    EXPECT_EQ(press(10, rowY(1), kRange), nullptr);
    EXPECT_TRUE(client.selects.empty());
    EXPECT_EQ(probe(10, rowY(1)), "drawn") << "the press is finished";
    releaseAt(10, rowY(1));
    pc.listSetSelectFunc(list, &Client::select);
    EXPECT_EQ(anchorByRange(), 1);
}

TEST_F(TreeEventsTest, AnExpanderPressAsksAndRebuildsTheRows) {
    // r1 gets children; at depth 1 its expander spans cell x 4 to 17.
    client.add(r(1), "c1");
    r(1)->collapsed = true;
    pc.listRefresh(list);
    struct Case {
        int cellX;
        bool expander;
    };
    // The four positions are the pixels on both sides of each end: 3 and 18 are ordinary presses
    // on the row, 4 and 17 hit the expander. At 18 the text of a top-level row begins.
    for (Case c : {Case{3, false}, Case{4, true}, Case{17, true}, Case{18, false}}) {
        for (bool collapsed : {true, false}) {
            SCOPED_TRACE(c.cellX);
            SCOPED_TRACE(collapsed);
            r(1)->collapsed = collapsed;
            pc.listRefresh(list);
            forget();
            // Rebuilding the rows walks the client's tree, so a higher count of child lookups is
            // the sign of a rebuild.
            int walks = client.nextChildCalls;
            EXPECT_EQ(press(c.cellX, rowY(1)), list);
            if (c.expander) {
                // An expander press makes one call and sends no batch end after it. The client
                // here leaves the node's state alone, so the rebuild cannot depend on a change
                // having been made.
                EXPECT_EQ(client.selects,
                          (std::vector<SelectCall>{{r(1), 0, collapsed ? VESK_LIST_EXPAND : VESK_LIST_COLLAPSE}}));
                EXPECT_GT(client.nextChildCalls, walks) << "rebuilt although the client changed nothing";
                EXPECT_EQ(probe(c.cellX, rowY(1)), "drawn") << "the press is finished";
            } else {
                EXPECT_EQ(client.selects.front().action, VESK_LIST_SELECT_ONLY);
                EXPECT_EQ(client.nextChildCalls, walks);
            }
            releaseAt(c.cellX, rowY(1));
        }
    }
    // Not in another column, and not for a row without children.
    forget();
    press(100 + 10, rowY(1));
    press(10, rowY(0));
    for (const SelectCall &s : client.selects) EXPECT_NE(s.action, VESK_LIST_EXPAND);
}

TEST_F(TreeEventsTest, ADragStartsOnlyBeyondThreePixels) {
    struct Case {
        int dx, dy;
        bool drags;
    };
    // The threshold holds for each axis by itself: 3 pixels both ways is still no drag, although
    // the diagonal distance is more than 4. Four pixels along one axis are enough.
    for (Case c : {Case{3, 0, false}, Case{0, -3, false}, Case{-3, 3, false}, Case{4, 0, true}, Case{0, -4, true},
                   Case{-4, 4, true}}) {
        SCOPED_TRACE(c.dx * 10 + c.dy);
        forget();
        press(20, rowY(2));
        EXPECT_EQ(move(20 + c.dx, rowY(2) + c.dy), list);
        EXPECT_EQ(client.drops.size(), c.drags ? 1u : 0u);
        EXPECT_EQ(probe(20 + c.dx, rowY(2) + c.dy), c.drags ? "dragged" : "held");
        releaseAt(20, rowY(2));
    }
    // Without a drop function even a move of two rows and 40 pixels leaves the press held, so no
    // drag is ever started that could not be dropped.
    pc.listSetDropFunc(list, nullptr);
    press(20, rowY(2));
    move(60, rowY(4));
    EXPECT_EQ(probe(60, rowY(4)), "held") << "no drag without a drop function";
}

TEST_F(TreeEventsTest, DropPositionFollowsTheCellY) {
    struct Case {
        int cellY, position;
    };
    // A row of 16 pixels is split in three: 0 to 5 drops before it, 6 to 10 into it and 11 to 15
    // after it. The cases stand on both sides of each boundary.
    for (Case c : {Case{0, VESK_LIST_DROP_BEFORE}, Case{5, VESK_LIST_DROP_BEFORE}, Case{6, VESK_LIST_DROP_INTO},
                   Case{10, VESK_LIST_DROP_INTO}, Case{11, VESK_LIST_DROP_AFTER}, Case{15, VESK_LIST_DROP_AFTER}}) {
        SCOPED_TRACE(c.cellY);
        startDrag();
        client.drops.clear();
        move(20, rowY(3, c.cellY));
        EXPECT_EQ(client.drops, (std::vector<DropCall>{{r(0), r(3), c.position, 0}}));
        // The release commits the target and position found by the last move, and the call differs
        // from that one only in its commit flag.
        releaseAt(20, rowY(3, c.cellY));
        EXPECT_EQ(client.drops.back(), (DropCall{r(0), r(3), c.position, 1})) << "the drop goes to r3";
    }
}

TEST_F(TreeEventsTest, TheDropFunctionChoosesTargetAndPosition) {
    // While dragging, the function answers r5 although the pointer is over r3. The commit must
    // then name r5, since the list keeps the answer and not the row it had proposed.
    client.dropAnswer = [&](const DropCall &d) -> void * { return d.commit ? d.target : r(5); };
    startDrag();
    move(20, rowY(3, 8));
    int walks = client.nextChildCalls;
    EXPECT_EQ(releaseAt(20, rowY(3, 8)), nullptr);
    EXPECT_EQ(client.drops.back(), (DropCall{r(0), r(5), VESK_LIST_DROP_INTO, 1}));
    EXPECT_GT(client.nextChildCalls, walks) << "an accepted drop rebuilds the rows";
    EXPECT_EQ(probe(20, rowY(3, 8)), "pressed anew") << "the release ended the drag";
}

TEST_F(TreeEventsTest, ReleasesThatCommitNothing) {
    struct Case {
        const char *what;
        std::function<void *(VeskTreeList *, const DropCall &, int *)> answer;
        bool commitCalled, rebuilt;
    };
    Client *cl = &client;
    // The first two cases refuse during the drag, so the list keeps no valid target and the
    // release makes no call at all. The last two refuse the commit itself: the call is made, but
    // the rows are not rebuilt.
    const Case cases[] = {
        {"position rewritten to none while dragging", [](VeskTreeList *, const DropCall &d, int *p) -> void * {
             if (!d.commit) *p = VESK_LIST_DROP_NONE;
             return d.target;
         }, false, false},
        {"target refused", [](VeskTreeList *, const DropCall &d, int *) -> void * { return d.commit ? d.target : nullptr; },
         false, false},
        {"commit answers 0", [](VeskTreeList *, const DropCall &d, int *) -> void * { return d.commit ? nullptr : d.target; },
         true, false},
        {"commit rewrites the position to none", [](VeskTreeList *, const DropCall &d, int *p) -> void * {
             if (d.commit) *p = VESK_LIST_DROP_NONE;
             return d.target;
         }, true, false},
    };
    // The drop function is a plain function pointer and cannot capture the loop variable, so a
    // static pointer tells it which case is running.
    static const Case *current;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        current = &c;
        pc.listSetDropFunc(list, [](VeskTreeList *l, void *ud, void *dragged, void *target, int *p, int commit) -> void * {
            Client &k = Client::of(ud);
            DropCall call{dragged, target, *p, commit};
            // The call is recorded before the case's answer may change the position, so the record
            // holds what the list passed in. startDrag() also counts these records.
            k.drops.push_back(call);
            return current->answer(l, call, p);
        });
        startDrag();
        move(20, rowY(3, 8));
        cl->drops.clear();
        int walks = cl->nextChildCalls;
        releaseAt(20, rowY(3, 8));
        EXPECT_EQ(!cl->drops.empty(), c.commitCalled);
        EXPECT_EQ(cl->nextChildCalls > walks, c.rebuilt);
    }
}

TEST_F(TreeEventsTest, DraggingPastEitherEndScrollsOneRowPerEvent) {
    // Eight rows: the bar's maximum is 7. Below the rows means y > 11 + 119 + 1 - 17.
    // Each step draws; the row in the first slot is the bar's position.
    startDrag();
    move(20, rowY(2));
    ASSERT_EQ(client.drops.back().target, r(2));
    std::vector<void *> shown;
    // Nine steps for seven possible scrolls: the last two stay on r7, the bar's maximum. The
    // pointer does not move between the steps, so it is the event itself and not a change of place
    // that scrolls.
    for (int i = 0; i < 9; ++i) {
        // The first row shown is read from the cell calls of the draw that the step causes, so
        // those of the step before have to go first.
        client.cellCalls.clear();
        move(20, 115);
        shown.push_back(shownFirst());
    }
    EXPECT_EQ(shown, (std::vector<void *>{r(1), r(2), r(3), r(4), r(5), r(6), r(7), r(7), r(7)}));
    move(20, 114);  // the bound itself is not past it
    client.cellCalls.clear();
    pc.listRedraw(list);
    EXPECT_EQ(shownFirst(), r(7));
    shown.clear();
    for (int i = 0; i < 9; ++i) {
        client.cellCalls.clear();
        // y 28 is the last line of the header, right above the first row at 29, and already counts
        // as past the upper end. The list scrolls back row by row and stops at r0.
        move(20, kHotY + 17);
        shown.push_back(shownFirst());
    }
    EXPECT_EQ(shown, (std::vector<void *>{r(6), r(5), r(4), r(3), r(2), r(1), r(0), r(0), r(0)}));
    client.cellCalls.clear();
    move(20, -500);  // far above the list: still scrolling up, no row is read
    EXPECT_EQ(shownFirst(), r(0));
}

TEST_F(TreeEventsTest, AScrollingStepForgetsTheDropTarget) {
    startDrag();
    // This move sets r2 as the target, and the scrolling step after it has to drop that again.
    // Otherwise the release would commit to a row the pointer has left.
    move(20, rowY(2));
    move(20, 115);
    client.drops.clear();
    releaseAt(20, 115);
    EXPECT_TRUE(client.drops.empty()) << "no target: nothing to commit";
}

TEST_F(TreeEventsTest, SlotsOutsideTheRowsCountAsBelowTheLastRow) {
    struct Case {
        int topRow, slot;
    };
    // The row is the top row plus the slot: -3 and -1 fall before the first row, 8 is just past
    // the last. For INT_MAX with slot 1 and INT_MAX - 2 with slot 4 the sum passes the range of
    // int and must still not come out as a row.
    for (Case c : {Case{-3, 0}, Case{-1, 0}, Case{8, 0}, Case{INT_MAX, 1}, Case{INT_MIN, 0}, Case{INT_MAX - 2, 4}}) {
        SCOPED_TRACE(c.topRow);
        forget();
        pc.listScrollToRow(list, c.topRow);
        EXPECT_EQ(press(20, rowY(c.slot, 4)), list);
        EXPECT_EQ(client.clicks, (std::vector<ClickCall>{{kBelowRows, 0, kDown, 20, 4}}));
        EXPECT_TRUE(client.selects.empty());
        releaseAt(20, rowY(c.slot, 4));
    }
    // A drag onto such a slot finds no target either.
    pc.listScrollToRow(list, 0);
    startDrag();
    // The drag goes on while the view moves to -2. Slot 1 then stands for row -1, where the drop
    // function is not asked, and slot 3 for row 1, which is a target again.
    pc.listScrollToRow(list, -2);
    client.drops.clear();
    move(20, rowY(1));
    EXPECT_TRUE(client.drops.empty());
    pc.listScrollToRow(list, -2);
    move(20, rowY(3));
    EXPECT_EQ(client.drops.back().target, r(1));
}

TEST_F(TreeEventsTest, AnEmptyListTakesPressesAsBelowTheLastRow) {
    client.root.children.clear();
    pc.listRefresh(list);
    forget();
    EXPECT_EQ(press(20, rowY(0)), list);
    // The press is still held by the list and reported with the marker for below the rows. Cell y
    // is 8, the place in a slot where rowY() aims when no other is given.
    EXPECT_EQ(client.clicks, (std::vector<ClickCall>{{kBelowRows, 0, kDown, 20, 8}}));
}

TEST_F(TreeEventsTest, PressesOutsideTheHitAreaAreNotForTheList) {
    // Hits from (11, 11) to (11 + 183, 11 + 103), bounds included; the far bounds are the
    // bars' first pixels, which take the event first.
    struct Case {
        int x, y;  // panel coordinates
        bool forList;
    };
    // (196, 120) lies past both bounds and on neither bar.
    for (Case c : {Case{10, 40, false}, Case{196, 120, false}, Case{20, 10, false},
                   Case{11, 40, true}, Case{20, 11, true}}) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        // The event is sent directly because the cases are in panel coordinates. What comes back
        // is handed in again with the release, so that a bar or the list that took the press also
        // lets go of it.
        void *held = pc.listEvent(list, nullptr, kDown, c.x, c.y);
        EXPECT_EQ(held == list, c.forList);
        pc.listEvent(list, held, kUp, c.x, c.y);
    }
}

TEST_F(TreeEventsTest, ADisabledOrHiddenListLetsGoOfEverything) {
    for (int flags : {CTLF_DISABLE, CTLF_INVISIBLE}) {
        SCOPED_TRACE(flags);
        hostsim::SimHost::control(static_cast<LWControl *>(pc.listControl(list)))->flags = flags;
        forget();
        // Both a capture of its own and that of another object come back as null. An enabled list
        // would have kept the first and passed on the second.
        EXPECT_EQ(pc.listEvent(list, list, kDown, 30, rowY(1)), nullptr);
        EXPECT_EQ(pc.listEvent(list, &client, kDown, 30, rowY(1)), nullptr);
        EXPECT_TRUE(client.selects.empty() && client.clicks.empty());
        EXPECT_EQ(paints(), 0);
    }
}

TEST_F(TreeEventsTest, AnotherObjectsCaptureIsPassedOnUntouched) {
    for (int q : {kDown, kUp}) {
        forget();
        // The client's address merely stands for some other object that holds the pointer. The
        // list has to return it unchanged for a press as well as for a release, and neither select
        // nor draw.
        EXPECT_EQ(pc.listEvent(list, &client, q, 30, rowY(1)), &client);
        EXPECT_TRUE(client.selects.empty());
        EXPECT_EQ(paints(), 0);
    }
    // A press on an embedded bar is the bar's: it captures, the list does nothing.
    forget();
    // x is 11 + 190 = 201, beyond the 194 where the vertical bar begins. The value returned is the
    // bar's own capture, and handing it back with the release lets the list pass that event on to
    // the bar, which then lets go.
    void *bar = pc.listEvent(list, nullptr, kDown, kHotX + 190, rowY(2));
    EXPECT_NE(bar, nullptr);
    EXPECT_NE(bar, list);
    EXPECT_TRUE(client.selects.empty());
    EXPECT_EQ(pc.listEvent(list, bar, kUp, kHotX + 190, rowY(2)), nullptr);
}

}  // namespace
