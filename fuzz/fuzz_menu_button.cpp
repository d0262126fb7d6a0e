// Menu buttons on the simulated host, with fixed items or with count and name callbacks,
// deployed by entry and by the user's clicks while the host's menu answers arbitrary
// items; the select, count and name callbacks call back into the buttons (deploy again,
// set the callback, redraw) and destroy either one now and then: nothing may read a
// freed button or an item outside the items.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"
#include "module/tables.h"

namespace {

const VeskPanelControls &pc = vesk::kPanelControls;

const char *kItems[] = {"Lights", "Cameras", "Meshes", nullptr};
const char *kNames[] = {"one", "two", nullptr, "four"};  // a null name too

struct State {
    FuzzInput *in = nullptr;
    hostsim::SimHost *host = nullptr;
    LWPanelID panel = nullptr;
    VeskMenuButton *button[2] = {};
    int depth = 0;  // callbacks calling back in, nested
};

State state;

int slot(VeskMenuButton *b) { return b == state.button[1] ? 1 : 0; }

void select(VeskMenuButton *, void *, int);

// What the host's menu answers: mostly an item, none (-1) or one past the items, now and
// then anything.
int menuChoice() {
    int v = state.in->next();
    return (v & 7) ? static_cast<int>(static_cast<unsigned>(v) / 8 % 6) - 1 : v;
}

void destroy(int i) {
    pc.menuDestroy(state.button[i]);
    state.button[i] = nullptr;
}

void act(int i, int v) {
    VeskMenuButton *b = state.button[i];
    switch (static_cast<unsigned>(v) % 7) {
    case 0:
    case 1:
        state.host->queueMenuChoice(menuChoice());
        pc.menuDeploy(b, (v >> 3) & 1);
        break;
    case 2: {
        // The user clicks the button: the host calls its event callback.
        auto *c = static_cast<LWControl *>(pc.menuControl(b));
        if (!c) break;
        state.host->queueMenuChoice(menuChoice());
        hostsim::Control *hc = hostsim::SimHost::control(c);
        hostsim::SimUser(*state.host).click(state.panel, hc->hotX() + 2, hc->hotY() + 2);
        break;
    }
    case 3: pc.menuSetCallback(b, (v & 8) ? select : nullptr, reinterpret_cast<void *>(static_cast<std::intptr_t>(v))); break;
    case 4:
        if (auto *c = static_cast<LWControl *>(pc.menuControl(b))) c->draw(c, (v >> 3) & 3);
        break;
    case 5: destroy(i); break;
    case 6: break;
    }
}

// Now and then a callback acts on a button, its own or the other.
void meddle(VeskMenuButton *self) {
    if (state.depth > 2 || state.in->empty()) return;
    int v = state.in->next();
    if ((v & 3) != 0) return;
    ++state.depth;
    int i = (v & 4) ? slot(self) : 1 - slot(self);
    if (state.button[i]) act(i, v >> 3);
    --state.depth;
}

void select(VeskMenuButton *self, void *, int) { meddle(self); }

int count(VeskMenuButton *self, void *) {
    meddle(self);
    return static_cast<int>(static_cast<unsigned>(state.in->next()) % 8) - 2;  // some below 0
}

const char *name(VeskMenuButton *self, void *, int index) {
    meddle(self);
    return index >= 0 && index < 4 ? kNames[index] : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    hostsim::SimHost host(hostsim::SimHost::Weight::Light);  // nothing here reads pixels or the log
    state = State{};
    state.in = &in;
    state.host = &host;
    LWPanelFuncs *panels = host.panelFuncs();
    state.panel = panels->create("Menu buttons", panels);
    int shape = in.next();
    // Widths the host can paint (it paints every pixel), negative ones too.
    state.button[0] = pc.menuCreate(host.global(), state.panel, in.next() % 700, (shape & 1) ? "Filter" : nullptr,
                                    (shape & 2) ? kItems : nullptr);
    state.button[1] = pc.menuCreateFunc(host.global(), state.panel, in.next() % 700, "Pick",
                                        (shape & 4) ? name : nullptr, (shape & 8) ? count : nullptr);
    for (VeskMenuButton *b : state.button) pc.menuSetCallback(b, select, nullptr);
    panels->open(state.panel, PANF_NOBUTT);
    for (int step = 0; step < 32 && !in.empty() && (state.button[0] || state.button[1]); ++step) {
        int v = in.next();
        int i = state.button[v & 1] ? v & 1 : 1 - (v & 1);
        act(i, v >> 1);
    }
    destroy(0);
    destroy(1);
    panels->close(state.panel);  // an open panel is not destroyed
    panels->destroy(state.panel);
    return 0;
}
