// The tree list against a null host whose operations do nothing, over a fully expanded
// tree of P parents with 1000 children each (trivial callbacks):
// - Refresh vs BareWalk: the same callbacks, called the same way, each row stored in a
//   std::vector; the floor the client's own callbacks set. n = 10^3 to 10^6 rows.
// - Draw, Press (press and release), DragStep and AutoScroll at the same view for 10^2
//   and 10^6 rows: they must not depend on the number of rows.
// Before the benchmarks run, the peak resident size that 10^6 rows add over the empty
// list is printed, per row.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "controls/tree_list.h"
#include "hostsim/null_host.h"
#include "module/tables.h"

namespace {

const VeskPanelControls &pc = vesk::kPanelControls;

// ---- The null host --------------------------------------------------------------------------

constexpr int kHotX = 11, kHotY = 11, kHotW = 399, kHotH = 399;

namespace nh = hostsim::null_host;

// The list's control (the null host's controls share one record of attributes).
void placeListControl() {
    LWControl *control = nh::control(0);
    const int area[][2] = {{CTL_HOTX, kHotX}, {CTL_HOTY, kHotY}, {CTL_HOTW, kHotW}, {CTL_HOTH, kHotH}};
    for (const auto &[attribute, value] : area) {
        LWValue v{};
        v.intv = {LWT_INTEGER, value, 0};
        control->set(control, attribute, &v);
    }
}

// ---- The client's tree -----------------------------------------------------------------------
// Parent p (1-based) is p << 11; its child c (1-based) is (p << 11) | c.

constexpr std::uintptr_t kChildBits = 11, kChildMask = (1u << kChildBits) - 1;
int gChildren = 1000;
int gParents = 1000;

void *nextChild(VeskTreeList *, void *, void *parent, void *previous) {
    auto p = reinterpret_cast<std::uintptr_t>(parent), prev = reinterpret_cast<std::uintptr_t>(previous);
    if (!p) {
        std::uintptr_t next = prev ? (prev >> kChildBits) + 1 : 1;
        return next > static_cast<std::uintptr_t>(gParents) ? nullptr : reinterpret_cast<void *>(next << kChildBits);
    }
    std::uintptr_t next = prev ? (prev & kChildMask) + 1 : 1;
    return next > static_cast<std::uintptr_t>(gChildren) ? nullptr : reinterpret_cast<void *>(p | next);
}
int state(VeskTreeList *, void *, void *item, int query) {
    return query == VESK_LIST_HAS_CHILDREN && !(reinterpret_cast<std::uintptr_t>(item) & kChildMask);
}
intptr_t cell(VeskTreeList *, void *, void *, int, void *, int phase, int, int, int, int) {
    static const char kText[] = "item";
    return phase == VESK_LIST_CELL_TEXT ? reinterpret_cast<intptr_t>(kText) : 0;
}
int selectItem(VeskTreeList *, void *, void *, int, int) { return 0; }
void *drop(VeskTreeList *, void *, void *, void *target, int *, int) { return target; }

// ---- The floor: the same walk into a std::vector ----------------------------------------------

struct Row {
    void *item;
    int depth;
    unsigned char hasChildren;
};
struct Callbacks {
    VeskListNextChildFunc next;
    VeskListStateFunc state;
};

void bareWalk(const Callbacks &f, std::vector<Row> &rows, void *parent, int depth) {
    for (void *child = f.next(nullptr, nullptr, parent, nullptr); child;
         child = f.next(nullptr, nullptr, parent, child)) {
        bool has = f.state(nullptr, nullptr, child, VESK_LIST_HAS_CHILDREN) != 0;
        rows.push_back({child, depth + 1, static_cast<unsigned char>(has)});
        if (has && !f.state(nullptr, nullptr, child, VESK_LIST_COLLAPSED)) bareWalk(f, rows, child, depth + 1);
    }
}

// ---- Lists ------------------------------------------------------------------------------------

VeskTreeList *newList(int parents, int children = 1000) {
    gParents = parents;
    gChildren = children;
    const int widths[] = {150, 100, 100, 0};
    placeListControl();
    VeskTreeList *list = pc.listCreate(nh::global(), nh::panel(), 400, 400, widths, 0, 1, 1);
    pc.listSetStateFunc(list, state);
    pc.listSetNextChildFunc(list, nextChild);
    pc.listSetCellDrawFunc(list, cell);
    pc.listSetSelectFunc(list, selectItem);
    pc.listSetDropFunc(list, drop);
    pc.listRefresh(list);
    return list;
}

void setRows(benchmark::State &state, VeskTreeList *list) {
    state.counters["rows"] = pc.listRowCount(list);
}

void Refresh(benchmark::State &state) {
    VeskTreeList *list = newList(static_cast<int>(state.range(0)));
    for (auto _ : state) pc.listRefresh(list);
    setRows(state, list);
    state.SetItemsProcessed(state.iterations() * pc.listRowCount(list));
    pc.listDestroy(list);
}

void BareWalk(benchmark::State &state) {
    gParents = static_cast<int>(state.range(0));
    gChildren = 1000;
    Callbacks f{nextChild, ::state};
    benchmark::DoNotOptimize(f);
    size_t rows = 0;
    std::vector<Row> out;  // kept, as the list keeps its block: the stricter floor
    for (auto _ : state) {
        out.clear();
        bareWalk(f, out, nullptr, 0);
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows));
}

// The view for the constant-cost cases, scrolled to row 40: 10^2 rows (one parent of 99
// children) or 10^6 (10^3 parents of 999).
VeskTreeList *viewList(benchmark::State &state) {
    VeskTreeList *list = state.range(0) == 100 ? newList(1, 99) : newList(1000, 999);
    pc.listScrollToRow(list, 40);
    setRows(state, list);
    return list;
}

constexpr int kRowsY = kHotY + 18;
constexpr int kRowHeight = 16;

void Draw(benchmark::State &state) {
    VeskTreeList *list = viewList(state);
    for (auto _ : state) vesk::listDraw(list->control, list, DR_REFRESH);
    pc.listDestroy(list);
}

void Press(benchmark::State &state) {
    VeskTreeList *list = viewList(state);
    const int x = kHotX + 60, y = kRowsY + 3 * kRowHeight + 8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pc.listEvent(list, nullptr, VESK_MOUSE_DOWN, x, y));
        benchmark::DoNotOptimize(pc.listEvent(list, list, 0, x, y));
    }
    pc.listDestroy(list);
}

void startDrag(VeskTreeList *list) {
    const int x = kHotX + 60, y = kRowsY + 3 * kRowHeight + 8;
    pc.listEvent(list, nullptr, VESK_MOUSE_DOWN, x, y);
    pc.listEvent(list, list, VESK_MOUSE_DOWN, x, y + 20);
}

void DragStep(benchmark::State &state) {
    VeskTreeList *list = viewList(state);
    startDrag(list);
    const int x = kHotX + 60;
    int step = 0;
    for (auto _ : state) {
        int y = kRowsY + (5 + (step++ & 7)) * kRowHeight + 4;
        benchmark::DoNotOptimize(pc.listEvent(list, list, VESK_MOUSE_DOWN, x, y));
    }
    pc.listDestroy(list);
}

// One step below the rows and one above the header: down a row, up a row.
void AutoScroll(benchmark::State &state) {
    VeskTreeList *list = viewList(state);
    startDrag(list);
    const int x = kHotX + 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pc.listEvent(list, list, VESK_MOUSE_DOWN, x, kHotY + kHotH + 5));
        benchmark::DoNotOptimize(pc.listEvent(list, list, VESK_MOUSE_DOWN, x, kHotY + 5));
    }
    pc.listDestroy(list);
}

BENCHMARK(Refresh)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWalk)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->Arg(100)->Arg(1000000);
BENCHMARK(Press)->Arg(100)->Arg(1000000);
BENCHMARK(DragStep)->Arg(100)->Arg(1000000);
BENCHMARK(AutoScroll)->Arg(100)->Arg(1000000);

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Peak resident size that a million rows add over the empty list.
void reportMemory() {
    gParents = 0;
    VeskTreeList *list = newList(0);
    long before = peakResidentKb();
    gParents = gChildren = 1000;
    pc.listRefresh(list);
    long after = peakResidentKb();
    int rows = pc.listRowCount(list);
    std::printf("memory: %d rows, peak resident +%ld KiB, %.1f bytes per row\n", rows, after - before,
                (after - before) * 1024.0 / rows);
    pc.listDestroy(list);
}

}  // namespace

int main(int argc, char **argv) {
    reportMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
