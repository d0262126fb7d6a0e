// Row collection through the client's callbacks, and what a refresh leaves behind.
#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;

namespace {

struct RowView {
    std::string name;
    int depth;
    bool hasChildren;
    bool operator==(const RowView &) const = default;
};
std::ostream &operator<<(std::ostream &o, const RowView &r) {
    return o << r.name << "/" << r.depth << (r.hasChildren ? "+" : "");
}

class TreeRowsTest : public TreeListTest {
protected:
    std::vector<RowView> rows() {
        std::vector<RowView> out;
        for (int i = 0; i < pc.listRowCount(list); ++i)
            out.push_back({nodeOf(row(i)->item)->name, row(i)->depth, row(i)->hasChildren != 0});
        return out;
    }
    // A chain c0 (c1 (c2 ...)) of n items, replacing the tree.
    void chain(int n) {
        client.root.children.clear();
        Node *parent = nullptr;
        for (int i = 0; i < n; ++i) {
            Node *node = client.add(parent, numbered("c", i));
            node->children.clear();
            parent = node;
        }
    }
    static std::vector<RowView> chainRows(int n) {
        std::vector<RowView> out;
        for (int i = 0; i < n; ++i) out.push_back({numbered("c", i), i + 1, i + 1 < n});
        return out;
    }
    // a (a1, a2 (a2x)), b collapsed (b1), c claiming children it does not have.
    void sample() {
        Node *a = client.add(nullptr, "a");
        client.add(a, "a1");
        client.add(client.add(a, "a2"), "a2x");
        Node *b = client.add(nullptr, "b");
        b->collapsed = true;
        client.add(b, "b1");
        client.add(nullptr, "c")->claimsChildren = true;
    }
};

TEST_F(TreeRowsTest, RowsAreTheExpandedTreeDepthFirstWithParentsFirst) {
    make();
    sample();
    pc.listRefresh(list);
    EXPECT_EQ(rows(), (std::vector<RowView>{{"a", 1, true}, {"a1", 2, false}, {"a2", 2, true},
                                            {"a2x", 3, false}, {"b", 1, true}, {"c", 1, true}}));
    // The collapsed item's children are never asked about.
    Node *b1 = client.find("b1");
    for (auto &[item, query] : client.stateCalls) EXPECT_NE(item, b1);
    // Childless items are not asked whether they are collapsed.
    for (auto &[item, query] : client.stateCalls) {
        if (query != VESK_LIST_COLLAPSED) continue;
        EXPECT_TRUE(nodeOf(item)->claimsChildren || !nodeOf(item)->children.empty());
    }
}

// Every child and state callback of a walk, in order, with its answer.
std::vector<std::string> walkLog;
std::string nameOf(void *item) { return item ? nodeOf(item)->name : "0"; }
int loggedState(VeskTreeList *l, void *ud, void *item, int query) {
    int answer = Client::state(l, ud, item, query);
    walkLog.push_back((query == VESK_LIST_HAS_CHILDREN ? "has " : "collapsed ") + nameOf(item) + " " + std::to_string(answer));
    return answer;
}
void *loggedNext(VeskTreeList *l, void *ud, void *parent, void *previous) {
    void *child = Client::nextChild(l, ud, parent, previous);
    walkLog.push_back("next " + nameOf(parent) + " " + nameOf(previous) + " " + nameOf(child));
    return child;
}
void *loggedAt(VeskTreeList *l, void *ud, void *parent, int index) {
    void *child = Client::childAt(l, ud, parent, index);
    walkLog.push_back("at " + nameOf(parent) + " " + std::to_string(index) + " " + nameOf(child));
    return child;
}

TEST_F(TreeRowsTest, CallbacksComeInTheOrderOfADepthFirstWalk) {
    using Log = std::vector<std::string>;
    const Log byNext = {"next 0 0 a",   "has a 1",       "collapsed a 0", "next a 0 a1",   "has a1 0",
                        "next a a1 a2", "has a2 1",      "collapsed a2 0", "next a2 0 a2x", "has a2x 0",
                        "next a2 a2x 0", "next a a2 0",  "next 0 a b",    "has b 1",       "collapsed b 1",
                        "next 0 b c",   "has c 1",       "collapsed c 0", "next c 0 0",    "next 0 c 0"};
    const Log byIndex = {"at 0 0 a",  "has a 1",  "collapsed a 0", "at a 0 a1", "has a1 0",      "at a 1 a2",
                         "has a2 1",  "collapsed a2 0", "at a2 0 a2x", "has a2x 0", "at a2 1 0", "at a 2 0",
                         "at 0 1 b",  "has b 1",  "collapsed b 1", "at 0 2 c",  "has c 1",       "collapsed c 0",
                         "at c 0 0",  "at 0 3 0"};
    make();
    sample();
    hostControl()->flags = CTLF_INVISIBLE;  // no drawing after the walk
    pc.listSetStateFunc(list, loggedState);
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "next child" : "child at");
        pc.listSetNextChildFunc(list, next ? loggedNext : nullptr);
        pc.listSetChildAtFunc(list, loggedAt);
        walkLog.clear();
        pc.listRefresh(list);
        EXPECT_EQ(walkLog, next ? byNext : byIndex);
    }
}

// A chain of a million items, each the only child of the one before: the walk costs
// heap, not machine stack (the host's thread has little of it).
TEST_F(TreeRowsTest, AChainOfAMillionLevelsRefreshes) {
    static constexpr intptr_t kLevels = 1000000;
    make({}, true);
    pc.listSetStateFunc(list, [](VeskTreeList *, void *, void *item, int query) {
        return query == VESK_LIST_HAS_CHILDREN && reinterpret_cast<intptr_t>(item) < kLevels ? 1 : 0;
    });
    pc.listSetNextChildFunc(list, [](VeskTreeList *, void *, void *parent, void *previous) -> void * {
        intptr_t p = reinterpret_cast<intptr_t>(parent);
        return previous || p >= kLevels ? nullptr : reinterpret_cast<void *>(p + 1);
    });
    static std::vector<CellCall> cells;
    cells.clear();
    pc.listSetCellDrawFunc(list, [](VeskTreeList *, void *, void *item, int column, void *, int phase, int x, int y,
                                    int w, int h) -> intptr_t {
        if (item && phase == VESK_LIST_CELL_INDENT && column == 0) cells.push_back({item, column, phase, x, y, w, h});
        return 0;
    });
    pc.listScrollToRow(list, kLevels - 1);
    pc.listRefresh(list);
    EXPECT_EQ(pc.listRowCount(list), kLevels);
    // The last row is drawn at the top, indented 10 pixels a level.
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front().item, reinterpret_cast<void *>(kLevels));
    EXPECT_EQ(cells.front().x, 10 * kLevels + 8);
}

// The stack of expanded ancestors stays with the list: a deep tree refreshed again takes
// no heap; one far shallower than the stack gives most of it back, and a deep one after
// that grows it again.
TEST_F(TreeRowsTest, TheWalksStackIsKeptBetweenRefreshesAndGivenBackWhenFarTooLarge) {
    make();
    hostControl()->flags = CTLF_INVISIBLE;  // the walk's heap only
    chain(100);
    pc.listRefresh(list);
    long before = vesk::allocationsMade();
    pc.listRefresh(list);
    EXPECT_EQ(vesk::allocationsMade(), before) << "the same depth again";
    Node *top = client.find("c0");
    std::vector<Node *> below = top->children;
    top->children.clear();
    pc.listRefresh(list);
    EXPECT_EQ(vesk::allocationsMade(), before + 2) << "one row: the rows and the stack move into small blocks";
    top->children = below;
    pc.listRefresh(list);
    EXPECT_EQ(rows(), chainRows(100));
}

// A refresh from inside a callback deep in the walk, whose own walk needs a stack larger
// or smaller than the outer one had grown: the inner rows stand, the stack that is kept
// serves the next refreshes, and (under the sanitizers) neither walk touches a block the
// other gave back or loses one.
TEST_F(TreeRowsTest, ARefreshFromDeepInTheWalkLeavesOneStack) {
    struct Case {
        int levels, refreshAtCall, innerLevels;
    };
    for (Case c : {Case{50, 70, 200}, Case{50, 70, 3}, Case{12, 30, 12}}) {
        SCOPED_TRACE(std::to_string(c.levels) + " -> " + std::to_string(c.innerLevels));
        client = Client{};
        make();
        hostControl()->flags = CTLF_INVISIBLE;
        chain(c.levels);
        int calls = 0;
        client.onCallback = [&] {
            if (++calls != c.refreshAtCall) return;
            chain(c.innerLevels);
            pc.listRefresh(list);
        };
        pc.listRefresh(list);
        client.onCallback = nullptr;
        ASSERT_GT(calls, c.refreshAtCall);
        EXPECT_EQ(rows(), chainRows(c.innerLevels));
        pc.listRefresh(list);  // may trim what it kept
        long before = vesk::allocationsMade();
        pc.listRefresh(list);
        EXPECT_EQ(vesk::allocationsMade(), before);
        EXPECT_EQ(rows(), chainRows(c.innerLevels));
        freshPanel();
    }
}

// Storage running out for one row (lifted again at the next callback): the row is left
// out with its children, which would otherwise show under the row before it.
TEST_F(TreeRowsTest, ARowThatCannotBeStoredIsLeftOutWithItsSubtree) {
    make();
    flat(10);  // fills the first block
    Node *p = client.add(nullptr, "p");
    client.add(p, "p1");
    client.add(client.add(p, "p2"), "p2x");
    client.add(nullptr, "q");
    bool lift = false;
    client.onCallback = [&] {
        if (lift) vesk::failAllocationsFrom(0);
        lift = !client.stateCalls.empty() && client.stateCalls.back() == std::pair<void *, int>{p, VESK_LIST_HAS_CHILDREN};
    };
    vesk::failAllocationsFrom(1);
    pc.listRefresh(list);
    client.onCallback = nullptr;
    std::vector<RowView> expected;
    for (int i = 0; i < 10; ++i) expected.push_back({numbered("r", i), 1, false});
    expected.push_back({"q", 1, false});
    EXPECT_EQ(rows(), expected);
    for (auto &[item, query] : client.stateCalls)
        EXPECT_TRUE(item == p || nodeOf(item)->name[0] != 'p') << "p's children are not walked";
}

// No heap for the level of an expanded item's children: the item is left out with them.
TEST_F(TreeRowsTest, AnItemWhoseChildrenCannotBeWalkedIsLeftOutWithThem) {
    make();
    sample();
    Node *b = client.find("b");
    b->collapsed = false;
    Node *a = client.find("a");
    bool lift = false;
    client.onCallback = [&] {
        if (lift) vesk::failAllocationsFrom(0);
        lift = !client.stateCalls.empty() && client.stateCalls.back() == std::pair<void *, int>{a, VESK_LIST_COLLAPSED};
    };
    vesk::failAllocationsFrom(1);  // the first level below the root: a's children
    pc.listRefresh(list);
    client.onCallback = nullptr;
    EXPECT_EQ(rows(), (std::vector<RowView>{{"b", 1, true}, {"b1", 2, false}, {"c", 1, true}}));
    pc.listRefresh(list);
    EXPECT_EQ(rows().size(), 7u) << "the next refresh walks them all";
}

TEST_F(TreeRowsTest, EnumerationPrefersNextChildThenChildAt) {
    struct Case {
        const char *what;
        bool nextChild, childAt;
        bool rowsExpected;
    };
    const Case cases[] = {
        {"both set: only next-child is called", true, true, true},
        {"child-at alone", false, true, true},
        {"neither: no rows", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        client = Client{};
        sample();
        make();
        pc.listSetNextChildFunc(list, c.nextChild ? &Client::nextChild : nullptr);
        pc.listSetChildAtFunc(list, c.childAt ? &Client::childAt : nullptr);
        pc.listRefresh(list);
        EXPECT_EQ(rows().size(), c.rowsExpected ? 6u : 0u);
        EXPECT_EQ(client.nextChildCalls > 0, c.nextChild);
        EXPECT_EQ(client.childAtCalls > 0, c.childAt && !c.nextChild);
        freshPanel();
    }
}

TEST_F(TreeRowsTest, WithoutAStateFunctionNoItemHasChildren) {
    make();
    sample();
    pc.listSetStateFunc(list, nullptr);
    pc.listRefresh(list);
    EXPECT_EQ(rows(), (std::vector<RowView>{{"a", 1, false}, {"b", 1, false}, {"c", 1, false}}));
}

TEST_F(TreeRowsTest, RefreshKeepsTheScrollPosition) {
    make();
    flat(10);
    pc.listScrollToRow(list, 7);
    client.cellCalls.clear();
    pc.listRefresh(list);
    EXPECT_EQ(shownFirst(), client.find("r7"));
}

TEST_F(TreeRowsTest, RefreshSetsTheVerticalBarToTheRows) {
    // Hot height 119; the span is the rows that fit less 1: with the horizontal bar
    // (119 - 17 - 18) / 16 - 1 = 4, without (119 - 18) / 16 - 1 = 5; the maximum is the
    // last row's index. A page down from the top shows row `span` first, a drag below the
    // rows stops at the maximum. A single row has nowhere to scroll to.
    struct Case {
        int rows;
        bool horizontalBar;
        int afterPage, afterDrag;
    };
    for (Case c : {Case{20, true, 4, 19}, Case{20, false, 5, 19}, Case{1, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rows) + (c.horizontalBar ? " with" : " without"));
        client = Client{};
        make({.horizontalBar = c.horizontalBar});
        flat(c.rows);
        pc.listRefresh(list);
        // The vertical bar lies right of the rows: a press near its foot pages down.
        client.cellCalls.clear();
        const int foot = kHotY + (c.horizontalBar ? 95 : 110);
        void *bar = pc.listEvent(list, nullptr, kDown, kHotX + 190, foot);
        pc.listEvent(list, bar, kUp, kHotX + 190, foot);
        EXPECT_EQ(shownFirst(), client.find(numbered("r", c.afterPage)));
        press(10, rowY(0));
        move(10, rowY(0, 12));
        for (int i = 0; i < 25; ++i) move(10, 200);
        client.cellCalls.clear();
        pc.listRedraw(list);
        EXPECT_EQ(shownFirst(), client.find(numbered("r", c.afterDrag)));
        freshPanel();
    }
}

TEST_F(TreeRowsTest, RefreshForgetsTheDragAndDrawsUnlessHidden) {
    make();
    flat(3);
    pc.listRefresh(list);
    press(10, rowY(1));  // r1 dragged onto r2
    move(10, rowY(2));
    ASSERT_FALSE(client.drops.empty());
    ASSERT_EQ(client.drops.back(), (DropCall{client.find("r1"), client.find("r2"), VESK_LIST_DROP_INTO, 0}));
    host.log().clear();
    pc.listRefresh(list);
    EXPECT_EQ(host.log().only({"blitPanel"}).size(), 4u) << "two columns and two bars";
    client.drops.clear();
    releaseAt(10, rowY(2));
    EXPECT_TRUE(client.drops.empty()) << "nothing left to drop";

    for (auto [flags, draws] : {std::pair{CTLF_INVISIBLE, false}, {CTLF_DISABLE, true}}) {
        hostControl()->flags = flags;
        host.log().clear();
        pc.listRefresh(list);
        EXPECT_EQ(!host.log().only({"blitPanel"}).empty(), draws) << flags;
    }
    host.log().clear();
    pc.listRedraw(list);  // hidden or not
    EXPECT_FALSE(host.log().only({"blitPanel"}).empty());
}

TEST_F(TreeRowsTest, RowsWhoseBlockCannotBeHadAreLeftOut) {
    // The rows block of ten is kept from one refresh to the next; 1 fails its first
    // growth, 2 the second.
    struct Case {
        int failFrom, rows;
    };
    for (Case c : {Case{1, 10}, Case{2, 20}}) {
        SCOPED_TRACE(c.failFrom);
        client = Client{};
        make();
        flat(25);
        vesk::failAllocationsFrom(c.failFrom);
        pc.listRefresh(list);
        vesk::failAllocationsFrom(0);
        EXPECT_EQ(pc.listRowCount(list), c.rows);
        for (int i = 0; i < c.rows; ++i) EXPECT_EQ(rowItem(i), client.find(numbered("r", i)));
        pc.listRefresh(list);
        EXPECT_EQ(pc.listRowCount(list), 25) << "the next refresh gets them all";
        freshPanel();
    }
}

TEST_F(TreeRowsTest, AListThatShrinksGivesBackMostOfItsBlock) {
    // Rows of 1000 take a block of 1280; keeping 320 of them keeps it, 7 move into a
    // block of their own.
    make();
    flat(1000);
    pc.listRefresh(list);
    client.root.children.resize(320);
    long before = vesk::allocationsMade();
    pc.listRefresh(list);
    EXPECT_EQ(vesk::allocationsMade(), before) << "a quarter or more in use: kept";
    client.root.children.resize(7);
    pc.listRefresh(list);
    EXPECT_EQ(vesk::allocationsMade(), before + 1);
    EXPECT_EQ(pc.listRowCount(list), 7);
    EXPECT_EQ(rowItem(6), client.find("r6"));
}

}  // namespace
