// What a live window waits for: the simulated host redrawing a whole 800 x 600 panel
// (background, every control, its draw callback) that holds a tree list of 300 rows,
// 30 parents of 9 children each, all expanded, three text columns and both bars. The
// module's drawing runs on the simulated host's real pixels and text, as in vesk-host.
// Target: under 1 ms at the fastest repetition, 2 ms at the slowest. Beside it:
// - ListRedraw: the list alone redrawn in a view of 25 rows, on the same pixels;
// - PixelFill: the floor, every pixel of an 800 x 600 canvas filled once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "hostsim/core/sim_host.h"
#include "module/tables.h"

namespace {

const VeskPanelControls &pc = vesk::kPanelControls;

constexpr std::uintptr_t kParents = 30, kChildren = 9, kChildBits = 8;

void *nextChild(VeskTreeList *, void *, void *parent, void *previous) {
    auto p = reinterpret_cast<std::uintptr_t>(parent), prev = reinterpret_cast<std::uintptr_t>(previous);
    if (!p) {
        std::uintptr_t next = prev ? (prev >> kChildBits) + 1 : 1;
        return next > kParents ? nullptr : reinterpret_cast<void *>(next << kChildBits);
    }
    std::uintptr_t next = prev ? (prev & ((1u << kChildBits) - 1)) + 1 : 1;
    return next > kChildren ? nullptr : reinterpret_cast<void *>(p | next);
}

int state(VeskTreeList *, void *, void *item, int query) {
    return query == VESK_LIST_HAS_CHILDREN && !(reinterpret_cast<std::uintptr_t>(item) & ((1u << kChildBits) - 1));
}

intptr_t cell(VeskTreeList *, void *, void *item, int column, void *, int phase, int, int, int, int) {
    static char text[3][32];
    if (phase != VESK_LIST_CELL_TEXT) return 0;
    auto i = reinterpret_cast<std::uintptr_t>(item);
    std::snprintf(text[column % 3], sizeof text[0], column == 0 ? "Item %u.%02u" : column == 1 ? "%u" : "Mesh %u",
                  static_cast<unsigned>(i >> kChildBits), static_cast<unsigned>(i & 0xFF));
    return reinterpret_cast<intptr_t>(text[column % 3]);
}

// A list of the given height on an 800 x 600 panel, refreshed.
VeskTreeList *newList(hostsim::SimHost &host, LWPanelID panel, int height) {
    LWPanelFuncs *panels = host.panelFuncs();
    int w = 800, h = 600;
    panels->set(panel, PAN_W, &w);
    panels->set(panel, PAN_H, &h);
    const int widths[] = {380, 160, 200, 0};
    VeskTreeList *list = pc.listCreate(host.global(), panel, 780, height, widths, 0, 1, 1);
    pc.listSetStateFunc(list, state);
    pc.listSetNextChildFunc(list, nextChild);
    pc.listSetCellDrawFunc(list, cell);
    pc.listRefresh(list);
    return list;
}

void FullRedraw(benchmark::State &s) {
    hostsim::SimHost host;
    LWPanelFuncs *panels = host.panelFuncs();
    LWPanelID panel = panels->create("Redraw", panels);
    VeskTreeList *list = newList(host, panel, 580);
    panels->open(panel, PANF_NOBUTT);
    hostsim::Panel *p = host.panel(panel);
    for (auto _ : s) {
        host.log().clear();
        host.redrawPanel(p);
        benchmark::DoNotOptimize(p->canvas.pixels().data());
    }
    s.counters["rows"] = pc.listRowCount(list);
    panels->close(panel);
    pc.listDestroy(list);
    panels->destroy(panel);
}
// Header 18, 25 rows of 16, the horizontal bar 17, the frame 2.
void ListRedraw(benchmark::State &s) {
    hostsim::SimHost host;
    LWPanelFuncs *panels = host.panelFuncs();
    LWPanelID panel = panels->create("Redraw", panels);
    VeskTreeList *list = newList(host, panel, 18 + 25 * 16 + 17 + 2);
    panels->open(panel, PANF_NOBUTT);
    size_t calls = 0;
    for (auto _ : s) {
        host.log().clear();
        pc.listRedraw(list);
        calls = host.log().calls().size();
    }
    s.counters["host_calls"] = static_cast<double>(calls);
    panels->close(panel);
    pc.listDestroy(list);
    panels->destroy(panel);
}

void PixelFill(benchmark::State &s) {
    std::vector<std::uint32_t> pixels(800 * 600);
    std::uint32_t colour = 0x808080;
    for (auto _ : s) {
        std::fill(pixels.begin(), pixels.end(), colour++);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// With --benchmark_repetitions=N: "_min" and "_max" are the fastest and the slowest.
double fastest(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
double slowest(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest)->ComputeStatistics("max", slowest);
BENCHMARK(ListRedraw)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest)->ComputeStatistics("max", slowest);
BENCHMARK(PixelFill)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest)->ComputeStatistics("max", slowest);

}  // namespace

BENCHMARK_MAIN();
