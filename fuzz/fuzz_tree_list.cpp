// A tree list driven by arbitrary sequences of events and entry calls, over a small tree
// that the client's callbacks reshape and rebuild from inside every callback: nothing may
// read freed or stale rows, overflow or divide by zero.
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "hostsim/testing/null_host.h"
#include "module/tables.h"

namespace nh = hostsim::null_host;

namespace {

const VeskPanelControls &pc = vesk::kPanelControls;

constexpr int kMaxItems = 48;

// The client's tree: item i (1..count) has a parent below it, 0 for the root.
struct Model {
    // Set once per run and only lowered afterwards, so every item up to it has a parent that was
    // filled in. Items above it are gone, though the list may still hold them.
    int count = 0;
    // parent[i] is always less than i, which rules out cycles and lets searches for children start
    // at i + 1.
    int parent[kMaxItems + 1] = {};
    bool collapsed[kMaxItems + 1] = {};
    // Slot 0 here and in collapsed takes the reads and writes for items that no longer exist,
    // since index() answers 0 for them.
    bool selected[kMaxItems + 1] = {};
    FuzzInput *in = nullptr;
    int depth = 0;  // callbacks calling back into the list, nested
};

Model model;

// An item is its number cast to a pointer and is never dereferenced; item 0 is null, the root.
void *item(int i) { return reinterpret_cast<void *>(static_cast<std::intptr_t>(i)); }
int index(void *it) {
    std::intptr_t i = reinterpret_cast<std::intptr_t>(it);
    return (i >= 1 && i <= model.count) ? static_cast<int>(i) : 0;
}

// Now and then a callback reshapes the tree and rebuilds or redraws the list itself.
void meddle(VeskTreeList *list) {
    // The depth limit bounds the recursion, as the list calls below can run these callbacks again.
    if (model.depth > 2 || model.in->empty()) return;
    int v = model.in->next();
    if ((v & 7) != 0) return;
    ++model.depth;
    // Can only shrink the tree. With 10 items, 0x518 has its low three bits clear and bit 3 set,
    // so count becomes 5 % 11 = 5, and bits 4 and 5 then choose a redraw. Without a refresh, the
    // list goes on asking about items that are gone.
    if (v & 8) model.count = static_cast<unsigned>(v >> 8) % (model.count + 1);
    switch ((v >> 4) & 3) {
    case 0: pc.listRefresh(list); break;
    case 1: pc.listRedraw(list); break;
    case 2: pc.listScrollToRow(list, v >> 6); break;
    case 3: pc.listSetColumnWidth(list, (v >> 6) & 3, v >> 8); break;
    }
    --model.depth;
}

// Here and in the other callbacks, meddle() comes before index(), so that an item removed by it is
// already seen as gone. Query 0 asks for selected, 2 for collapsed; any other asks whether the
// item has children.
int state(VeskTreeList *list, void *, void *it, int query) {
    meddle(list);
    int i = index(it);
    if (query == 0) return model.selected[i];
    if (query == 2) return model.collapsed[i];
    for (int c = i + 1; c <= model.count; ++c)
        if (model.parent[c] == i) return 1;
    return 0;
}

void *nextChild(VeskTreeList *list, void *, void *parent, void *previous) {
    meddle(list);
    int p = reinterpret_cast<std::intptr_t>(parent) == 0 ? 0 : index(parent);
    // A non-null parent that no longer exists has no children; without this test its index of 0
    // would pass for the root.
    if (reinterpret_cast<std::intptr_t>(parent) != 0 && p == 0) return nullptr;
    // A null previous has index 0, so the search starts at item 1.
    for (int c = index(previous) + 1; c <= model.count; ++c)
        if (model.parent[c] == p) return item(c);
    return nullptr;
}

void *childAt(VeskTreeList *list, void *, void *parent, int n) {
    meddle(list);
    int p = index(parent);
    for (int c = 1; c <= model.count; ++c)
        if (model.parent[c] == p && n-- == 0) return item(c);
    return nullptr;
}

int select(VeskTreeList *list, void *, void *it, int, int action) {
    meddle(list);
    int i = index(it);
    // Actions 0 and 1 select, 2 deselects, 3 collapses and 4 expands.
    if (action == 0 || action == 1) model.selected[i] = true;
    if (action == 2) model.selected[i] = false;
    if (action == 3 || action == 4) model.collapsed[i] = action == 3;
    return model.in->next() & 3;
}

void *drop(VeskTreeList *list, void *, void *, void *target, int *position, int commit) {
    meddle(list);
    int v = model.in->next();
    if (v & 1) *position = (v >> 1) & 3;
    // Rebuilds the rows while the list is still in the middle of finishing the drop.
    if (commit && (v & 8)) pc.listRefresh(list);
    return (v & 16) ? target : nullptr;
}

intptr_t cellDraw(VeskTreeList *list, void *, void *, int, void *, int phase, int, int, int, int) {
    meddle(list);
    int v = model.in->next();
    // In phase 2 the result is a string's address, -1 or 0. The literal outlives the call, so the
    // list may read it after the return.
    if (phase == 2) return (v & 1) ? reinterpret_cast<intptr_t>("text") : (v & 2) ? -1 : 0;
    return phase == 0 ? (v & 4) : v % 40;
}

int click(VeskTreeList *list, void *, void *, int, int, int, int, int) {
    meddle(list);
    return model.in->next() & 3;
}

int columnWidth(VeskTreeList *list, void *, int, int width) {
    meddle(list);
    // Half the answers accept the proposed width; the others are any int, negative or huge.
    return (model.in->next() & 1) ? width : model.in->next();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    // Clears what the previous run left, including its pointer to a FuzzInput that no longer
    // exists.
    model = Model{};
    model.in = &in;
    model.count = static_cast<unsigned>(in.next()) % (kMaxItems + 1);
    for (int i = 1; i <= model.count; ++i) {
        int v = in.next();
        // The remainder by i keeps the parent below its child: 7 % 4 puts item 4 under item 3, and
        // item 1 always lands under the root.
        model.parent[i] = static_cast<unsigned>(v) % i;
        model.collapsed[i] = v & 0x100;
        model.selected[i] = v & 0x200;
    }
    int shape = in.next();
    int widths[5] = {};
    int columns = shape & 3;
    // At most three of the five entries are filled, each from 1 to 300, so a zero always follows
    // the last width and none comes before it.
    for (int c = 0; c < columns; ++c) widths[c] = 1 + static_cast<unsigned>(in.next()) % 300;
    VeskTreeList *list = pc.listCreate(nh::global(), nh::panel(), 220, 120, widths,
                                   ((shape >> 2) & 3) - 1, shape & 16, shape & 32);
    if (!list) return 0;
    pc.listSetStateFunc(list, state);
    (shape & 64 ? pc.listSetNextChildFunc(list, nextChild) : pc.listSetChildAtFunc(list, childAt));
    pc.listSetSelectFunc(list, select);
    if (shape & 128) pc.listSetDropFunc(list, drop);
    pc.listSetCellDrawFunc(list, cellDraw);
    pc.listSetClickFunc(list, click);
    if (shape & 256) pc.listSetColumnWidthFunc(list, columnWidth);
    // Comes after the callbacks are set, as the list can learn the tree only through them.
    pc.listRefresh(list);

    // Each event's result is handed to the next one. Refreshes and scrolls in between don't reset
    // it, so a drag can continue over rows that have been rebuilt.
    void *captured = nullptr;
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        int v = in.next();
        // Read on every step, even for actions that ignore them, so each step starts with the same
        // three reads.
        int x = in.coordinate(), y = in.coordinate();
        switch (static_cast<unsigned>(v) % 8) {
        case 0: captured = pc.listEvent(list, captured, VESK_MOUSE_DOWN | ((v >> 3) & 3), x, y); break;
        case 1: captured = pc.listEvent(list, captured, VESK_MOUSE_DOWN, x, y); break;
        case 2: captured = pc.listEvent(list, captured, 0, x, y); break;
        case 3: pc.listRefresh(list); break;
        case 4: pc.listScrollToRow(list, v >> 3); break;
        case 5: pc.listSetColumnWidth(list, x, y); pc.listGetColumnWidth(list, y); break;
        // x is seldom an existing item's number, so this mostly asks for items the list doesn't
        // have.
        case 6: pc.listScrollToItem(list, item(x)); pc.listRedraw(list); break;
        case 7: pc.listVisibleRows(list); pc.listFirstRow(list); pc.listRowCount(list); break;
        }
    }
    pc.listDestroy(list);
    return 0;
}
