// vesk-session [module file]
//
// Loads the module (by default the one built with this program) on the simulated host,
// activates each of its five services by name through the host's global function, and
// prints what it found.
#include <cstdio>
#include <cstring>
#include <string>

#include "hostsim/plugin_loader.h"
#include "hostsim/sim_host.h"
#include "include/vesk_panels.h"

namespace {

struct Service {
    const char *name;
    size_t slots;
};

constexpr Service kServices[] = {
    {VESK_PANEL_TOOLS, sizeof(VeskPanelTools) / sizeof(void *)},
    {VESK_PANEL_CONTROLS, sizeof(VeskPanelControls) / sizeof(void *)},
    {VESK_PANEL_PROGRESS, sizeof(VeskPanelProgress) / sizeof(void *)},
    {VESK_PANEL_DRAW, sizeof(VeskPanelDraw) / sizeof(void *)},
    {VESK_RASTER_DRAW, sizeof(VeskRasterDraw) / sizeof(void *)},
};

int usage(FILE *to) {
    std::fprintf(to, "usage: vesk-session [module file]\n"
                     "Loads the module on the simulated host and activates its services\n"
                     "(default module: %s).\n",
                 VESK_DEFAULT_MODULE);
    return to == stdout ? 0 : 2;
}

// Activates every service; answers how many could not be had.
int activateAll(hostsim::SimHost &host) {
    int missing = 0;
    for (const Service &s : kServices) {
        void *table = host.global()(s.name, GFUSE_TRANSIENT);
        if (!table) {
            std::fprintf(stderr, "vesk-session: the module offers no service %s\n", s.name);
            ++missing;
            continue;
        }
        std::printf("  %-20s %2zu slots\n", s.name, s.slots);
    }
    return missing;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 2) return usage(stderr);
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) return usage(stdout);
    std::string file = argc == 2 ? argv[1] : VESK_DEFAULT_MODULE;

    hostsim::SimHost host;
    std::string error;
    std::unique_ptr<hostsim::Plugin> module = hostsim::Plugin::load(host, file, error);
    if (!module) {
        std::fprintf(stderr, "vesk-session: %s\n", error.c_str());
        return 1;
    }
    std::printf("Loaded %s (%zu \"Global\" servers)\n", file.c_str(), module->globalServers().size());
    int missing = activateAll(host);
    if (missing) return 1;
    std::printf("All %zu services activated.\n", std::size(kServices));
    return 0;
}
