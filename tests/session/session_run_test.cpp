// Whole sessions: the showcase played end to end, and bad input refused with nothing
// written.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/session/session.h"
#include "host/generic_server.h"
#include "hostsim/plugin_loader.h"
#include "hostsim/png.h"
#include "hostsim/sim_host.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string readAll(std::FILE *f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    return s;
}

class SessionRun : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vesk-session-test-" + std::string(
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        options_.module = VESK_MODULE_FILE;
        options_.client = VESK_SHOWCASE_FILE;
        options_.script = std::string(VESK_SESSIONS_DIR) + "/showcase.session";
        options_.output = (root_ / "out").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    int run() {
        std::FILE *out = std::tmpfile(), *err = std::tmpfile();
        int status = session::runSession(options_, out, err);
        out_ = readAll(out);
        err_ = readAll(err);
        std::fclose(out);
        std::fclose(err);
        return status;
    }

    fs::path script(const std::string &text) {
        fs::path file = root_ / "my.session";
        std::ofstream(file, std::ios::binary) << text;
        options_.script = file.string();
        return file;
    }

    // A failed run leaves the output folder as it was and no staging folder behind.
    void expectNothingWritten() {
        EXPECT_TRUE(fs::exists(root_ / "out" / "kept"));
        EXPECT_FALSE(fs::exists(root_ / "out" / session::kLogFile));
        EXPECT_FALSE(fs::exists(root_ / "out.partial"));
    }
    void keepAnOldOutput() {
        fs::create_directories(root_ / "out");
        std::ofstream(root_ / "out" / "kept") << "from an earlier run";
    }

    fs::path root_;
    session::SessionOptions options_;
    std::string out_, err_;
};

TEST_F(SessionRun, TheShowcasePlaysEveryStepAndWritesFramesIndexAndLog) {
    keepAnOldOutput();
    ASSERT_EQ(run(), 0) << err_;
    fs::path out = root_ / "out";
    EXPECT_FALSE(fs::exists(out / "kept"));  // the folder is replaced as a whole
    std::string log = readFile(out / session::kLogFile);
    std::string index = readFile(out / session::kIndexFile);

    // The host activated the client's command, which asked for the services by name.
    EXPECT_NE(log.find("activate(\"LayoutGeneric\", \"VeskShowcase_SceneBrowser\")"), std::string::npos);
    for (const char *name : {"Vesk_PanelControls", "Vesk_PanelTools", "Vesk_PanelProgress", "Vesk_PanelDraw",
                             "Vesk_RasterDraw"})
        EXPECT_NE(log.find(std::string("global(\"") + name + "\", 0)"), std::string::npos) << name;
    // The progress window was closed twice and the abort question answered no, then yes.
    size_t no = log.find("msgYesNo(\"Rebuild scene\", \"Stop rebuilding the scene?\"");
    ASSERT_NE(no, std::string::npos);
    EXPECT_NE(log.find("-> 0", no), std::string::npos);
    EXPECT_NE(log.find("msgYesNo(\"Rebuild scene\"", no + 1), std::string::npos);
    // Both standalone bars are on the panel: the hue bar (horizontal, 200 long) and the
    // brightness bar (vertical, 180 long), each with its own canvas control.
    EXPECT_NE(log.find("addControl(panel 1, \"CanvasControl\", 19, 200, 15, \"\")"), std::string::npos);
    EXPECT_NE(log.find("addControl(panel 1, \"CanvasControl\", 19, 15, 180, \"\")"), std::string::npos);
    // The user closed the browser at the end and the client went.
    EXPECT_NE(log.find("userCloseWindow(panel 1)"), std::string::npos);
    EXPECT_NE(log.find("panelDestroy(panel 1)"), std::string::npos);
    EXPECT_NE(log.find("activate(\"VeskShowcase_SceneBrowser\") -> 0"), std::string::npos);
    // No address leaks into the log.
    EXPECT_EQ(log.find("0x7f"), std::string::npos);

    for (const char *frame : {"01-start.png", "09-lights-only.png", "11-progress.png", "13-after-rebuild.png"}) {
        EXPECT_NE(index.find(frame), std::string::npos) << frame;
        EXPECT_EQ(fs::exists(out / frame), hostsim::pngSupported()) << frame;
    }
    EXPECT_NE(out_.find("  at handle 40 of \"Rebuilding scene\": snapshot progress"), std::string::npos)
        << out_;
    EXPECT_EQ(out_.substr(out_.rfind("Frames: ")), "Frames: " + options_.output + "\n");
}

TEST_F(SessionRun, TheLogIsTheSameOnEveryRun) {
    ASSERT_EQ(run(), 0) << err_;
    std::string first = readFile(root_ / "out" / session::kLogFile);
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_EQ(readFile(root_ / "out" / session::kLogFile), first);
}

TEST_F(SessionRun, EveryExampleSessionPlays) {
    for (const char *name : {"scrollbar", "menu", "list", "progress"}) {
        options_.script = std::string(VESK_SESSIONS_DIR) + "/" + name + ".session";
        EXPECT_EQ(run(), 0) << name << ": " << err_;
        EXPECT_EQ(out_.find("misuse"), std::string::npos) << name << ": " << out_;
    }
}

TEST_F(SessionRun, EachMisuseIsPrintedAndTheSessionStillPlays) {
    options_.prepareHost = [](hostsim::SimHost &host) { host.misuse("panelSet", "a misuse made for the test"); };
    ASSERT_EQ(run(), 0) << err_;
    EXPECT_NE(out_.find("misuse: panelSet: a misuse made for the test\n"), std::string::npos) << out_;
}

TEST(ShowcaseActivation, RefusesVersionsOtherThanTwoAndLeavesTheLocalRecord) {
    hostsim::SimHost host;
    std::string error;
    auto showcase = hostsim::Plugin::load(host, VESK_SHOWCASE_FILE, error);
    ASSERT_NE(showcase, nullptr) << error;
    ASSERT_EQ(showcase->otherServers().size(), 1u);
    const hostsim::PluginServer &command = showcase->otherServers()[0];
    for (int version : {1, 3}) {
        LWLayoutGeneric local{};
        EXPECT_EQ(command.activate(version, host.global(), &local, showcase->serverData()), AFUNC_BADVERSION)
            << version;
        EXPECT_EQ(local.data, nullptr);
    }
    EXPECT_TRUE(host.log().calls().empty());  // refused before any host call
}

struct BadRun {
    const char *name;
    void (*set)(session::SessionOptions &, const fs::path &root);
    const char *says;
};

class SessionRefusal : public SessionRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(SessionRefusal, ExitsWithAClearErrorAndWritesNothing) {
    keepAnOldOutput();
    GetParam().set(options_, root_);
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(GetParam().says), std::string::npos) << err_;
    expectNothingWritten();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SessionRefusal,
    ::testing::Values(
        BadRun{"MissingModule", [](session::SessionOptions &o, const fs::path &) { o.module = "/no/such/vesk.so"; },
               "/no/such/vesk.so"},
        BadRun{"ForeignClient",
               [](session::SessionOptions &o, const fs::path &) { o.client = VESK_PLUGIN_NO_DESCRIPTOR; },
               "has no _mod_descrip"},
        BadRun{"ClientAsModule",
               [](session::SessionOptions &o, const fs::path &) { o.module = VESK_SHOWCASE_FILE; },
               "not the Vesk Panels module"},
        BadRun{"ModuleAsClient", [](session::SessionOptions &o, const fs::path &) { o.client = VESK_MODULE_FILE; },
               "has no \"LayoutGeneric\" server"},
        // A command that returns at once, without running the script.
        BadRun{"ClientThatDoesNotLoop",
               [](session::SessionOptions &o, const fs::path &) { o.client = VESK_PLUGIN_CLIENT; },
               "returned before the session ended"},
        BadRun{"ClientWithoutAPanel",
               [](session::SessionOptions &o, const fs::path &) {
                   o.prepareHost = [](hostsim::SimHost &host) { host.refusePanels(true); };
               },
               "was not played); it showed the error \"the host could not create the browser panel\""},
        BadRun{"ModuleWithoutControls",
               [](session::SessionOptions &o, const fs::path &) {
                   o.prepareHost = [](hostsim::SimHost &host) { host.refuseService("Vesk_PanelControls"); };
               },
               "refused to run: its activation answered 2 (bad global); it showed the error \"the Vesk "
               "Panels module is not loaded (a Vesk_ service is missing)\""}),
    [](const ::testing::TestParamInfo<BadRun> &info) { return std::string(info.param.name); });

TEST_F(SessionRun, AScriptLineThatDoesNotParseIsNamedAndNothingRuns) {
    keepAnOldOutput();
    fs::path file = script("snapshot start\nclick 10 ten\n");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(file.string() + ":2: y must be a whole number"), std::string::npos) << err_;
    EXPECT_EQ(out_, "");  // nothing was loaded
    expectNothingWritten();
}

TEST_F(SessionRun, AWindowThatIsNotThereStopsTheSession) {
    keepAnOldOutput();
    fs::path file = script("snapshot start\nwindow \"Nowhere\"\nsnapshot never\n");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err_.find(file.string() + ":2: no open window is titled \"Nowhere\""), std::string::npos) << err_;
    EXPECT_EQ(out_.find("never"), std::string::npos) << out_;  // the steps after it are not played
    expectNothingWritten();
}

TEST_F(SessionRun, PointerStepsAndSnapshotsFollowTheChosenWindow) {
    script("answer yes\n"
           "at handle 3 of \"Rebuilding scene\": snapshot progress\n"
           "at handle 3 of \"Rebuilding scene\": close\n"
           "click 560 20\n"
           "idle 2\n"
           "snapshot browser\n");
    ASSERT_EQ(run(), 0) << err_;
    std::string index = readFile(root_ / "out" / session::kIndexFile);
    EXPECT_NE(index.find("01-progress.png"), std::string::npos);
    EXPECT_NE(index.find("window \"Rebuilding scene\""), std::string::npos);
    EXPECT_NE(index.find("window \"Scene Browser\""), std::string::npos);
    std::string log = readFile(root_ / "out" / session::kLogFile);
    // Closed at the third step, answered yes: the rebuild stopped there.
    EXPECT_EQ(log.find("\"Item 4 of 256\""), std::string::npos);
    EXPECT_NE(log.find("\"Item 3 of 256\""), std::string::npos);
}

}  // namespace
