// The live host's recorder: what it writes plays back as what was done, and it takes no
// file that was there before it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/host/recorder.h"
#include "session/script.h"
#include "hostsim/testing/temp_folder.h"

namespace {

std::string contents(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Recorder, TypedCharactersJoinIntoOneStepThatReadsBackTheSameText) {
    hostsim::TempFolder dir("vesk-recorder-test");
    const std::string file = (dir / "r.session").string();
    const std::string typed = "say \"C:\\\" #1";
    {
        live::Recorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(file, "vesk-session", error)) << error;
        recorder.step("window " + session::quoteText("a \"quoted\" title"));
        for (char c : typed) recorder.step("type " + session::quoteText(std::string(1, c)));
        // On the file at once, as one step, for a host that is killed now.
        const std::string now = contents(file);
        EXPECT_EQ(now.substr(now.rfind('\n', now.size() - 2) + 1), "type " + session::quoteText(typed) + "\n");
        recorder.prepare("choose 1");
        recorder.step("type \"x\"");  // after a prepared line: a step of its own, after it
        for (char c : std::string("\\\"")) recorder.step("type " + session::quoteText(std::string(1, c)));
    }
    session::Script script;
    std::string error;
    ASSERT_TRUE(session::parseScript(contents(file), file, script, error)) << error << "\n" << contents(file);
    ASSERT_EQ(script.steps.size(), 5u) << contents(file);
    EXPECT_EQ(script.steps[0].title, "a \"quoted\" title");
    EXPECT_EQ(script.steps[1].text, typed);
    EXPECT_EQ(script.steps[2].kind, session::StepKind::Choose);
    EXPECT_EQ(script.steps[3].text, "x");
    EXPECT_EQ(script.steps[4].text, "\\\"");
}

TEST(Recorder, AnExistingFileIsLeftAsItIsAndTheRecordingGoesBesideIt) {
    struct Case {
        const char *asked;
        std::vector<const char *> existing;
        const char *written;
    };
    const Case cases[] = {
        {"r.session", {}, "r.session"},
        {"r.session", {"r.session"}, "r-2.session"},
        {"r.session", {"r.session", "r-2.session"}, "r-3.session"},
        {"client.so", {"client.so"}, "client-2.so"},
        {"noext", {"noext"}, "noext-2"},
        {"d.x/r", {"d.x/r"}, "d.x/r-2"},
        {"d.x/.r", {"d.x/.r"}, "d.x/.r-2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.asked);
        hostsim::TempFolder dir("vesk-recorder-test");
        std::filesystem::create_directory(dir / "d.x");
        for (const char *name : c.existing) std::ofstream(dir / name, std::ios::binary) << "not to be touched";
        live::Recorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open((dir / c.asked).string(), "vesk-session", error)) << error;
        recorder.step("close");
        recorder.finish();
        EXPECT_EQ(recorder.path(), (dir / c.written).string());
        for (const char *name : c.existing) EXPECT_EQ(contents(dir / name), "not to be touched") << name;
        EXPECT_NE(contents(dir / c.written).find("vesk-session " + recorder.path() + "\nclose\n"), std::string::npos)
            << contents(dir / c.written);
    }
}

TEST(Recorder, AFileThatCannotBeMadeIsNamed) {
    hostsim::TempFolder dir("vesk-recorder-test");
    live::Recorder recorder;
    std::string error;
    const std::string file = (dir / "no-such-folder" / "r.session").string();
    EXPECT_FALSE(recorder.open(file, "vesk-session", error));
    EXPECT_NE(error.find(file + ": cannot be written"), std::string::npos) << error;
    EXPECT_FALSE(recorder.active());
}

}  // namespace
