// The installed programs' default module: the one where the package puts it beside the
// program, found from the program's own folder, else the build tree's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "session/installed_module.h"

namespace {

namespace fs = std::filesystem;

TEST(DefaultModule, TheInstalledOneWhereItIsElseTheBuildTrees) {
    // This test program lives in <build>/tests, the module in <build>: "../vesk.so" from
    // here is where an install's bin/ has ../plugins/vesk.so.
    const std::string name = fs::path(VESK_MODULE_FILE).filename().string();
    const std::string found = session::defaultModule("../" + name, "build-tree");
    EXPECT_TRUE(fs::equivalent(found, VESK_MODULE_FILE)) << found;
    EXPECT_EQ(found.find(".."), std::string::npos) << found;  // a path a person reads
    EXPECT_EQ(session::defaultModule("../no-such-folder/" + name, "build-tree"), "build-tree");
    EXPECT_EQ(session::defaultModule("..", "build-tree"), "build-tree");  // a folder is no module
}

}  // namespace
