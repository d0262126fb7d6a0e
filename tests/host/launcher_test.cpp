// The live host's launcher loads copies of the clients: what it tells the developer, the
// commands it lists and every refusal, names the developer's files, never the copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/host/launcher.h"
#include "hostsim/core/sim_host.h"

namespace {

TEST(LiveLauncher, NamesTheClientsOwnFilesNeverItsCopies) {
    const struct {
        const char *name;
        std::vector<std::string> clients;
        std::string start;
        bool loads;
        std::string error;  // the whole refusal, or its start for the loader's
    } cases[] = {
        {"the one named", {VESK_PLUGIN_RUNAWAY, VESK_PLUGIN_NEEDS_SERVICE}, "VeskTest_NeedsService", true, ""},
        {"none by that name", {VESK_PLUGIN_RUNAWAY}, "Nobody", false,
         "no \"LayoutGeneric\" server named Nobody in " VESK_PLUGIN_RUNAWAY},
        {"no plug-in", {VESK_PLUGIN_NO_DESCRIPTOR}, "", false, VESK_PLUGIN_NO_DESCRIPTOR " is not a plug-in module"},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        hostsim::SimHost host;
        live::Launcher launcher(host, VESK_MODULE_FILE, {}, t.clients, t.start);
        std::string error;
        ASSERT_EQ(launcher.load(error), t.loads) << error;
        if (t.loads) {
            EXPECT_EQ(launcher.command(), t.start);
            EXPECT_EQ(launcher.commands(), (std::vector<std::string>{std::string(VESK_PLUGIN_RUNAWAY) + ": VeskTest_Runaway",
                                                                     std::string(VESK_PLUGIN_NEEDS_SERVICE) +
                                                                         ": VeskTest_NeedsService"}));
        } else {
            EXPECT_EQ(error.rfind(t.error, 0), 0u) << error;
        }
    }
}

}  // namespace
