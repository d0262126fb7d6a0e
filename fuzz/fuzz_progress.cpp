// Progress panels on the simulated host, every entry called in any order with arbitrary
// values and texts (null, empty, long), while the host answers open and handle() with
// what the input says (the window closed, an error, anything), the user closes the
// window at handle() and answers the abort question yes or no, and the services or the
// panel are refused: nothing leaks or is read after it is freed, and the window goes
// with the progress.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_input.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"
#include "module/tables.h"

namespace {

const VeskPanelProgress &pp = vesk::kPanelProgress;

struct State {
    FuzzInput *in = nullptr;
    hostsim::SimHost *host = nullptr;
    LWPanelFuncs panels{};  // the host's, with open and handle answering from the input
    std::string longText;
};

State state;

// Most calls answer what the host would; a few answer an arbitrary int.
int answer(int real) {
    int v = state.in->next();
    return (v & 3) == 0 ? v >> 2 : real;
}

int open(LWPanelID panel, int flags) { return answer(state.host->panelFuncs()->open(panel, flags)); }
int handle(LWPanelID panel, int flags) { return answer(state.host->panelFuncs()->handle(panel, flags)); }

void *global(const char *name, int use) {
    void *service = state.host->global()(name, use);
    return service && std::strcmp(name, kPanelServiceName) == 0 ? &state.panels : service;
}

// The user, at every handle(): now and then closes the window and prepares an answer.
void user(LWPanelID panel) {
    int v = state.in->next();
    if ((v & 3) != 0) return;
    state.host->queueAnswer((v >> 2) & 1);
    if (state.host->panel(panel)->open) hostsim::SimUser(*state.host).closeWindow(panel);
}

const char *text(int v) {
    switch (v & 3) {
    case 0: return nullptr;
    case 1: return "";
    case 2: return "Item 3 of 256";
    default: return state.longText.c_str();
    }
}

void call(VeskProgressPanel *&p, int v) {
    FuzzInput &in = *state.in;
    int n = in.coordinate();
    switch (static_cast<unsigned>(v) % 16) {
    case 0: pp.openProgress(p, text(v >> 4)); break;
    case 1: pp.closeProgress(p); break;
    case 2: pp.isProgressOpen(p); break;
    case 3: pp.checkAbort(p); break;
    case 4: pp.updateProgress(p, n, text(v >> 4)); break;
    case 5: pp.setAbortText(p, text(v >> 4), text(v >> 6), text(v >> 8)); break;
    case 6: pp.setProgressTotal(p, n); pp.getProgressTotal(p); break;
    case 7: pp.setProgressValue(p, n); pp.getProgressValue(p); break;
    case 8: pp.setProgressText(p, text(v >> 4)); pp.getProgressText(p); break;
    case 9: pp.incrementProgress(p); break;
    case 10: pp.setProgressValueText(p, n, text(v >> 4)); break;
    case 11: pp.getHostPanel(p); break;
    case 12:
        pp.freeProgress(p);
        p = nullptr;
        break;
    case 13:
        if (!p) p = pp.newProgress(global);
        break;
    case 14: pp.reserved0(), pp.reserved2(), pp.reserved4(), pp.reserved6(), pp.reserved11(); break;
    case 15: pp.reserved1(p), pp.reserved3(p), pp.reserved27(p); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    hostsim::SimHost host(hostsim::SimHost::Weight::Light);  // nothing here reads pixels or the log
    state.in = &in;
    state.host = &host;
    state.panels = *host.panelFuncs();
    state.panels.open = open;
    state.panels.handle = handle;
    state.longText.assign(600, 'w');
    int shape = in.next();
    if (shape & 1) host.refuseService(kMessageServiceName);
    if (shape & 2) host.refusePanels(true);
    if ((shape & 12) == 12) host.refuseService(kPanelServiceName);
    host.onHandle(user);
    VeskProgressPanel *p = pp.newProgress(global);
    for (int step = 0; step < 64 && !in.empty(); ++step) call(p, in.next());
    pp.freeProgress(p);
    host.onHandle(nullptr);
    // The progress's window goes with it.
    if (!host.panels().empty()) std::abort();
    return 0;
}
