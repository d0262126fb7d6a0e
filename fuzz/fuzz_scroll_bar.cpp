// Two scroll bars, one of each direction, on the simulated host (so that they are drawn
// and hit-tested for real), driven by arbitrary events and setters; the change callback
// calls back into either bar (setters, events, redraws) and destroys either one now and
// then: nothing may read a freed bar, overflow or divide by zero.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "hostsim/core/sim_host.h"
#include "module/tables.h"

namespace {

const VeskPanelControls &pc = vesk::kPanelControls;

constexpr int kPanelSize = 400;  // events land mostly inside the panel

struct State {
    FuzzInput *in = nullptr;
    GlobalFunc global = nullptr;
    LWPanelID panel = nullptr;
    VeskScrollBar *bar[2] = {};
    void *captured[2] = {};
    int depth = 0;  // change callbacks calling back in, nested
};

State state;

void change(void *data, int);

void create(int i) {
    int length = state.in->next() % 700;  // the host paints every pixel: no larger bars
    state.bar[i] = i ? pc.scrollCreateVertical(state.global, state.panel, length)
                     : pc.scrollCreateHorizontal(state.global, state.panel, length);
    state.captured[i] = nullptr;
    if (state.bar[i] && (state.in->next() & 1)) pc.scrollSetCallback(state.bar[i], change, &state.bar[i]);
}

void destroy(int i) {
    pc.scrollDestroy(state.bar[i]);
    state.bar[i] = nullptr;
    state.captured[i] = nullptr;
}

// One call into bar i; the values are arbitrary, the events mostly on the panel.
void act(int i, int v) {
    VeskScrollBar *b = state.bar[i];
    FuzzInput &in = *state.in;
    int x = in.within(kPanelSize), y = in.within(kPanelSize);
    switch (static_cast<unsigned>(v) % 10) {
    case 0: state.captured[i] = pc.scrollEvent(b, state.captured[i], VESK_MOUSE_DOWN | ((v >> 4) & 3), x, y); break;
    case 1: state.captured[i] = pc.scrollEvent(b, state.captured[i], VESK_MOUSE_DOWN, x, y); break;
    case 2: state.captured[i] = pc.scrollEvent(b, state.captured[i], (v >> 4) & 0xFF, x, y); break;
    case 3: pc.scrollSetPosition(b, in.coordinate()); break;
    case 4: pc.scrollSetSpan(b, in.coordinate()); break;
    case 5: pc.scrollSetRange(b, in.coordinate(), in.coordinate()); break;
    case 6: pc.scrollSetMin(b, in.coordinate()); pc.scrollSetMax(b, in.coordinate()); break;
    case 7:
        pc.scrollGetPosition(b), pc.scrollGetSpan(b), pc.scrollGetMin(b), pc.scrollGetMax(b);
        if (auto *c = static_cast<LWControl *>(pc.scrollControl(b))) c->draw(c, (v >> 4) & 3);
        break;
    case 8: destroy(i); break;
    case 9: pc.scrollSetCallback(b, (v & 16) ? change : nullptr, &state.bar[i]); break;
    }
}

void change(void *data, int) {
    auto **self = static_cast<VeskScrollBar **>(data);
    if (state.depth > 2 || state.in->empty()) return;
    int v = state.in->next();
    if ((v & 1) != 0) return;
    ++state.depth;
    int i = (v & 4) ? static_cast<int>(self - state.bar) : 1 - static_cast<int>(self - state.bar);
    act(i, v >> 3);
    --state.depth;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    hostsim::SimHost host(hostsim::SimHost::Weight::Light);  // nothing here reads pixels or the log
    state = State{};
    state.in = &in;
    state.global = host.global();
    LWPanelFuncs *panels = host.panelFuncs();
    state.panel = panels->create("Scroll bars", panels);
    create(0);
    create(1);
    panels->open(state.panel, PANF_NOBUTT);
    // Controls are added before the panel opens, so a destroyed bar stays gone.
    for (int step = 0; step < 64 && !in.empty() && (state.bar[0] || state.bar[1]); ++step) {
        int v = in.next();
        int i = state.bar[v & 1] ? v & 1 : 1 - (v & 1);
        act(i, v >> 1);
    }
    destroy(0);
    destroy(1);
    panels->close(state.panel);  // an open panel is not destroyed
    panels->destroy(state.panel);
    return 0;
}
