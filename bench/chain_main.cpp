// The chain's refresh against its own bare walk (bench_tree_list's Chain and BareChain)
// for a build without Google Benchmark: the 32-bit Windows one, run under wine. Each of
// the two is timed over 20 repetitions of 5 walks, alternating, and the fastest
// repetition of each is reported: on a busy machine the one least disturbed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bare_walk.h"
#include "controls/tree_list.h"
#include "hostsim/testing/null_host.h"
#include "module/tables.h"

namespace {

constexpr int kRepetitions = 20, kWalks = 5;

template <class Walk>
double millisecondsPerWalk(Walk walk) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWalks; ++i) walk();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count() / kWalks;
}

}  // namespace

int main() {
    const VeskPanelControls &pc = vesk::kPanelControls;
    namespace nh = hostsim::null_host;
    const int widths[] = {150, 100, 100, 0};
    VeskTreeList *list = pc.listCreate(nh::global(), nh::panel(), 400, 400, widths, 0, 1, 1);
    pc.listSetStateFunc(list, bench::chainState);
    pc.listSetNextChildFunc(list, bench::chainNext);
    bench::Callbacks f{bench::chainNext, bench::chainState};
    volatile bench::Callbacks opaque = f;  // the bare walk calls through pointers, as the list
    std::vector<bench::Row> rows;
    std::vector<bench::Frame> stack;
    auto bare = [&] {
        rows.clear();
        bench::bareStackWalk(bench::Callbacks{opaque.next, opaque.state}, rows, stack);
    };
    pc.listRefresh(list);  // both grow their blocks once, outside the timing
    bare();
    if (pc.listRowCount(list) != static_cast<int>(rows.size())) {
        std::printf("the list has %d rows, the bare walk %zu\n", pc.listRowCount(list), rows.size());
        return 1;
    }
    double chain = 1e300, floor = 1e300;
    for (int r = 0; r < kRepetitions; ++r) {
        chain = std::min(chain, millisecondsPerWalk([&] { pc.listRefresh(list); }));
        floor = std::min(floor, millisecondsPerWalk(bare));
    }
    std::printf("Chain %d levels: %.2f ms, BareChain %.2f ms, ratio %.2f (fastest of %d x %d walks)\n",
                pc.listRowCount(list), chain, floor, chain / floor, kRepetitions, kWalks);
    pc.listDestroy(list);
    return 0;
}
