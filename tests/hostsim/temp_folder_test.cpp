// The tests' temporary folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "hostsim/testing/temp_folder.h"

namespace {

// Two folders made with one prefix must differ, and leaving the inner scope must remove them with
// their contents. The second test, built only off Windows, covers a temporary directory that does
// not exist.
TEST(TempFolder, IsNewUnderTheTemporaryFolderAndGoesWithAllItHolds) {
    std::filesystem::path made;
    {
        hostsim::TempFolder a("vesk-temp-test"), b("vesk-temp-test");
        // Copied out because a is gone by the time the path is checked.
        made = a.path();
        EXPECT_NE(a.path(), b.path());
        std::filesystem::path temp = std::filesystem::temp_directory_path();
        if (!temp.has_filename()) temp = temp.parent_path();  // Windows ends it with a separator
        EXPECT_EQ(a.path().parent_path(), temp);
        EXPECT_EQ(a.path().filename().string().rfind("vesk-temp-test-", 0), 0u);
        std::filesystem::create_directories(a / "x" / "y");
    }
    EXPECT_FALSE(std::filesystem::exists(made));
}

#if !defined(_WIN32)
TEST(TempFolderDeathTest, ABrokenTmpdirStopsTheProgramInsteadOfUsingTheCurrentFolder) {
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    // The statement runs in a child process, so the changed TMPDIR never reaches this one or later
    // tests.
    EXPECT_DEATH(
        {
            setenv("TMPDIR", "/no/such/folder", 1);
            hostsim::TempFolder t("vesk-temp-test");
        },
        "cannot create a temporary folder for vesk-temp-test");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before);
}
#endif

}  // namespace
