// Lists, trees and pop-ups among the host's own controls, as a client sees them: which
// of its callbacks the host asks, what it hands them, and what the user can do.
#include <algorithm>
#include <climits>
#include <map>

#include "hostsim/testing/expect_image.h"
#include "hostsim/pixels/font.h"
#include "tests/hostsim/own_fixture.h"

namespace {

using namespace vesk::testing;
using namespace hostsim::expect;

// ---- A client's list: every item and title asked for is noted ---------------------------

struct ListClient {
    int count = 6;
    int columnWidth = 50;  // every column's, until column `columns`
    int columns = 2;
    std::vector<std::pair<int, int>> asked;  // (item, column) of every name asked for
    int events = 0;
    std::string name;
};
// A client may set its list's user data to null: its callbacks then keep their notes here.
ListClient nullClient;
ListClient *of(void *data) { return data ? static_cast<ListClient *>(data) : &nullClient; }
int listCount(void *data) { return of(data)->count; }
const char *listName(void *data, int item) {
    ListClient *c = of(data);
    c->asked.push_back({item, 0});
    c->name = "Item " + std::to_string(item);
    return c->name.c_str();
}
const char *listCell(void *data, int item, int column) {
    ListClient *c = of(data);
    c->asked.push_back({item, column});
    c->name = item < 0 ? "Title " + std::to_string(column) : "Cell " + std::to_string(item) + "." + std::to_string(column);
    return c->name.c_str();
}
int listColumnWidth(void *data, int column) {
    ListClient *c = of(data);
    return column < c->columns ? c->columnWidth : 0;
}
void listEvent(LWControl *, void *data) { ++of(data)->events; }

LWPanControlDesc listDescription(const char *kind, int width, int visible, int top) {
    LWPanControlDesc d{};
    if (std::string(kind) == k::kListBox) {
        d.listbox = {LWT_POPUP, width, visible, top, listCount, listName};
    } else if (std::string(kind) == k::kMultiListBox) {
        d.multiList = {LWT_MLIST, width, visible, top, listCount, listCell, listColumnWidth};
    } else {
        d.popup = {LWT_POPUP, width, listCount, listName};
    }
    return d;
}

enum class UserData { Client, Null, NeverSet };

class OwnLists : public OwnPanel {
protected:
    LWControl *addList(const char *kind, ListClient &client, UserData set = UserData::Client, int width = 150,
                       int visible = 3, int top = 0) {
        LWPanControlDesc d = listDescription(kind, width, visible, top);
        LWControl *c = pf->addControl(panel, kind, &d, "List");
        LWValue v{};
        v.ptr = {LWT_POINTER, reinterpret_cast<void *>(&listEvent)};
        c->set(c, CTL_USEREVENT, &v);
        if (set != UserData::NeverSet) {
            v.ptr = {LWT_POINTER, set == UserData::Client ? &client : nullptr};
            c->set(c, CTL_USERDATA, &v);
        }
        return c;
    }
    // The items (not the titles) asked for, in order.
    static std::vector<int> itemsAsked(const ListClient &c) {
        std::vector<int> out;
        for (auto [item, column] : c.asked)
            if (item >= 0 && column == 0) out.push_back(item);
        return out;
    }
};

// A list box or multi-list finishes setting up only on the set of its user data (even
// to null): without it the host asks nothing, shows no rows, ignores the user and
// records the misuse. The description's top is not read: the list starts at its first item.
TEST_F(OwnLists, ListsShowTheirRowsOnlyOnceTheirUserDataIsSet) {
    struct Case {
        const char *kind;
        UserData set;
        int top;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {k::kListBox, UserData::Client, 0, {0, 1, 2}},
        {k::kListBox, UserData::Client, 4, {0, 1, 2}},
        {k::kListBox, UserData::Null, 0, {0, 1, 2}},
        {k::kMultiListBox, UserData::Client, 0, {0, 1, 2}},
        {k::kMultiListBox, UserData::Client, 3, {0, 1, 2}},
        {k::kMultiListBox, UserData::Null, 0, {0, 1, 2}},
        {k::kListBox, UserData::NeverSet, 0, {}},
        {k::kMultiListBox, UserData::NeverSet, 0, {}},
    };
    for (const Case &c : cases) {
        const bool setUp = c.set != UserData::NeverSet;
        SCOPED_TRACE(std::string(c.kind) + (c.set == UserData::Client ? " set" : setUp ? " set to null" : " never set") +
                     ", top " + std::to_string(c.top));
        panel = pf->create("Lists", pf);
        ListClient local;
        nullClient = {};
        ListClient &client = c.set == UserData::Null ? nullClient : local;
        LWControl *list = addList(c.kind, local, c.set, 150, 3, c.top);
        pf->open(panel, PANF_NOBUTT);
        EXPECT_EQ(itemsAsked(client), c.shown);

        // The first row, under the multi-list's header.
        int firstRow = 2 + (std::string(c.kind) == k::kMultiListBox ? 16 : 0) + 5;
        user.click(panel, hx(list, 20), hy(list, firstRow));
        EXPECT_EQ(client.events, setUp ? 1 : 0);
        EXPECT_EQ(controlInt(list, CTL_VALUE), setUp ? 0 : -1);

        std::vector<std::string> misuses = host.takeMisuses();
        if (setUp) {
            EXPECT_TRUE(misuses.empty());
        } else {
            ASSERT_EQ(misuses.size(), 1u);
            std::string expected = host.nameOf(sim(list)) + " (" + c.kind + ") never had its user data set";
            EXPECT_NE(misuses[0].find(expected), std::string::npos) << misuses[0];
        }
        pf->close(panel);
        pf->destroy(panel);
    }
}

// The multi-list asks item -1 of every column for its title, and shows at most eight
// columns whatever the column widths answer (the reading both of the host's sources allow).
TEST_F(OwnLists, AMultiListAsksEachColumnsTitleWithItemMinusOne) {
    struct Case {
        int columns;
        std::vector<int> titled;
    };
    const Case cases[] = {
        {1, {0}},
        {3, {0, 1, 2}},
        {20, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.columns);
        ListClient client;
        client.columns = c.columns;
        client.columnWidth = 20;
        LWControl *list = addList(k::kMultiListBox, client, UserData::Client, 400);
        list->draw(list, DR_RENDER);
        std::vector<int> titled;
        std::map<int, int> cellsOfFirstRow;
        for (auto [item, column] : client.asked) {
            if (item == -1) titled.push_back(column);
            if (item == 0) ++cellsOfFirstRow[column];
        }
        EXPECT_EQ(titled, c.titled);
        EXPECT_EQ(cellsOfFirstRow.size(), c.titled.size());
    }
}

// ---- A client's tree --------------------------------------------------------------------
//
//   root -+- A (1) -+- A1 (3)
//         |         +- A2 (4)
//         +- B (2)

struct TreeClient {
    std::map<int, std::vector<int>> children{{0, {1, 2}}, {1, {3, 4}}, {2, {}}, {3, {}}, {4, {}}};
    std::map<int, int> flags{{1, kTreeNodeExpanded}};
    std::vector<int> reported;                 // nodes asked for their flags (with 0), in order
    std::vector<std::pair<int, int>> stored;   // (node, flags) handed to the client
    struct Move {
        int node, parent, index;
        bool operator==(const Move &) const = default;
    };
    std::vector<Move> moves;
};
int number(void *node) { return static_cast<int>(reinterpret_cast<intptr_t>(node)); }
void *nodeOf(int n) { return reinterpret_cast<void *>(static_cast<intptr_t>(n)); }
int clientTreeCount(void *data, void *node) {
    return static_cast<int>(static_cast<TreeClient *>(data)->children[number(node)].size());
}
void *clientTreeChild(void *data, void *node, int index) {
    return nodeOf(static_cast<TreeClient *>(data)->children[number(node)][index]);
}
const char *clientTreeInfo(void *data, void *node, int *flags) {
    static const char *names[] = {"root", "A", "B", "A1", "A2", "A1a"};
    auto *t = static_cast<TreeClient *>(data);
    if (*flags) {
        t->stored.push_back({number(node), *flags});
        t->flags[number(node)] = *flags;
    } else {
        t->reported.push_back(number(node));
        *flags = t->flags[number(node)];
    }
    return names[number(node)];
}
void clientTreeMove(void *data, void *node, void *parent, int index) {
    static_cast<TreeClient *>(data)->moves.push_back({number(node), number(parent), index});
}

class OwnTree : public OwnPanel {
protected:
    LWControl *addTree(TreeMoveFunc move = clientTreeMove) {
        LWPanControlDesc d{};
        d.tree = {LWT_TREE, 150, 4 + 5 * 16, clientTreeCount, clientTreeChild, clientTreeInfo, move};
        LWControl *c = pf->addControl(panel, k::kTree, &d, "Tree");
        LWValue v{};
        v.ptr = {LWT_POINTER, &tree};
        c->set(c, CTL_USERDATA, &v);
        return c;
    }
    // The nodes the host shows, top to bottom: those it asks for their flags at a draw.
    std::vector<int> shown(LWControl *c) {
        tree.reported.clear();
        c->draw(c, DR_REFRESH);
        return tree.reported;
    }
    int rowY(LWControl *c, int row, bool lowerHalf = false) { return hy(c, 2 + row * 16 + (lowerHalf ? 12 : 4)); }
    void pressExpander(LWControl *c, int row, int depth) {
        user.click(panel, hx(c, 2 + depth * 12 + 2 + 4), rowY(c, row));
    }
    void dragRow(LWControl *c, int from, int to, bool lowerHalf) {
        user.press(panel, hx(c, 60), rowY(c, from));
        user.move(panel, hx(c, 60), (rowY(c, from) + rowY(c, to, lowerHalf)) / 2);
        user.move(panel, hx(c, 60), rowY(c, to, lowerHalf));
        user.release(panel, hx(c, 60), rowY(c, to, lowerHalf));
    }
    TreeClient tree;
};

// The host asks each node's flags with 0 and walks into expanded nodes only; a press on
// an expander hands the node its flags with the expanded bit flipped. A collapse that
// leaves no flag cannot be handed (0 asks), so the host keeps that one itself.
TEST_F(OwnTree, TheInfoCallbackReportsAndStoresFlagsAndOnlyExpandedNodesShowChildren) {
    struct Case {
        const char *name;
        std::map<int, int> flags;
        int row, depth;  // the expander pressed; row -1 for none
        std::vector<std::pair<int, int>> stored;
        std::vector<int> shown;
    };
    const int E = kTreeNodeExpanded, W = kTreeNodeWritable;
    const Case cases[] = {
        {"as reported: A expanded", {{1, E}}, -1, 0, {}, {1, 3, 4, 2}},
        {"as reported: nothing expanded", {{1, W}}, -1, 0, {}, {1, 2}},
        {"expanding A hands it its flags and the expanded bit", {{1, W}}, 0, 0, {{1, W | E}}, {1, 3, 4, 2}},
        {"collapsing A hands it what is left", {{1, W | E}}, 0, 0, {{1, W}}, {1, 2}},
        {"collapsing A to no flags is kept by the host", {{1, E}}, 0, 0, {}, {1, 2}},
        {"B has no children and no expander", {{1, E}}, 3, 0, {}, {1, 3, 4, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tree = TreeClient{};
        tree.flags = c.flags;
        LWControl *t = addTree();
        shown(t);
        host.log().clear();
        if (c.row >= 0) pressExpander(t, c.row, c.depth);
        EXPECT_EQ(tree.stored, c.stored);
        std::vector<hostsim::Call> handed;
        for (const auto &[node, flags] : c.stored)
            handed.push_back({"ctlFlags", {AnyArg(), AnyArg(), I(flags)}, {}});
        EXPECT_CALL_LIST(host.log().only({"ctlFlags"}), handed);
        EXPECT_EQ(shown(t), c.shown);
    }
}

TEST_F(OwnTree, ACollapseKeptByTheHostIsUndoneByTheNextExpand) {
    LWControl *t = addTree();
    pressExpander(t, 0, 0);
    ASSERT_EQ(shown(t), (std::vector<int>{1, 2}));
    pressExpander(t, 0, 0);
    EXPECT_EQ(tree.stored, (std::vector<std::pair<int, int>>{{1, kTreeNodeExpanded}}));
    EXPECT_EQ(shown(t), (std::vector<int>{1, 3, 4, 2}));
    // The host forgets a collapse it kept once the client reports the node collapsed:
    // the client expanding it again is followed.
    pressExpander(t, 0, 0);
    tree.flags[1] = 0;
    EXPECT_EQ(shown(t), (std::vector<int>{1, 2}));
    tree.flags[1] = kTreeNodeExpanded;
    EXPECT_EQ(shown(t), (std::vector<int>{1, 3, 4, 2}));
}

// A node pressed and dragged moves: onto a row's upper half before it, onto its lower
// half as its last child, below the last row to the end of the root. The index is the
// node's place among the new parent's children once it has moved.
TEST_F(OwnTree, DraggingANodeCallsTheMoveCallbackWithItsNewParentAndPlace) {
    using Move = TreeClient::Move;
    struct Case {
        const char *name;
        int from, to;  // rows: A 0, A1 1, A2 2, B 3; 4 is below the last
        bool lowerHalf;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"B before A", 3, 0, false, {{2, 0, 0}}},
        {"A1 into B", 1, 3, true, {{3, 2, 0}}},
        {"A1 into A2", 1, 2, true, {{3, 4, 0}}},
        {"A2 before A1, under the same parent", 2, 1, false, {{4, 1, 0}}},
        {"A1 before B", 1, 3, false, {{3, 0, 1}}},
        {"A1 below the last row", 1, 4, false, {{3, 0, 2}}},
        {"A below the last row: after B", 0, 4, false, {{1, 0, 1}}},
        {"A1 before A2 is where it is", 1, 2, false, {}},
        {"A into its own child", 0, 1, true, {}},
        {"A onto itself", 0, 0, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tree = TreeClient{};
        LWControl *t = addTree();
        host.log().clear();
        dragRow(t, c.from, c.to, c.lowerHalf);
        EXPECT_EQ(tree.moves, c.moves);
        std::vector<hostsim::Call> logged;
        for (const Move &m : c.moves) logged.push_back({"ctlMove", {AnyArg(), AnyArg(), AnyArg(), I(m.index)}, {}});
        EXPECT_CALL_LIST(host.log().only({"ctlMove"}), logged);
    }
}

TEST_F(OwnTree, WithoutAMoveCallbackNodesCannotBeDragged) {
    LWControl *t = addTree(nullptr);
    dragRow(t, 3, 0, false);
    dragRow(t, 1, 3, true);
    EXPECT_TRUE(host.log().only({"ctlMove"}).empty());
    EXPECT_EQ(shown(t), (std::vector<int>{1, 3, 4, 2}));
    LWValue v{};
    v.type = LWT_POINTER;
    t->get(t, CTL_VALUE, &v);
    EXPECT_EQ(v.ptr.ptr, nodeOf(3));  // the press still selects
}

// A root with INT_MAX children: the tree walks no further than a page past what it shows.
int hugeCount(void *, void *node) { return node ? 0 : INT_MAX; }
void *hugeChild(void *, void *, int index) { return nodeOf(index + 1); }
const char *hugeInfo(void *data, void *node, int *) {
    static_cast<std::vector<int> *>(data)->push_back(number(node));
    return "node";
}

TEST_F(OwnTree, AHugeTreeAsksOnlyForTheNodesNearThoseItShows) {
    std::vector<int> asked;
    LWPanControlDesc d{};
    d.tree = {LWT_TREE, 150, 4 + 5 * 16, hugeCount, hugeChild, hugeInfo, nullptr};
    LWControl *t = pf->addControl(panel, k::kTree, &d, "Tree");
    LWValue v{};
    v.ptr = {LWT_POINTER, &asked};
    t->set(t, CTL_USERDATA, &v);
    struct Case {
        int pagesDown;
        int firstShown;
    };
    for (const Case &c : {Case{0, 1}, Case{3, 16}}) {
        SCOPED_TRACE(c.pagesDown);
        int bottom = controlInt(t, CTL_HOTH) - 4, scrollX = controlInt(t, CTL_HOTW) - 7;
        for (int i = 0; i < c.pagesDown; ++i) user.click(panel, hx(t, scrollX), hy(t, bottom - 20));
        asked.clear();
        t->draw(t, DR_REFRESH);
        ASSERT_FALSE(asked.empty());
        EXPECT_LE(*std::max_element(asked.begin(), asked.end()), c.firstShown - 1 + 2 * 5);
        user.click(panel, hx(t, 60), rowY(t, 0));
        v.type = LWT_POINTER;
        t->get(t, CTL_VALUE, &v);
        EXPECT_EQ(v.ptr.ptr, nodeOf(c.firstShown));
    }
}

// ---- Pop-ups ----------------------------------------------------------------------------

TEST_F(OwnLists, APopDownOpensWithItsFirstItemUnderThePointer) {
    struct Case {
        const char *kind;
        int underPointer;
    };
    const Case cases[] = {{k::kPopDown, 0}, {k::kPopup, -1}, {k::kCustomPopup, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        LWControl *popup = add(c.kind);
        std::vector<int> placed;
        host.onMenu([&](const hostsim::Menu &m, LWPanelID) { placed.push_back(m.underPointer); });
        user.click(panel, hx(popup, 5), hy(popup, 5));
        EXPECT_EQ(placed, std::vector<int>{c.underPointer});
        host.onMenu(nullptr);
    }
}

// ---- What a client's answers cannot make the host do ------------------------------------

// Counts, widths and row numbers near INT_MAX: the host asks only for the rows it shows,
// and its arithmetic stays in range (the sanitizers check that).
TEST_F(OwnLists, HugeCountsAndSizesAskOnlyForTheRowsShown) {
    struct Case {
        const char *kind;
        int width, visible;
        int shown;  // rows (or menu items) shown: every name asked for is one of them
    };
    const Case cases[] = {
        {k::kListBox, 150, 3, 3},
        {k::kListBox, INT_MAX, INT_MAX, 126},  // as many as 2048 pixels hold
        {k::kMultiListBox, 150, 3, 3},
        {k::kMultiListBox, INT_MAX, INT_MAX, 126},
        {k::kCustomPopup, INT_MAX, 0, 64},  // a menu holds no more than a display's height
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.width));
        panel = pf->create("Huge", pf);  // a panel each: they are large
        ListClient client;
        client.count = INT_MAX;
        client.columnWidth = INT_MAX;
        client.columns = INT_MAX;
        LWControl *list = addList(c.kind, client, UserData::Client, c.width, c.visible);
        EXPECT_LE(controlInt(list, CTL_HOTW), 2048);
        EXPECT_LE(controlInt(list, CTL_HOTH), 2048);
        auto onlyShownAsked = [&](int first) {
            std::vector<int> items = itemsAsked(client);
            EXPECT_FALSE(items.empty());
            for (int item : items) {
                EXPECT_GE(item, first);
                EXPECT_LT(item, first + c.shown);
            }
            client.asked.clear();
        };
        list->draw(list, DR_RENDER);
        onlyShownAsked(0);
        user.chooseMenuItem(-1);
        user.click(panel, hx(list, 10), hy(list, controlInt(list, CTL_HOTH) / 2));
        onlyShownAsked(0);
        if (c.kind != std::string(k::kCustomPopup)) {
            // Three pages down the track of the scroll column.
            int bottom = controlInt(list, CTL_HOTH) - 4, scrollX = controlInt(list, CTL_HOTW) - 7;
            for (int i = 0; i < 3; ++i) user.click(panel, hx(list, scrollX), hy(list, bottom - 20));
            client.asked.clear();
            list->draw(list, DR_REFRESH);
            onlyShownAsked(3 * c.shown);
        }
        pf->destroy(panel);
    }
}

// ---- The look ---------------------------------------------------------------------------

TEST_F(OwnLists, HeaderRowExpandersAndAListNeverSetUp) {
    if (!hostsim::fontIsReal()) GTEST_SKIP() << "no real font: the text would be placeholder cells";
    ListClient multi, never;
    TreeClient nodes;
    nodes.flags = {{1, kTreeNodeExpanded}, {3, 0}};
    nodes.children[3] = {5};  // A1 collapsed over a child of its own
    nodes.children[5] = {};
    addList(k::kMultiListBox, multi, UserData::Client, 170, 3);
    addList(k::kListBox, never, UserData::NeverSet, 150, 3);
    LWPanControlDesc d{};
    d.tree = {LWT_TREE, 150, 4 + 5 * 16, clientTreeCount, clientTreeChild, clientTreeInfo, clientTreeMove};
    LWControl *t = pf->addControl(panel, k::kTree, &d, "Tree");
    LWValue v{};
    v.ptr = {LWT_POINTER, &nodes};
    t->set(t, CTL_USERDATA, &v);
    host.redrawPanel(host.panel(panel));
    EXPECT_IMAGE(host.panel(panel)->canvas, VESK_TEST_DATA "/images/own_lists.png");
}

// The scroll column stops at the last page: a list scrolled to its end and then given more
// items keeps its top row, whichever way it was scrolled there.
TEST_F(OwnLists, AListScrolledToItsEndKeepsItsTopRowWhenItemsAreAdded) {
    struct Case {
        const char *how;
        int presses;
        int fromBottom;  // the press's height above the hot area's bottom
    } cases[] = {
        {"by rows", 5, 4},   // the lower square, more times than there are rows to show
        {"by pages", 3, 20},  // the column under its middle
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.how);
        ListClient client;
        LWControl *list = addList(k::kListBox, client, UserData::Client, 150, 4);
        const int scrollX = controlInt(list, CTL_HOTW) - 7, bottom = controlInt(list, CTL_HOTH);
        for (int i = 0; i < t.presses; ++i) user.click(panel, hx(list, scrollX), hy(list, bottom - t.fromBottom));
        client.count = 8;
        user.click(panel, hx(list, 20), hy(list, 7));  // the first row shown
        EXPECT_EQ(controlInt(list, CTL_VALUE), 2);          // six items, four shown: the end's top is 2
    }
}

}  // namespace
