// Names that Windows opens as a device rather than a file.
#include <gtest/gtest.h>

#include <fstream>

#include "session/device_name.h"
#include "session/output_folder.h"
#include "session/script.h"

namespace {

// The result is the path component that names the device, spelled as given, or an empty string
// when there is none.
TEST(DeviceName, AnyCaseAndExtensionInAnyFolderIsTheDevice) {
    struct Case {
        const char *path, *device;
    };
    // The name ends at the first dot, so "Con.tar.gz" matches while "a/b.nul" does not. A folder
    // in the middle of a path counts too, and "nul " keeps its trailing space. Ports need one
    // digit from 1 to 9: "com0" and "com10" are ordinary names.
    const Case cases[] = {
        {"nul", "nul"},          {"NUL.session", "NUL.session"}, {"Con.tar.gz", "Con.tar.gz"},
        {"aux", "aux"},          {"prn.txt", "prn.txt"},         {"com1", "com1"},
        {"COM9.session", "COM9.session"}, {"lpt1", "lpt1"},      {"out/nul.session", "nul.session"},
        {"C:\\frames\\aux\\x", "aux"},    {"nul /x", "nul "},    {"con:", "con:"},
        {"null.session", ""},    {"com0", ""},                   {"com10", ""},
        {"lpt", ""},             {"console", ""},                {"my-nul", ""},
        {"a/b.nul", ""},         {"", ""},                       {"out/", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(session::windowsDeviceName(c.path), c.device);
    }
}

#if defined(_WIN32)
TEST(DeviceName, IsRefusedAsAScriptOrAnOutput) {
    for (const char *name : {"nul.session", "AUX.session", "con.session", "com1"}) {
        SCOPED_TRACE(name);
        session::Script script;
        std::string error;
        EXPECT_FALSE(session::loadScript(name, script, error));
        EXPECT_NE(error.find("is the name of a Windows device"), std::string::npos) << error;
        session::OutputFolder out(name);
        // Cleared so that the message left by loadScript cannot satisfy the check on stage.
        error.clear();
        EXPECT_FALSE(out.stage(error));
        EXPECT_NE(error.find("is the name of a Windows device"), std::string::npos) << error;
        EXPECT_TRUE(out.staging().empty());
    }
}
#endif

}  // namespace
