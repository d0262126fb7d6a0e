/*
 * Checks the module descriptor a host reads and the activation function behind each of its five
 * services. One table of name, function and expected data pointer drives the tests: the first
 * compares it with the exported server list entry by entry, the other two call the functions
 * directly with a local record. No simulated host is created, so the activations run with a null
 * GlobalFunc.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "module/descriptor.h"
#include "module/tables.h"

namespace {

using Activate = int (*)(int, GlobalFunc, void *, void *);

struct Service {
    const char *name;
    Activate activate;
    const void *table;
};

// Order matters: entry i is compared with serverDefs[i]. A service added to the module needs a row
// here, and the loop bound of 5 and the terminator's index move with it.
const Service kServices[] = {
    {"Vesk_PanelTools", vesk::activatePanelTools, &vesk::kPanelTools},
    {"Vesk_PanelControls", vesk::activatePanelControls, &vesk::kPanelControls},
    {"Vesk_PanelProgress", vesk::activatePanelProgress, &vesk::kPanelProgress},
    {"Vesk_PanelDraw", vesk::activatePanelDraw, &vesk::kPanelDraw},
    {"Vesk_RasterDraw", vesk::activateRasterDraw, &vesk::kRasterDraw},
};

TEST(ModuleDescriptor, MembersAndServerList) {
    EXPECT_EQ(_mod_descrip.sysSync, 0x04121994u);
    EXPECT_EQ(_mod_descrip.sysVersion, 3u);
    EXPECT_EQ(_mod_descrip.sysMachine, 0x300u);
    EXPECT_EQ(_mod_descrip.startup, &vesk::moduleStartup);
    EXPECT_EQ(_mod_descrip.shutdown, &vesk::moduleShutdown);
    // Non-null server data although nothing is set up.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(_mod_descrip.startup()), 4u);
    const ServerRecord *s = _mod_descrip.serverDefs;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(s[i].className, "Global");
        EXPECT_STREQ(s[i].name, kServices[i].name);
        EXPECT_EQ(s[i].activate, kServices[i].activate);
        EXPECT_EQ(s[i].tagInfo, nullptr);
    }
    // The all-null entry after the services ends the list, which carries no count.
    EXPECT_EQ(s[5].className, nullptr);
    EXPECT_EQ(s[5].name, nullptr);
    EXPECT_EQ(s[5].activate, nullptr);
    EXPECT_EQ(s[5].tagInfo, nullptr);
}

TEST(Activation, BadVersionLeavesTheRecordUntouched) {
    for (const Service &service : kServices) {
        for (int version : {0, 2, -1}) {
            SCOPED_TRACE(service.name);
            // Only its address is used: a data pointer still equal to it shows that the refused
            // activation wrote nothing there.
            int sentinel;
            GlobalService local{service.name, &sentinel};
            EXPECT_EQ(service.activate(version, nullptr, &local, nullptr), 1);
            EXPECT_EQ(local.data, &sentinel);
            EXPECT_STREQ(local.id, service.name);
        }
    }
}

TEST(Activation, HandsOutTheSameTableWhateverTheName) {
    for (const Service &service : kServices) {
        SCOPED_TRACE(service.name);
        GlobalService first{service.name, nullptr};
        GlobalService second{"Some_OtherService", nullptr};
        EXPECT_EQ(service.activate(1, nullptr, &first, nullptr), 0);
        // 4 is the server data that startup returns; passing it instead of null must not change
        // the table either.
        EXPECT_EQ(service.activate(1, nullptr, &second, reinterpret_cast<void *>(4)), 0);
        EXPECT_EQ(first.data, service.table);
        EXPECT_EQ(second.data, service.table);
    }
}

}  // namespace
