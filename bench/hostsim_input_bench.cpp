// The simulated host under input of the sizes a script allows: a million characters typed
// into a field (each key redraws it with its caret), a press on a choice of 10,000 items
// (more would make its panel, laid out to fit it, gigabytes of pixels),
// and a million misuses of the host. Each must grow linearly with its size.
// Targets: a million typed characters in under 2 s; a million misuses in under 2 s, with
// the misuse record and the call log no larger than at a thousand.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/control_kinds.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace {

namespace k = control_kind;

struct Stage {
    hostsim::SimHost host;
    hostsim::SimUser user{host};
    LWPanelFuncs *pf = host.panelFuncs();
    LWPanelID panel = pf->create("Bench", pf);

    int hot(LWControl *c, int attribute) {
        LWValue v{};
        v.type = LWT_INTEGER;
        c->get(c, attribute, &v);
        return v.intv.value;
    }
};

void typing(benchmark::State &state) {
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        Stage s;
        s.host.log().keep(0);
        LWPanControlDesc d{};
        d.string = {LWT_STRING, 20};
        LWControl *field = s.pf->addControl(s.panel, k::kEdit, &d, "Name");
        s.pf->open(s.panel, PANF_NOBUTT);
        s.user.click(s.panel, s.hot(field, CTL_HOTX) + 4, s.hot(field, CTL_HOTY) + 4);
        s.user.type(s.panel, text);
        s.user.key(s.panel, LWDK_RETURN);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(typing)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void choicePress(benchmark::State &state) {
    std::vector<std::string> names;
    for (int i = 0; i < state.range(0); ++i) names.push_back("Item " + std::to_string(i));
    std::vector<const char *> items;
    for (const std::string &n : names) items.push_back(n.c_str());
    items.push_back(nullptr);
    Stage s;
    s.host.log().keep(0);
    LWPanControlDesc d{};
    d.choice = {LWT_CHOICE, items.data(), control_kind::CHOICE_ACROSS};
    LWControl *choice = s.pf->addControl(s.panel, k::kChoice, &d, "");
    s.pf->open(s.panel, PANF_NOBUTT);
    const int x = s.hot(choice, CTL_HOTX) + 3, y = s.hot(choice, CTL_HOTY) + 3;
    for (auto _ : state) s.user.click(s.panel, x, y);
}
BENCHMARK(choicePress)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void misuses(benchmark::State &state) {
    for (auto _ : state) {
        Stage s;
        for (long n = 0; n < state.range(0); ++n) {
            int v = 0;
            s.pf->get(s.panel, 1000 + static_cast<int>(n % 7), &v);
        }
        state.counters["kept"] = static_cast<double>(s.host.misuses().size());
        state.counters["logged"] = static_cast<double>(s.host.log().calls().size());
        s.host.takeMisuses();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(misuses)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
