// A client of the tree list: a small tree of named nodes, callbacks that answer from it
// and record what they were asked, and a fixture that puts one list on a panel through
// the PanelControls table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "controls/tree_list.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"
#include "base/heap.h"
#include "module/tables.h"
#include "tests/controls/qualifiers.h"

namespace vesk::testing {

// "r" and 7 make "r7". Built by appending: GCC 12 for i686 takes the insert that a
// literal + string makes for an overlapping copy and warns.
inline std::string numbered(const char *prefix, int n) {
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

// The host lays the first control's box out at (10, 10): the hot area starts at (11, 11).
inline constexpr int kHotX = 11, kHotY = 11;
inline constexpr int kRowHeight = 16;          // the simulated host's text height 14 + 2
inline constexpr int kRowsY = kHotY + 18;      // panel y of the first row slot
inline constexpr int kHeaderColour = 0x01707070;

struct Node {
    std::string name;
    std::vector<Node *> children;
    bool selected = false, collapsed = false, checked = false;
    bool claimsChildren = false;  // answers "has children" without having any
};

inline Node *nodeOf(void *item) { return static_cast<Node *>(item); }
inline void *const kBelowRows = reinterpret_cast<void *>(intptr_t{-1});

struct CellCall {
    void *item;
    int column, phase, x, y, width, height;
    bool operator==(const CellCall &) const = default;
};
struct SelectCall {
    void *item;
    int column, action;
    bool operator==(const SelectCall &) const = default;
};
struct ClickCall {
    void *item;
    int column, qualifiers, x, y;
    bool operator==(const ClickCall &) const = default;
};
struct DropCall {
    void *dragged, *target;
    int position, commit;
    bool operator==(const DropCall &) const = default;
};

inline std::ostream &operator<<(std::ostream &o, const SelectCall &c) {
    return o << "select(" << (c.item ? (c.item == kBelowRows ? "-1" : nodeOf(c.item)->name) : "0") << ", " << c.column << ", " << c.action << ")";
}
inline std::ostream &operator<<(std::ostream &o, const ClickCall &c) {
    return o << "click(" << (c.item ? (c.item == kBelowRows ? "-1" : nodeOf(c.item)->name) : "0") << ", " << c.column << ", "
             << c.qualifiers << ", " << c.x << ", " << c.y << ")";
}
inline std::ostream &operator<<(std::ostream &o, const DropCall &c) {
    return o << "drop(" << (c.dragged ? nodeOf(c.dragged)->name : "0") << ", " << (c.target ? nodeOf(c.target)->name : "0")
             << ", " << c.position << ", " << c.commit << ")";
}
inline std::ostream &operator<<(std::ostream &o, const CellCall &c) {
    return o << "cell(" << (c.item ? nodeOf(c.item)->name : "0") << ", col " << c.column << ", phase " << c.phase << ", "
             << c.x << ", " << c.y << ", " << c.width << ", " << c.height << ")";
}

// Answers from the tree unless an answer function is set; every call is recorded.
struct Client {
    Node root;
    std::deque<Node> nodes;
    int nextChildCalls = 0, childAtCalls = 0;
    std::vector<std::pair<void *, int>> stateCalls;
    std::vector<CellCall> cellCalls;
    std::vector<SelectCall> selects;
    std::vector<ClickCall> clicks;
    std::vector<DropCall> drops;
    std::vector<std::pair<int, int>> widthCalls;

    std::function<int(const ClickCall &)> clickAnswer;      // default 0: not handled
    std::function<int(const SelectCall &)> selectAnswer;    // default 0
    std::function<void *(const DropCall &)> dropAnswer;     // default: accept the target
    std::function<int(int column, int width)> widthAnswer;  // default: as proposed
    std::function<intptr_t(const CellCall &)> cellAnswer;   // default: below
    std::function<void()> onCallback;                       // run inside every callback

    Node *add(Node *parent, const std::string &name) {
        Node *n = &nodes.emplace_back();
        n->name = name;
        (parent ? parent : &root)->children.push_back(n);
        return n;
    }
    Node *find(const std::string &name) {
        for (Node &n : nodes)
            if (n.name == name) return &n;
        return nullptr;
    }
    Node *parentOf(void *item) { return item ? nodeOf(item) : &root; }
    void poke() {
        if (onCallback) onCallback();
    }

    static Client &of(void *userData) { return *static_cast<Client *>(userData); }

    static int state(VeskTreeList *, void *ud, void *item, int query) {
        Client &c = of(ud);
        c.stateCalls.push_back({item, query});
        c.poke();
        Node *n = nodeOf(item);
        switch (query) {
        case VESK_LIST_SELECTED: return n->selected;
        case VESK_LIST_HAS_CHILDREN: return n->claimsChildren || !n->children.empty();
        case VESK_LIST_COLLAPSED: return n->collapsed;
        }
        return 0;
    }
    static void *nextChild(VeskTreeList *, void *ud, void *parent, void *previous) {
        Client &c = of(ud);
        ++c.nextChildCalls;
        c.poke();
        auto &kids = c.parentOf(parent)->children;
        if (!previous) return kids.empty() ? nullptr : kids.front();
        for (size_t i = 0; i + 1 < kids.size(); ++i)
            if (kids[i] == previous) return kids[i + 1];
        return nullptr;
    }
    static void *childAt(VeskTreeList *, void *ud, void *parent, int index) {
        Client &c = of(ud);
        ++c.childAtCalls;
        c.poke();
        auto &kids = c.parentOf(parent)->children;
        return index >= 0 && index < static_cast<int>(kids.size()) ? kids[index] : nullptr;
    }
    // Default cells: the node's name as text, a check mark in column 1 for checked nodes,
    // the header's text "H<column>".
    static intptr_t cell(VeskTreeList *, void *ud, void *item, int column, void *, int phase, int x,
                         int y, int w, int h) {
        Client &c = of(ud);
        CellCall call{item, column, phase, x, y, w, h};
        c.cellCalls.push_back(call);
        c.poke();
        if (c.cellAnswer) return c.cellAnswer(call);
        if (phase != VESK_LIST_CELL_TEXT) return 0;
        static std::string header[8];
        if (!item) return reinterpret_cast<intptr_t>((header[column & 7] = numbered("H", column)).c_str());
        Node *n = nodeOf(item);
        if (column == 1) return n->checked ? VESK_LIST_CELL_CHECK : 0;
        return reinterpret_cast<intptr_t>(n->name.c_str());
    }
    static int click(VeskTreeList *, void *ud, void *item, int column, int q, int x, int y, int) {
        Client &c = of(ud);
        ClickCall call{item, column, q, x, y};
        c.clicks.push_back(call);
        c.poke();
        return c.clickAnswer ? c.clickAnswer(call) : 0;
    }
    static int select(VeskTreeList *, void *ud, void *item, int column, int action) {
        Client &c = of(ud);
        SelectCall call{item, column, action};
        c.selects.push_back(call);
        c.poke();
        return c.selectAnswer ? c.selectAnswer(call) : 0;
    }
    static void *drop(VeskTreeList *, void *ud, void *dragged, void *target, int *position, int commit) {
        Client &c = of(ud);
        DropCall call{dragged, target, *position, commit};
        c.drops.push_back(call);
        c.poke();
        return c.dropAnswer ? c.dropAnswer(call) : target;
    }
    static int width(VeskTreeList *, void *ud, int column, int proposed) {
        Client &c = of(ud);
        c.widthCalls.push_back({column, proposed});
        c.poke();
        return c.widthAnswer ? c.widthAnswer(column, proposed) : proposed;
    }
};

class TreeListTest : public ::testing::Test {
protected:
    const VeskPanelControls &pc = vesk::kPanelControls;
    hostsim::SimHost host;
    LWPanelID panel = host.panelFuncs()->create("list", host.panelFuncs());
    Client client;
    VeskTreeList *list = nullptr;

    struct Options {
        std::vector<int> widths{100, 50, 0};
        int treeColumn = 0;
        bool horizontalBar = true, verticalBar = true;
        int width = 200, height = 120;
    };

    // A list on the panel with every callback of the client set (none with bare).
    VeskTreeList *make(const Options &o, bool bare = false) {
        list = pc.listCreate(host.global(), panel, o.width, o.height, o.widths.data(), o.treeColumn,
                             o.horizontalBar, o.verticalBar);
        if (list && !bare) {
            pc.listSetUserData(list, &client);
            pc.listSetStateFunc(list, &Client::state);
            pc.listSetNextChildFunc(list, &Client::nextChild);
            pc.listSetCellDrawFunc(list, &Client::cell);
            pc.listSetClickFunc(list, &Client::click);
            pc.listSetSelectFunc(list, &Client::select);
            pc.listSetDropFunc(list, &Client::drop);
        }
        return list;
    }
    VeskTreeList *make() { return make(Options{}); }

    // Each case of a table on a panel of its own, so that the list's hot area is at
    // (kHotX, kHotY) again.
    void freshPanel() {
        pc.listDestroy(list);
        list = nullptr;
        panel = host.panelFuncs()->create("list", host.panelFuncs());
    }

    // A flat list of n rows named r0, r1, ...
    void flat(int n) {
        for (int i = 0; i < n; ++i) client.add(nullptr, numbered("r", i));
    }
    LWControl *listControl() { return static_cast<LWControl *>(pc.listControl(list)); }
    hostsim::Control *hostControl() { return hostsim::SimHost::control(listControl()); }

    // Scrolls the columns to an even x as a user does, by dragging the horizontal bar's
    // thumb (with a vertical bar beside it): column 0 is widened until the bar's range is
    // twice its length, so that a drag by x / 2 pixels moves the position by x, and then
    // gets its width back, which leaves the position.
    void scrollColumnsTo(int x) {
        const int length = hostControl()->hotW - 16, width0 = pc.listGetColumnWidth(list, 0);
        int sum = 0;
        for (int i = 0; pc.listGetColumnWidth(list, i) > 0; ++i) sum += pc.listGetColumnWidth(list, i);
        pc.listSetColumnWidth(list, 0, width0 + 2 * length - sum);
        const int y = kHotY + hostControl()->hotH - 16 + 8;  // across the bar's middle
        void *bar = pc.listEvent(list, nullptr, kDown, kHotX + 5, y);
        pc.listEvent(list, bar, kDown, kHotX + 5 + x / 2, y);
        pc.listEvent(list, bar, kUp, kHotX + 5 + x / 2, y);
        pc.listSetColumnWidth(list, 0, width0);
    }

    // The rows as a client reads them: from the first row's record.
    const TreeRow *row(int index) {
        const TreeRow *first = static_cast<const TreeRow *>(pc.listFirstRow(list));
        return first && index >= 0 && index < pc.listRowCount(list) ? first + index : nullptr;
    }
    void *rowItem(int index) {
        const TreeRow *r = row(index);
        return r ? r->item : nullptr;
    }
    // The item the last draw showed in the first row slot (the vertical bar's position),
    // from the texts it asked the cell callback for; null for an empty slot.
    void *shownFirst() const {
        for (const CellCall &c : client.cellCalls)
            if (c.phase == VESK_LIST_CELL_TEXT && c.item && c.y == kRowsY - kHotY) return c.item;
        return nullptr;
    }
    // Where the latest draw started the filler right of the columns: the hot area's x plus
    // the horizontal bar's maximum less its position. -1 without a filler.
    int fillerX() {
        int x = -1;
        for (const hostsim::Call &c : host.log().only({"drawBox"}))
            if (c.args[0].text == host.nameOf(panel) && c.args[1].value == kHeaderColour && c.args[3].value == kHotY)
                x = static_cast<int>(c.args[2].value);
        return x;
    }
    void forget() {
        client.stateCalls.clear();
        client.cellCalls.clear();
        client.selects.clear();
        client.clicks.clear();
        client.drops.clear();
        client.widthCalls.clear();
        host.log().clear();
    }

    // Panel coordinates of a point in row slot `slot` (0 = the first slot under the
    // header), cellY pixels into it, x pixels into the list.
    static int rowY(int slot, int cellY = 8) { return kRowsY + slot * kRowHeight + cellY; }
    void *move(int x, int y, int qualifiers = 0) {
        return pc.listEvent(list, list, kDown | qualifiers, kHotX + x, y);
    }
    void *press(int x, int y, int qualifiers = 0) {
        return pc.listEvent(list, nullptr, kDown | qualifiers, kHotX + x, y);
    }
    void *releaseAt(int x, int y) { return pc.listEvent(list, list, kUp, kHotX + x, y); }

    void TearDown() override {
        vesk::failAllocationsFrom(0);
        pc.listDestroy(list);
    }
};

}  // namespace vesk::testing
