// Callbacks that call back into the list. Every callback here rebuilds the rows from a
// shrinking tree (and redraws, resizes and scrolls) while the list is in the middle of
// using them; run under the sanitizers, a read of a freed or stale row fails the test.
#include "tests/controls/tree_list_fixture.h"

using namespace vesk::testing;

namespace {

class TreeReentryTest : public TreeListTest {
protected:
    int nesting = 0;
    int reentries = 0;

    void SetUp() override {
        make();
        pc.listSetChildAtFunc(list, &Client::childAt);
        pc.listSetColumnWidthFunc(list, &Client::width);
        for (int i = 0; i < 6; ++i) {
            Node *n = client.add(nullptr, numbered("n", i));
            for (int j = 0; j < 3; ++j) client.add(n, n->name + "." + std::to_string(j));
        }
        pc.listRefresh(list);
    }

    // From inside any callback: drop the last top-level node, then refresh, redraw,
    // resize and scroll. Once per outer callback (the calls it makes do not nest again).
    void meddle() {
        client.onCallback = [this] {
            if (nesting) return;
            ++nesting;
            ++reentries;
            if (!client.root.children.empty()) client.root.children.pop_back();
            pc.listRefresh(list);
            pc.listRedraw(list);
            pc.listSetColumnWidth(list, 0, 90 + reentries % 20);
            pc.listScrollToRow(list, reentries % 3);
            pc.listScrollToItem(list, client.root.children.empty() ? nullptr : client.root.children[0]);
            --nesting;
        };
    }

    int expandedRows() {
        int n = 0;
        for (Node *top : client.root.children) n += 1 + (top->collapsed ? 0 : static_cast<int>(top->children.size()));
        return n;
    }
};

TEST_F(TreeReentryTest, ARefreshFromInsideTheCollectionWins) {
    // Hidden, so that the refresh does not draw (and meddle again from the cells): the
    // rows must be exactly those of the one inner refresh, started from the k-th
    // callback of the walk (child or state, at any depth).
    hostControl()->flags = CTLF_INVISIBLE;
    for (bool nextChild : {true, false}) {
        pc.listSetNextChildFunc(list, nextChild ? &Client::nextChild : nullptr);
        for (int k = 1; k < 40; k += 3) {
            SCOPED_TRACE(std::to_string(k) + (nextChild ? " next-child" : " child-at"));
            for (int i = static_cast<int>(client.root.children.size()); i < 6; ++i)
                client.root.children.push_back(client.find(numbered("n", i)));
            int calls = 0;
            client.onCallback = [&] {
                if (++calls != k) return;
                client.root.children.pop_back();
                pc.listRefresh(list);
            };
            pc.listRefresh(list);
            client.onCallback = nullptr;
            ASSERT_GE(calls, k);
            ASSERT_EQ(pc.listRowCount(list), expandedRows());
            for (int i = 0; i < pc.listRowCount(list); ++i)
                EXPECT_EQ(row(i)->depth, nodeOf(row(i)->item)->name.size() == 2 ? 1 : 2) << i;
        }
    }
}

TEST_F(TreeReentryTest, DrawingSurvivesCellAndStateCallbacksThatRebuild) {
    for (Node &n : client.nodes) n.selected = n.checked = true;
    meddle();
    while (!client.root.children.empty()) pc.listRedraw(list);
    pc.listRedraw(list);
    EXPECT_EQ(pc.listRowCount(list), 0);
    EXPECT_EQ(host.liveRasters(), 0) << "every raster destroyed";
}

TEST_F(TreeReentryTest, ARangeStopsWhereTheRowsRanOut) {
    // Six collapsed rows; each select removes two of them.
    pc.listSetStateFunc(list, &Client::state);
    for (Node *top : client.root.children) top->collapsed = true;
    pc.listRefresh(list);  // six rows, n0..n5
    // The anchor on n5: a press there that the click function takes.
    pc.listSetClickFunc(list, [](VeskTreeList *, void *, void *, int, int, int, int, int) { return 1; });
    pc.listScrollToRow(list, 5);
    press(40, rowY(0));
    releaseAt(40, rowY(0));
    pc.listScrollToRow(list, 0);
    pc.listSetClickFunc(list, &Client::click);
    client.onCallback = [this] {
        if (nesting || client.selects.empty() || client.selects.back().action == VESK_LIST_BATCH_END) return;
        ++nesting;
        client.root.children.pop_back();
        client.root.children.pop_back();
        pc.listRefresh(list);
        --nesting;
    };
    forget();
    press(40, rowY(0), kRange);
    // After row 0: four rows; after row 1: two; row 2 is gone.
    EXPECT_EQ(client.selects, (std::vector<SelectCall>{{client.find("n0"), 0, VESK_LIST_SELECT_ADD},
                                                      {client.find("n1"), 1, VESK_LIST_SELECT_ADD},
                                                      {nullptr, 2, VESK_LIST_BATCH_END}}));
}

TEST_F(TreeReentryTest, EveryInteractionSurvivesCallbacksThatRebuild) {
    meddle();
    struct Step {
        int qualifiers, x, y;
    };
    const Step script[] = {
        {kDown, 10, rowY(1)},            {kDown, 10, rowY(2, 12)},  // press, drag
        {kDown, 10, rowY(3, 2)},         {kDown, 10, 118},          // drag steps, scroll down
        {kDown, 10, kHotY + 3},          {kUp, 10, rowY(2)},        // scroll up, drop
        {kDown, 8, rowY(0)},             {kUp, 8, rowY(0)},         // expander
        {kDown, 40, rowY(3)},          {kUp, 40, rowY(3)},
        {kDown | kRange, 40, rowY(0)},   {kUp, 40, rowY(0)},        // range
        {kDown | kToggle, 40, rowY(2)},  {kUp, 40, rowY(2)},        // toggle
        {kDown, 102, kHotY + 4},         {kDown, 130, kHotY + 4},   // resize
        {kUp, 130, kHotY + 4},           {kDown, 40, kHotY + 4},    // header click
        {kUp, 40, kHotY + 4},            {kDown, 40, rowY(4)},
        {kDown, 40, rowY(0, 1)},         {kUp, 40, rowY(0, 1)},
    };
    for (int round = 0; round < 4; ++round) {
        for (Node *top : client.root.children) top->selected = round % 2;
        for (Node &n : client.nodes) n.collapsed = round == 2;
        void *held = nullptr;
        for (const Step &s : script) held = pc.listEvent(list, held, s.qualifiers, kHotX + s.x, s.y);
        // Build the tree up again for the next round.
        for (int i = static_cast<int>(client.root.children.size()); i < 6; ++i)
            client.root.children.push_back(client.find(numbered("n", i)));
        pc.listRefresh(list);
    }
    EXPECT_GT(reentries, 20);
    client.onCallback = nullptr;
    pc.listRefresh(list);
    EXPECT_EQ(pc.listRowCount(list), expandedRows());
}

}  // namespace
