// Loading plug-in files as the host does: refusals, a missing library named, a client
// plug-in's servers, and the module itself with its five services.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "hostsim/loading/plugin_loader.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/testing/temp_folder.h"
#include "include/vesk_panels.h"
#include "tests/plugins/test_client.h"

namespace {

namespace fs = std::filesystem;
using hostsim::Plugin;
using hostsim::SimHost;

std::vector<char> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path &path, const std::vector<char> &bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The machine field of the file's headers: e_machine of ELF, Machine of PE.
size_t machineOffset(const std::vector<char> &file) {
#if defined(_WIN32)
    std::uint32_t pe;
    std::memcpy(&pe, file.data() + 0x3C, 4);
    return pe + 4;
#else
    (void)file;
    return 18;
#endif
}

// Each refused before any of its code runs (those with a start-up function abort in it).
TEST(PluginLoader, RefusesFilesThatAreNoModuleNamingThem) {
    hostsim::TempFolder dir("vesk-loader-test");
    std::string text = (dir / "not-a-library.p").string();
    std::ofstream(text) << "not a library\n";
    // The client plug-in cut short, and the client plug-in claiming another machine.
    std::vector<char> client = readBytes(VESK_PLUGIN_CLIENT);
    std::string cut = (dir / "cut-short.p").string(), foreign = (dir / "other-machine.p").string();
    writeBytes(cut, std::vector<char>(client.begin(), client.begin() + client.size() / 2));
    client[machineOffset(client)] ^= 0x40;
    writeBytes(foreign, client);
    struct Case {
        std::string path;
        const char *why;
    };
    const Case cases[] = {
        {"/no/such/folder/plugin.p", "no such file"},
        {dir.path().string(), "folder"},
        {text, "cannot load plug-in"},
        {cut, "the file is cut short"},
        {foreign, "built for another machine"},
        {VESK_PLUGIN_NO_DESCRIPTOR, "has no _mod_descrip"},
        {VESK_PLUGIN_WRONG_SYNC, "sysSync 0x12345678, expected 0x04121994"},
        {VESK_PLUGIN_OTHER_VERSION, "sysVersion 4, expected 3"},
#if defined(_WIN32)
        // An export carries no size: what follows the four bytes is read and refused.
        {VESK_PLUGIN_SMALL_DESCRIPTOR, ""},
#else
        {VESK_PLUGIN_SMALL_DESCRIPTOR, "_mod_descrip is 4 bytes, too small for a module descriptor"},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        SimHost host;
        std::string error;
        EXPECT_EQ(Plugin::load(host, c.path, error), nullptr);
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// The client plug-in as the compiler built it, with one address of what the platform's
// loader reads first (the dynamic section's tables and init on Linux, the export
// directory on Windows) sent far away: refused before the platform sees the file.
TEST(PluginLoader, RefusesABuiltFileWhoseLoaderTablesPointAway) {
    hostsim::TempFolder dir("vesk-loader-test");
    const std::vector<char> client = readBytes(VESK_PLUGIN_CLIENT);
    auto u32 = [](const std::vector<char> &b, size_t at) {
        std::uint32_t v;
        std::memcpy(&v, b.data() + at, 4);
        return v;
    };
    struct Spoilt {
        std::string name;
        size_t at;  // the field sent away
    };
    std::vector<Spoilt> spoilt;
#if defined(_WIN32)
    const size_t optional = u32(client, 0x3C) + 24;
    spoilt.push_back({"export directory", optional + (sizeof(void *) == 8 ? 112 : 96)});
#else
    // The tags a linker writes into every shared object it makes.
    const std::pair<std::uint64_t, const char *> kTags[] = {
        {5, "string table"}, {6, "symbol table"}, {0x6ffffef5, "GNU hash table"}, {25, "init functions"},
        {23, "PLT relocations"}, {7, "relocations"}};
    std::uint64_t phoff, dynamic = 0;
    std::memcpy(&phoff, client.data() + 32, 8);
    for (std::uint16_t i = 0, n = static_cast<std::uint16_t>(u32(client, 56)); i < n; ++i)
        if (u32(client, phoff + 56 * i) == 2) std::memcpy(&dynamic, client.data() + phoff + 56 * i + 8, 8);
    ASSERT_NE(dynamic, 0u);
    for (auto [tag, name] : kTags)
        for (size_t at = dynamic;; at += 16) {
            std::uint64_t t;
            std::memcpy(&t, client.data() + at, 8);
            if (t == 0) break;
            if (t == tag) {
                spoilt.push_back({name, at + 8});
                break;
            }
        }
    ASSERT_GE(spoilt.size(), 4u);  // at least the tables and the init functions
#endif
    for (const Spoilt &c : spoilt) {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes = client;
        const std::uint32_t away = 0x7FFF0000;
        std::memcpy(bytes.data() + c.at, &away, 4);
        std::string path = (dir / ("away.p")).string();
        writeBytes(path, bytes);
        SimHost host;
        std::string error;
        EXPECT_EQ(Plugin::load(host, path, error), nullptr);
        EXPECT_NE(error.find(path + ": its "), std::string::npos) << error;
        EXPECT_NE(error.find("does not lie within"), std::string::npos) << error;
    }
}

// The platform says which library is missing (dlopen), or only that one is (Windows): the
// loader names it either way.
TEST(PluginLoader, NamesTheLibraryAPlugInNeedsThatIsMissing) {
    SimHost host;
    std::string error;
    EXPECT_EQ(Plugin::load(host, VESK_PLUGIN_NEEDS_MISSING, error), nullptr);
    EXPECT_NE(error.find(VESK_PLUGIN_NEEDS_MISSING), std::string::npos) << error;
#if defined(_WIN32)
    EXPECT_NE(error.find("it needs vesk_test_missing.dll, which was not found"), std::string::npos) << error;
#else
    EXPECT_NE(error.find("vesk_test_missing.so"), std::string::npos) << error;
#endif
}

// A library that is there but cannot load for one of its own: the missing one is named.
TEST(PluginLoader, FollowsTheImportChainDownToTheLibraryThatIsMissing) {
    SimHost host;
    std::string error;
    EXPECT_EQ(Plugin::load(host, VESK_PLUGIN_NEEDS_CHAIN, error), nullptr);
    EXPECT_NE(error.find(VESK_PLUGIN_NEEDS_CHAIN), std::string::npos) << error;
#if defined(_WIN32)
    EXPECT_NE(error.find("it needs vesk_test_missing.dll (needed by vesk_test_chain.dll), which was not found"),
              std::string::npos)
        << error;
#else
    EXPECT_NE(error.find("vesk_test_missing.so"), std::string::npos) << error;
#endif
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
