// The descriptor and server list of a loaded file, checked within its image before any
// of its functions is called: a fixture image in memory, spoilt one way per case.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "hostsim/loading/plugin_image.h"

namespace {

using hostsim::ImageSegment;

int activate(int, GlobalFunc, void *, void *) { return AFUNC_OK; }

// One segment: a descriptor, names, three records (two servers and the null one), and at
// its end bytes with no NUL among them.
struct Image {
    alignas(16) unsigned char bytes[512] = {};
    ModuleDescriptor *descriptor = reinterpret_cast<ModuleDescriptor *>(bytes);
    char *names = reinterpret_cast<char *>(bytes + 64);
    ServerRecord *records = reinterpret_cast<ServerRecord *>(bytes + 128);
    char *tail = reinterpret_cast<char *>(bytes + 480);
    ImageSegment segment{address(bytes), address(bytes + sizeof bytes)};
    std::optional<std::size_t> symbolSize = sizeof(ModuleDescriptor);
    const void *symbol = bytes;

    Image() {
        std::memcpy(names, "Global\0First\0Second", 20);
        std::memset(tail, 'x', 32);
        *descriptor = {kModuleSysSync, kModuleSysVersion, kModuleSysMachine, nullptr, nullptr, records};
        records[0] = {names, names + 7, activate, nullptr};
        records[1] = {names, names + 13, activate, nullptr};
        records[2] = {nullptr, nullptr, nullptr, nullptr};
    }
    static std::uintptr_t address(const void *p) { return reinterpret_cast<std::uintptr_t>(p); }
};

struct Spoilt {
    const char *name;
    void (*spoil)(Image &);
    const char *why;  // empty: accepted
};

const Spoilt kCases[] = {
    {"whole", [](Image &) {}, ""},
    {"symbol too small", [](Image &i) { i.symbolSize = 4; }, "_mod_descrip is 4 bytes, too small"},
    {"descriptor outside the image", [](Image &i) { i.segment.begin = Image::address(i.records); },
     "_mod_descrip does not lie within the file's image"},
    {"descriptor misaligned", [](Image &i) { i.symbol = i.bytes + 1; }, "_mod_descrip does not lie within"},
    {"descriptor cut by the image's end", [](Image &i) { i.segment.end = i.segment.begin + 8; },
     "_mod_descrip does not lie within"},
    {"another sysVersion", [](Image &i) { i.descriptor->sysVersion = 2; }, "sysVersion 2, expected 3"},
    {"another sysMachine", [](Image &i) { i.descriptor->sysMachine = 0x8664; },
     "sysMachine 0x00008664, expected 0x00000300"},
    {"list outside the image", [](Image &i) { i.descriptor->serverDefs = reinterpret_cast<ServerRecord *>(16); },
     "its server list does not lie within the file's image"},
    // Two records and then the end of the image, where the null record should have been.
    {"list without its null record", [](Image &i) { i.segment.end = Image::address(i.records + 2); },
     "runs out of the file's image after 2 records, without its null record"},
    {"class name outside the image", [](Image &i) { i.records[1].className = "elsewhere"; },
     "server record 2: its class name does not lie within the file's image"},
    {"name that does not end within the image", [](Image &i) { i.records[1].name = i.tail; },
     "server record 2: its name does not lie within the file's image"},
    {"record without activation", [](Image &i) { i.records[1].activate = nullptr; },
     "server record 2 (class \"Global\") has no activation function"},
};

TEST(PluginImage, DescriptorAndServerListMustLieWithinTheImage) {
    for (const Spoilt &c : kCases) {
        SCOPED_TRACE(c.name);
        Image image;
        c.spoil(image);
        std::vector<const ServerRecord *> servers;
        std::string why;
        bool accepted = hostsim::checkDescriptor({image.segment}, image.symbol, image.symbolSize, servers, why);
        if (!*c.why) {
            ASSERT_TRUE(accepted) << why;
            ASSERT_EQ(servers.size(), 2u);
            EXPECT_STREQ(servers[1]->name, "Second");
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_TRUE(servers.empty());
        }
    }
}

// A list that goes on through the image: its null record must come within 1024 records,
// the null one counted, wherever the image ends.
TEST(PluginImage, TheServerListEndsWithin1024Records) {
    struct Case {
        size_t servers;  // records before the null one
        bool accepted;
    };
    const Case cases[] = {{1, true}, {1023, true}, {1024, false}, {1025, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.servers);
        const char name[] = "Global";
        std::vector<ServerRecord> records(c.servers + 2, ServerRecord{name, name, activate, nullptr});
        records[c.servers] = {nullptr, nullptr, nullptr, nullptr};
        ModuleDescriptor descriptor = {kModuleSysSync, kModuleSysVersion, kModuleSysMachine, nullptr, nullptr,
                                       records.data()};
        const std::vector<ImageSegment> image = {
            {Image::address(&descriptor), Image::address(&descriptor + 1)},
            {Image::address(records.data()), Image::address(records.data() + records.size())},
            {Image::address(name), Image::address(name + sizeof name)}};
        std::vector<const ServerRecord *> servers;
        std::string why;
        EXPECT_EQ(hostsim::checkDescriptor(image, &descriptor, sizeof descriptor, servers, why), c.accepted) << why;
        EXPECT_EQ(servers.size(), c.accepted ? c.servers : 0u);
        if (!c.accepted) {
            EXPECT_NE(why.find("no null record within 1024 records"), std::string::npos) << why;
        }
    }
}

}  // namespace
