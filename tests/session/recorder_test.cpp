// The live host's recorder: what it writes plays back as what was done, and it takes no
// file that was there before it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/host/recorder.h"
#include "session/script.h"
#include "tests/session/step_print.h"
#include "hostsim/testing/temp_folder.h"

namespace {

std::string contents(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A step as the parser makes it from one line of a script.
session::Step parsed(const std::string &line) {
    session::Script script;
    std::string error;
    EXPECT_TRUE(session::parseScript(line, "t.session", script, error)) << error;
    return script.steps.empty() ? script.scheduled.at(0).step : script.steps.at(0);
}

session::Step typed(char c) {
    session::Step step;
    step.kind = session::StepKind::Type;
    step.text = std::string(1, c);
    return step;
}

TEST(Recorder, WritesTheStepsItIsGivenSoThatTheyReadBackAsThoseSteps) {
    hostsim::TempFolder dir("vesk-recorder-test");
    const std::string file = (dir / "r.session").string();
    const std::string text = "say \"C:\\\" #1";
    {
        live::Recorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(file, "vesk-session", error)) << error;
        recorder.step(parsed(R"(window "a \"quoted\" title")"));
        for (char c : text) recorder.step(typed(c));
        // On the file at once, as one step, for a host that is killed now.
        const std::string now = contents(file);
        EXPECT_EQ(now.substr(now.rfind('\n', now.size() - 2) + 1), "type " + session::quoteText(text) + "\n");
        // What is prepared during a step goes before it; a type step after a prepared one
        // starts anew.
        recorder.prepare(parsed("choose 1"));
        recorder.step(typed('x'));
        recorder.step(typed('y'));
        recorder.prepare(parsed("answer yes"));
        recorder.step(session::Scheduled{"Rebuilding scene", 60, parsed("close")});
        recorder.step(parsed("press 560 20 ctrl right"));
        recorder.prepare(parsed(R"(file "/tmp/a b.lws")"));  // nothing played after it: kept at the end
    }
    session::Script script;
    std::string error;
    ASSERT_TRUE(session::parseScript(contents(file), file, script, error)) << error << "\n" << contents(file);
    const std::vector<session::Step> expected = {
        parsed(R"(window "a \"quoted\" title")"),
        parsed("type " + session::quoteText(text)),
        parsed("choose 1"),
        parsed("type \"xy\""),
        parsed("answer yes"),
        parsed("press 560 20 ctrl right"),
        parsed(R"(file "/tmp/a b.lws")"),
    };
    EXPECT_EQ(script.steps, expected) << contents(file);
    ASSERT_EQ(script.scheduled.size(), 1u) << contents(file);
    EXPECT_EQ(script.scheduled[0].title, "Rebuilding scene");
    EXPECT_EQ(script.scheduled[0].handleCall, 60);
    EXPECT_EQ(script.scheduled[0].step, parsed("close"));
    // The scheduled step comes after the answer it needs and before the press it happened in.
    EXPECT_LT(script.steps[4].line, script.scheduled[0].step.line);
    EXPECT_LT(script.scheduled[0].step.line, script.steps[5].line);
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
        recorder.step(parsed("close"));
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
