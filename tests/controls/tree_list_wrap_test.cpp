// A list whose hot area, pointer, widths and scroll positions lie at the ends of the int
// range (a list created INT_MIN wide, on a host that grants it): the geometry wraps as
// on the 32-bit host instead of overflowing, and a press finds the row under it or none,
// never one outside the rows. Run under the sanitizers, an overflow fails the test.
#include <gtest/gtest.h>

#include <climits>

#include "tests/controls/bare_host.h"
#include "tests/controls/tree_list_fixture.h"

namespace {

using vesk::testing::bare::state;
using namespace vesk::testing;
const VeskPanelControls &pc = vesk::kPanelControls;

constexpr int wrapped(long long v) { return static_cast<int>(static_cast<unsigned>(v)); }

// Three rows r0, r1, r2 from the fixture's client, on the bare host.
class TreeWrapTest : public ::testing::Test {
protected:
    Client client;
    VeskTreeList *list = nullptr;

    VeskTreeList *make(std::vector<int> widths, bool bars, int width = 200, int height = 120) {
        state = bare::State{};
        state.metrics.textHeight = 14;
        state.flags = CTLF_INVISIBLE;  // the refresh does not draw
        list = pc.listCreate(bare::global, bare::panel(), width, height, widths.data(), 0, bars, bars);
        pc.listSetUserData(list, &client);
        pc.listSetStateFunc(list, &Client::state);
        pc.listSetNextChildFunc(list, &Client::nextChild);
        pc.listSetCellDrawFunc(list, &Client::cell);
        pc.listSetClickFunc(list, &Client::click);
        pc.listSetSelectFunc(list, &Client::select);
        pc.listSetDropFunc(list, &Client::drop);
        for (int i = 0; i < 3; ++i) client.add(nullptr, numbered("r", i));
        pc.listRefresh(list);
        state.flags = 0;
        return list;
    }
    void hot(int x, int y, int w, int h) {
        state.hot[0] = x;
        state.hot[1] = y;
        state.hot[2] = w;
        state.hot[3] = h;
    }
    void TearDown() override {
        pc.listDestroy(list);
        state = bare::State{};
    }
};

TEST_F(TreeWrapTest, TheAreaOfAListCreatedAtTheEndsOfIntWraps) {
    make({100, 0}, true, INT_MIN, INT_MIN);
    EXPECT_EQ(state.added.area.width, INT_MAX);
    EXPECT_EQ(state.added.area.height, INT_MAX);
}

// Rows as high as an int, so that each column has a slot or two to paint.
TEST_F(TreeWrapTest, DrawingWrapsAtTheEndsOfInt) {
    struct Case {
        int x, y, w, h;
        int scrollRow;
    };
    const Case cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN}, {0, INT_MAX - 5, 200, 100, 1},
    };
    for (bool bars : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.w) + ", " +
                         std::to_string(c.h) + (bars ? ", bars" : ""));
            make({INT_MAX, INT_MAX, 50, 0}, bars);
            state.metrics.textHeight = INT_MAX - 2;  // row height INT_MAX
            pc.listScrollToRow(list, c.scrollRow);
            hot(c.x, c.y, c.w, c.h);
            state.panelBoxes.clear();
            pc.listRedraw(list);
            if (!bars) {
                // The lines standing in for the bars, as the 32-bit host computes them.
                ASSERT_GE(state.panelBoxes.size(), 2u);
                const bare::Box vertical = state.panelBoxes[state.panelBoxes.size() - 2];
                const bare::Box horizontal = state.panelBoxes.back();
                EXPECT_EQ(vertical, (bare::Box{c.x, wrapped(0ll + c.y + c.h - 17), wrapped(c.w + 1ll), 1}));
                EXPECT_EQ(horizontal, (bare::Box{wrapped(0ll + c.x + c.w - 17), c.y, 1, wrapped(c.h + 1ll)}));
            }
            pc.listDestroy(list);
            list = nullptr;
            client = Client{};
        }
    }
}

// Presses on a hot area whose far edges lie beyond the int range. The rasters are refused
// so that a redraw of a list this size paints nothing.
TEST_F(TreeWrapTest, APressFindsTheRowUnderItOrNone) {
    struct Case {
        const char *what;
        int hotX, hotY, hotW, hotH;
        int x, y;
        void *item;  // pressed: a row's item, 0 for the header, -1 below the rows
    };
    make({100, 50, 0}, false);
    Node *r1 = client.find("r1");
    const Case cases[] = {
        {"far below, hot area from INT_MIN", 0, INT_MIN, 200, INT_MAX, 20, -1, kBelowRows},
        {"second row, hot area from INT_MIN", 0, INT_MIN, 200, INT_MAX, 20, INT_MIN + 18 + 16 + 5, r1},
        {"header top, hot area near INT_MAX", INT_MAX - 10, INT_MAX - 10, 100, 100, INT_MAX, INT_MAX - 8, nullptr},
        {"header, hot area near INT_MAX", INT_MAX - 10, INT_MAX - 10, 100, 100, INT_MAX, INT_MAX, nullptr},
        {"below, hot area near INT_MAX", 0, INT_MAX - 80, 200, 100, 20, INT_MAX, kBelowRows},
        {"second row, hot area near INT_MAX", 0, INT_MAX - 60, 200, 100, 20, INT_MAX - 60 + 18 + 16, r1},
    };
    state.refuseRasters = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hot(c.hotX, c.hotY, c.hotW, c.hotH);
        client.clicks.clear();
        void *held = pc.listEvent(list, nullptr, kDown, c.x, c.y);
        pc.listEvent(list, held, kUp, c.x, c.y);
        ASSERT_EQ(client.clicks.size(), 1u);
        EXPECT_EQ(client.clicks[0].item, c.item);
    }
}

// A drag whose pointer leaves for the ends of the int range scrolls, and a press far
// outside the hot area is not for the list.
TEST_F(TreeWrapTest, DraggingAndPressingAtTheEndsOfInt) {
    make({100, 50, 0}, true);
    state.refuseRasters = true;
    for (auto [hotY, hotH] : {std::pair{INT_MIN, INT_MAX}, {INT_MAX - 100, 200}, {0, 120}}) {
        SCOPED_TRACE(hotY);
        hot(0, hotY, 200, hotH);
        pc.listScrollToRow(list, 1);
        void *held = pc.listEvent(list, nullptr, kDown, 20, wrapped(0ll + hotY + 18 + 5));
        ASSERT_EQ(held, list) << "pressed on a row";
        for (int y : {INT_MIN, INT_MAX, INT_MIN + 1, 0, INT_MAX - 1})
            EXPECT_EQ(held = pc.listEvent(list, held, kDown, 20, y), list);
        EXPECT_EQ(pc.listEvent(list, held, kUp, 20, INT_MAX), nullptr);
    }
    hot(INT_MAX - 10, INT_MAX - 10, 5, 5);
    EXPECT_EQ(pc.listEvent(list, nullptr, kDown, INT_MIN, INT_MIN), nullptr);
    EXPECT_EQ(pc.listEvent(list, nullptr, kDown, INT_MAX - 20, INT_MAX), nullptr);
}

}  // namespace
