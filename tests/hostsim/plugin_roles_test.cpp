// The module told from other files, and the command a session starts chosen among its
// clients' servers, with the errors the runner and the live host print.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostsim/core/sim_host.h"
#include "hostsim/loading/plugin_loader.h"
#include "hostsim/loading/plugin_roles.h"
#include "tests/plugins/test_client.h"

namespace {

using hostsim::Plugin;
using hostsim::SimHost;

std::unique_ptr<Plugin> loaded(SimHost &host, const char *path) {
    std::string error;
    std::unique_ptr<Plugin> plugin = Plugin::load(host, path, error);
    EXPECT_NE(plugin, nullptr) << error;
    return plugin;
}

TEST(PluginRoles, TheModuleIsTheFileWithAllFiveServices) {
    SimHost host;
    std::unique_ptr<Plugin> module = loaded(host, VESK_MODULE_FILE);
    std::string error;
    EXPECT_TRUE(hostsim::checkModule(*module, error)) << error;
    // A client with a "Global" server of its own is still not the module.
    std::unique_ptr<Plugin> client = loaded(host, VESK_PLUGIN_CLIENT);
    EXPECT_FALSE(hostsim::checkModule(*client, error));
    EXPECT_EQ(error, std::string(VESK_PLUGIN_CLIENT) +
                         ": not the Vesk Panels module (it has no \"Global\" server Vesk_PanelTools)");
}

struct PickCase {
    const char *name;
    std::vector<const char *> clients;
    std::string wanted;
    const char *picked;  // the server started, or null
    std::string error;
};

const PickCase kPickCases[] = {
    {"TheOnlyOne", {VESK_SHOWCASE_FILE}, "", "VeskShowcase_SceneBrowser", ""},
    {"TheOnlyOneOfSeveralClients", {VESK_MODULE_FILE, VESK_SETTINGS_FILE}, "", "VeskExample_Settings", ""},
    {"TheNamedOne", {VESK_PLUGIN_CLIENT, VESK_SHOWCASE_FILE}, TEST_CLIENT_COMMAND, TEST_CLIENT_COMMAND, ""},
    {"SeveralAndNoneNamed",
     {VESK_PLUGIN_CLIENT, VESK_SHOWCASE_FILE},
     "",
     nullptr,
     "the clients have 2 \"LayoutGeneric\" servers: name one with --start"},
    {"NoneOfTheName",
     {VESK_SHOWCASE_FILE, VESK_SETTINGS_FILE},
     "VeskShowcase",
     nullptr,
     "no \"LayoutGeneric\" server named VeskShowcase in " VESK_SHOWCASE_FILE ", " VESK_SETTINGS_FILE},
    // The module's servers are all "Global": services, not commands.
    {"None", {VESK_MODULE_FILE}, "", nullptr, "no \"LayoutGeneric\" server to start in " VESK_MODULE_FILE},
};

class PickCommand : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickCommand, StartsTheNamedOrTheOnlyCommand) {
    const PickCase &c = GetParam();
    SimHost host;
    std::vector<std::unique_ptr<Plugin>> plugins;
    std::vector<const Plugin *> clients;
    for (const char *path : c.clients) {
        plugins.push_back(loaded(host, path));
        ASSERT_NE(plugins.back(), nullptr);
        clients.push_back(plugins.back().get());
    }
    hostsim::Command picked;
    std::string error;
    bool found = hostsim::pickCommand(clients, c.wanted, picked, error);
    if (!c.picked) {
        EXPECT_FALSE(found);
        EXPECT_EQ(error, c.error);
        return;
    }
    ASSERT_TRUE(found) << error;
    EXPECT_EQ(picked.server->name, c.picked);
    // The server is the picked plug-in's own, so that activating it runs that file's code.
    const std::vector<hostsim::PluginServer> &own = picked.plugin->otherServers();
    EXPECT_TRUE(picked.server >= own.data() && picked.server < own.data() + own.size());
}

INSTANTIATE_TEST_SUITE_P(Clients, PickCommand, ::testing::ValuesIn(kPickCases),
                         [](const ::testing::TestParamInfo<PickCase> &info) { return std::string(info.param.name); });

}  // namespace
