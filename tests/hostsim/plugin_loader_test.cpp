// Loading plug-in files as the host does: refusals, a client plug-in's servers, and the
// module itself with its five services.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "hostsim/plugin_loader.h"
#include "hostsim/sim_host.h"
#include "include/vesk_panels.h"
#include "tests/plugins/test_client.h"

namespace {

using hostsim::Plugin;
using hostsim::SimHost;

TEST(PluginLoader, RefusesFilesThatAreNoModuleNamingThem) {
    std::string text = (std::filesystem::temp_directory_path() / "vesk-not-a-library.p").string();
    std::ofstream(text) << "not a library\n";
    struct Case {
        std::string path;
        const char *why;
    };
    const Case cases[] = {
        {"/no/such/folder/plugin.p", "no such file"},
        {std::filesystem::temp_directory_path().string(), "folder"},
        {text, "cannot load plug-in"},
        {VESK_PLUGIN_NO_DESCRIPTOR, "has no _mod_descrip"},
        {VESK_PLUGIN_WRONG_SYNC, "sysSync 0x12345678, expected 0x04121994"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        SimHost host;
        std::string error;
        EXPECT_EQ(Plugin::load(host, c.path, error), nullptr);
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::filesystem::remove(text);
}

void *shutdownData;
int shutdowns;

TEST(PluginLoader, RegistersGlobalServersKeepsOthersAndShutsDownWithTheServerData) {
    SimHost host;
    std::string error;
    std::unique_ptr<Plugin> plugin = Plugin::load(host, VESK_PLUGIN_CLIENT, error);
    ASSERT_NE(plugin, nullptr) << error;
    ASSERT_EQ(plugin->globalServers().size(), 1u);
    EXPECT_EQ(plugin->globalServers()[0].name, TEST_CLIENT_GLOBAL);
    ASSERT_EQ(plugin->otherServers().size(), 1u);
    EXPECT_EQ(plugin->otherServers()[0].className, TEST_CLIENT_COMMAND_CLASS);
    EXPECT_EQ(plugin->otherServers()[0].name, TEST_CLIENT_COMMAND);

    auto *state = static_cast<TestClientState *>(host.global()(TEST_CLIENT_GLOBAL, GFUSE_ACQUIRE));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->lastVersion, 1);
    EXPECT_EQ(state->lastServerData, state->serverData);
    EXPECT_EQ(plugin->serverData(), state->serverData);
    EXPECT_EQ(host.acquisitions(TEST_CLIENT_GLOBAL), 1);

    // A server of another class is the caller's to activate, and only when it does.
    EXPECT_EQ(state->commandActivations, 0);
    EXPECT_EQ(plugin->activate(plugin->otherServers()[0], nullptr), AFUNC_OK);
    EXPECT_EQ(state->commandActivations, 1);

    shutdowns = 0;
    shutdownData = nullptr;
    state->onShutdown = [](void *data) {
        ++shutdowns;
        shutdownData = data;
    };
    void *expected = state->serverData;
    plugin.reset();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_EQ(shutdownData, expected);
    EXPECT_EQ(host.global()(TEST_CLIENT_GLOBAL, GFUSE_TRANSIENT), nullptr);
}

struct ServiceCase {
    const char *name;
    size_t slots;
};

const ServiceCase kServices[] = {
    {VESK_PANEL_TOOLS, sizeof(VeskPanelTools) / sizeof(void *)},
    {VESK_PANEL_CONTROLS, sizeof(VeskPanelControls) / sizeof(void *)},
    {VESK_PANEL_PROGRESS, sizeof(VeskPanelProgress) / sizeof(void *)},
    {VESK_PANEL_DRAW, sizeof(VeskPanelDraw) / sizeof(void *)},
    {VESK_RASTER_DRAW, sizeof(VeskRasterDraw) / sizeof(void *)},
};

TEST(PluginLoader, LoadsTheModuleAndActivatesItsFiveServicesByName) {
    SimHost host;
    std::string error;
    std::unique_ptr<Plugin> module = Plugin::load(host, VESK_MODULE_FILE, error);
    ASSERT_NE(module, nullptr) << error;
    EXPECT_EQ(module->descriptor().sysVersion, 3u);
    EXPECT_EQ(module->descriptor().sysMachine, 0x300u);
    EXPECT_NE(module->serverData(), nullptr);
    EXPECT_TRUE(module->otherServers().empty());
    ASSERT_EQ(module->globalServers().size(), std::size(kServices));
    for (size_t i = 0; i < std::size(kServices); ++i) {
        const ServiceCase &s = kServices[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(module->globalServers()[i].name, s.name);
        void *table = host.global()(s.name, GFUSE_ACQUIRE);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(host.global()(s.name, GFUSE_TRANSIENT), table);  // one constant table
        auto *slots = static_cast<void *const *>(table);
        for (size_t k = 0; k < s.slots; ++k) EXPECT_NE(slots[k], nullptr) << "slot " << k;
    }
    module.reset();
    for (const ServiceCase &s : kServices) EXPECT_EQ(host.global()(s.name, GFUSE_TRANSIENT), nullptr) << s.name;
}

}  // namespace
