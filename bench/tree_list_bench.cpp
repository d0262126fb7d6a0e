// The tree list against a null host whose operations do nothing, over a fully expanded
// tree of P parents with 1000 children each (trivial callbacks):
// - Refresh vs BareWalk: the same callbacks, called the same way, each row stored in a
//   std::vector; the floor the client's own callbacks set. n = 10^3 to 10^6 rows.
// - Rebuild (the client's tree replaced by another of the same shape, then refreshed) and
//   Toggle (the first parent collapsed and expanded again by presses on its arrow: two
//   refreshes) against the same floor.
// - Chain vs BareChain: one item on each of 10^6 levels, the floor walking it with a
//   stack of its own kept between walks (a recursive walk would run out of machine stack).
// - Draw, Press (press and release), DragStep and AutoScroll at the same view for 10^2
//   and 10^6 rows: they must not depend on the number of rows.
// Before the benchmarks run, the peak resident size that 10^6 rows add over the empty
// list is printed, per row.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bare_walk.h"
#include "controls/tree_list.h"
#include "hostsim/testing/null_host.h"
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
// Parent p (1-based) is gTree | p << 11; its child c (1-based) is that | c. Rebuild swaps
// gTree between two trees of the same shape.

constexpr std::uintptr_t kChildBits = 11, kChildMask = (1u << kChildBits) - 1;
constexpr std::uintptr_t kOtherTree = std::uintptr_t{1} << 30;
int gChildren = 1000;
int gParents = 1000;
std::uintptr_t gTree = 0;
void *gCollapsed = nullptr;  // the one collapsed parent, if any

void *nextChild(VeskTreeList *, void *, void *parent, void *previous) {
    auto p = reinterpret_cast<std::uintptr_t>(parent), prev = reinterpret_cast<std::uintptr_t>(previous);
    if (!p) {
        std::uintptr_t next = prev ? ((prev & ~kOtherTree) >> kChildBits) + 1 : 1;
        return next > static_cast<std::uintptr_t>(gParents) ? nullptr
                                                            : reinterpret_cast<void *>(gTree | next << kChildBits);
    }
    std::uintptr_t next = prev ? (prev & kChildMask) + 1 : 1;
    return next > static_cast<std::uintptr_t>(gChildren) ? nullptr : reinterpret_cast<void *>(p | next);
}
int state(VeskTreeList *, void *, void *item, int query) {
    if (query == VESK_LIST_COLLAPSED) return item == gCollapsed;
    return query == VESK_LIST_HAS_CHILDREN && !(reinterpret_cast<std::uintptr_t>(item) & kChildMask);
}
intptr_t cell(VeskTreeList *, void *, void *, int, void *, int phase, int, int, int, int) {
    static const char kText[] = "item";
    return phase == VESK_LIST_CELL_TEXT ? reinterpret_cast<intptr_t>(kText) : 0;
}
int selectItem(VeskTreeList *, void *, void *item, int, int action) {
    if (action == VESK_LIST_COLLAPSE) gCollapsed = item;
    if (action == VESK_LIST_EXPAND) gCollapsed = nullptr;
    return 0;
}
void *drop(VeskTreeList *, void *, void *, void *target, int *, int) { return target; }

using bench::Callbacks, bench::Frame, bench::Row;

// ---- Lists ------------------------------------------------------------------------------------

VeskTreeList *newList(int parents, int children = 1000) {
    gParents = parents;
    gChildren = children;
    gCollapsed = nullptr;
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
        bench::bareWalk(f, out, nullptr, 0);
        rows = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows));
}

void Rebuild(benchmark::State &state) {
    VeskTreeList *list = newList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gTree ^= kOtherTree;
        pc.listRefresh(list);
    }
    gTree = 0;
    setRows(state, list);
    state.SetItemsProcessed(state.iterations() * pc.listRowCount(list));
    pc.listDestroy(list);
}

// Presses and releases on the first parent's arrow (row 0, 10 pixels in): collapsed,
// then expanded again.
void Toggle(benchmark::State &state) {
    VeskTreeList *list = newList(static_cast<int>(state.range(0)));
    const int x = kHotX + 10, y = kHotY + 18 + 8;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            benchmark::DoNotOptimize(pc.listEvent(list, nullptr, VESK_MOUSE_DOWN, x, y));
            benchmark::DoNotOptimize(pc.listEvent(list, list, 0, x, y));
        }
    }
    if (gCollapsed) state.SkipWithError("the parent did not expand again");
    setRows(state, list);
    pc.listDestroy(list);
}

void Chain(benchmark::State &state) {
    VeskTreeList *list = newList(0);
    pc.listSetStateFunc(list, bench::chainState);
    pc.listSetNextChildFunc(list, bench::chainNext);
    for (auto _ : state) pc.listRefresh(list);
    setRows(state, list);
    state.SetItemsProcessed(state.iterations() * pc.listRowCount(list));
    pc.listDestroy(list);
}

void BareChain(benchmark::State &state) {
    Callbacks f{bench::chainNext, bench::chainState};
    benchmark::DoNotOptimize(f);
    std::vector<Row> rows;
    std::vector<Frame> stack;  // kept, as the rows
    for (auto _ : state) {
        rows.clear();
        bench::bareStackWalk(f, rows, stack);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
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

// With --benchmark_repetitions=N, "_min" is the fastest repetition: on a busy machine the
// one least disturbed.
double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
#define VESK_BENCH(f) BENCHMARK(f)->ComputeStatistics("min", fastest)

VESK_BENCH(Refresh)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
VESK_BENCH(BareWalk)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
VESK_BENCH(Rebuild)->Arg(1000)->Unit(benchmark::kMillisecond);
VESK_BENCH(Toggle)->Arg(1000)->Unit(benchmark::kMillisecond);
VESK_BENCH(Chain)->Unit(benchmark::kMillisecond);
VESK_BENCH(BareChain)->Unit(benchmark::kMillisecond);
VESK_BENCH(Draw)->Arg(100)->Arg(1000000);
VESK_BENCH(Press)->Arg(100)->Arg(1000000);
VESK_BENCH(DragStep)->Arg(100)->Arg(1000000);
VESK_BENCH(AutoScroll)->Arg(100)->Arg(1000000);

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
