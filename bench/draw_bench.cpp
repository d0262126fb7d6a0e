// Each drawing entry against a null host whose operations do nothing. Reported per
// entry: host calls per iteration, the time the module adds per host call
// (ns_per_host_call) and the module's allocations during the timed loop (must be 0).
#include <benchmark/benchmark.h>

#include "hostsim/testing/null_host.h"
#include "base/heap.h"
#include "module/tables.h"

namespace {

namespace nh = hostsim::null_host;

void *const kRaster = nh::raster();
void *const kPanel = nh::panel();
const void *const kRasterFuncs = nh::rasterFuncs();
const void *const kPanelFuncs = nh::drawFuncs();

template <class Draw>
void run(benchmark::State &state, Draw draw) {
    // Counting only in one untimed pass, so the timed loop calls empty functions.
    nh::resetCalls();
    nh::setCounting(true);
    draw();
    nh::setCounting(false);
    const long perIteration = nh::calls();

    const long allocationsBefore = vesk::allocationsMade();
    for (auto _ : state) benchmark::DoNotOptimize(draw());
    const long allocations = vesk::allocationsMade() - allocationsBefore;

    state.counters["host_calls"] = static_cast<double>(perIteration);
    state.counters["allocs"] = static_cast<double>(allocations);
    if (perIteration > 0)
        state.counters["ns_per_host_call"] = benchmark::Counter(
            static_cast<double>(perIteration) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (allocations != 0) state.SkipWithError("the drawing allocated");
}

// The entries are reached through the tables, compiled apart from this file, so no
// argument can be folded into the module's code.
const VeskRasterDraw &R = vesk::kRasterDraw;
const VeskPanelDraw &P = vesk::kPanelDraw;

void Checker(benchmark::State &s) {
    run(s, [] { return R.drawChecker(kRaster, kRasterFuncs, 0, 0, 64, 64, 8, 8, 1, 2, 3); });
}
void HorzGroove(benchmark::State &s) {
    run(s, [] { return R.drawHorzGroove(kRaster, kRasterFuncs, 2, 10, 100, 3); });
}
void VertGroove(benchmark::State &s) {
    run(s, [] { return R.drawVertGroove(kRaster, kRasterFuncs, 10, 2, 100, 3); });
}
void BevelFrame(benchmark::State &s) {
    run(s, [] { return R.drawBevelFrame(kRaster, kRasterFuncs, 1, 2, 80, 20, 1, 1, 3, 4); });
}
void BevelBox(benchmark::State &s) {
    run(s, [] { return R.drawBevelBox(kRaster, kRasterFuncs, 1, 2, 80, 20, 1, 1, 3, 4, 5); });
}
void OutlinedBevelBox(benchmark::State &s) {
    run(s, [] { return R.drawOutlinedBevelBox(kRaster, kRasterFuncs, 1, 2, 80, 20, 1, 1, 3, 4, 5); });
}
void GradientButton(benchmark::State &s) {
    run(s, [] { return R.drawGradientButton(kRaster, kRasterFuncs, 0, 0, 80, 22, 120, 140, 160, 0); });
}
void IconCatalogue(benchmark::State &s) {  // all 19 icons per iteration
    run(s, [] {
        int r = 0;
        for (int type = 0; type <= 18; ++type) r += R.drawIcon(kRaster, kRasterFuncs, 20, 20, type, 1, 2);
        return r;
    });
}
void IconSize(benchmark::State &s) {
    for (auto _ : s)
        for (int type = -1; type <= 19; ++type)
            benchmark::DoNotOptimize(R.iconWidth(type) + R.iconHeight(type));
}
void Expander(benchmark::State &s) {
    run(s, [] {
        return R.drawExpander(kRaster, kRasterFuncs, 10, 10, 9, 9, 1, 1, 0) +
               R.drawExpander(kRaster, kRasterFuncs, 10, 10, 9, 9, 1, 1, 1);
    });
}
void ArrowCatalogue(benchmark::State &s) {  // all 17 arrows in all 3 styles per iteration
    run(s, [] {
        int r = 0;
        for (int type = 0; type <= 17; ++type)
            for (int style = 0; style <= 2; ++style)
                r += R.drawArrow(kRaster, kRasterFuncs, 20, 20, type, style, 1);
        return r;
    });
}
void HorzGradient(benchmark::State &s) {
    run(s, [] { return R.drawHorzGradient(kRaster, kRasterFuncs, 0, 0, 64, 8, 0, 0, 0, 255, 128, 64); });
}
void VertGradient(benchmark::State &s) {
    run(s, [] { return R.drawVertGradient(kRaster, kRasterFuncs, 0, 0, 8, 64, 0, 0, 0, 255, 128, 64); });
}
void PanelArrowCatalogue(benchmark::State &s) {  // the same through PanelDraw
    run(s, [] {
        int r = 0;
        for (int type = 0; type <= 17; ++type)
            for (int style = 0; style <= 2; ++style)
                r += P.drawArrow(kPanel, kPanelFuncs, 20, 20, type, style, 1);
        return r;
    });
}
void SizeGrip(benchmark::State &s) {
    run(s, [] { return P.drawSizeGrip(nh::panelFuncs(), kPanel, 1); });
}

}  // namespace

BENCHMARK(Checker);
BENCHMARK(HorzGroove);
BENCHMARK(VertGroove);
BENCHMARK(BevelFrame);
BENCHMARK(BevelBox);
BENCHMARK(OutlinedBevelBox);
BENCHMARK(GradientButton);
BENCHMARK(IconCatalogue);
BENCHMARK(IconSize);
BENCHMARK(Expander);
BENCHMARK(ArrowCatalogue);
BENCHMARK(HorzGradient);
BENCHMARK(VertGradient);
BENCHMARK(PanelArrowCatalogue);
BENCHMARK(SizeGrip);

BENCHMARK_MAIN();
