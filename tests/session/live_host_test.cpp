// The live host: what a person does at a desktop becomes steps, played on the host and
// recorded in the script's words.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "apps/host/desktop.h"
#include "apps/host/launcher.h"
#include "apps/host/live_host.h"
#include "apps/host/recorder.h"
#include "hostsim/testing/temp_folder.h"
#include "session/script.h"
#include "tests/session/step_print.h"

namespace {

using live::DesktopEvent;
using live::EventKind;

// Plays its events in the first window opened; when they are over, the person closes
// whatever window opened last and is still open (a message's dialog, then the panel).
class ScriptedDesktop final : public live::Desktop {
public:
    explicit ScriptedDesktop(std::vector<DesktopEvent> events) : events_(events.begin(), events.end()) {}

    live::WindowId open(live::WindowKind, const std::string &, int, int, const live::ScreenPoint *) override {
        open_.push_back(++lastId_);
        return lastId_;
    }
    void close(live::WindowId id) override { std::erase(open_, id); }
    void resize(live::WindowId, int, int) override {}
    void present(live::WindowId, const hostsim::Canvas &, hostsim::Canvas::Area) override {}
    live::ScreenPoint origin(live::WindowId) override { return {}; }

    bool next(DesktopEvent &event, int) override {
        if (open_.empty()) return false;
        if (events_.empty()) {
            event = {};
            event.kind = EventKind::Close;
            event.window = open_.back();
            return true;
        }
        event = events_.front();
        events_.pop_front();
        return true;
    }

private:
    std::deque<DesktopEvent> events_;
    std::vector<live::WindowId> open_;
    live::WindowId lastId_ = 0;
};

DesktopEvent at(EventKind kind, int x, int y, int modifiers = 0, int button = MOUSE_LEFT) {
    DesktopEvent e;
    e.kind = kind;
    e.window = 1;
    e.x = x, e.y = y;
    e.button = kind == EventKind::Press || kind == EventKind::Release ? button : 0;
    e.modifiers = modifiers;
    return e;
}

DesktopEvent key(EventKind kind, int code, int modifiers = 0) {
    DesktopEvent e;
    e.kind = kind;
    e.window = 1;
    e.key = code;
    e.modifiers = modifiers;
    return e;
}

DesktopEvent only(EventKind kind) { return key(kind, 0); }

std::string contents(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<session::Step> stepsOf(const std::string &text) {
    session::Script script;
    std::string error;
    EXPECT_TRUE(session::parseScript(text, "r.session", script, error)) << error << "\n" << text;
    return script.steps;
}

TEST(LiveHost, EachDesktopEventIsPlayedAndRecordedAsTheStepItMakes) {
    const std::vector<DesktopEvent> events = {
        at(EventKind::Move, 5, 5),  // no button down: no step
        at(EventKind::Press, 100, 92, IQ_CTRL),
        at(EventKind::Release, 100, 92, IQ_CTRL),
        // Held while the pointer clicks: two steps around the click.
        key(EventKind::Key, LWDK_HOME),
        at(EventKind::Press, 100, 140),
        at(EventKind::Release, 100, 140),
        key(EventKind::KeyUp, LWDK_HOME),
        // Let go with nothing between that makes a step: one step.
        key(EventKind::Key, LWDK_END),
        only(EventKind::Focus),
        key(EventKind::KeyUp, LWDK_END),
        key(EventKind::KeyUp, LWDK_PAGEUP),  // never pressed at a panel
        key(EventKind::Key, '"', IQ_CTRL),   // no script can name it: not played
        key(EventKind::Type, 'a'),
        key(EventKind::Type, 'b'),
        [] {
            DesktopEvent e = at(EventKind::Wheel, 100, 100);
            e.key = 1;
            return e;
        }(),
    };
    hostsim::TempFolder dir("vesk-live-host-test");
    const std::string recording = (dir / "r.session").string(), calls = (dir / "calls.log").string();
    {
        hostsim::SimHost host;
        live::Launcher launcher(host, VESK_MODULE_FILE, {}, {VESK_SHOWCASE_FILE}, "");
        std::string error;
        ASSERT_TRUE(launcher.load(error)) << error;
        ScriptedDesktop desktop(events);
        live::Recorder recorder;
        ASSERT_TRUE(recorder.open(recording, "vesk-session", error)) << error;
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> said(std::tmpfile(), std::fclose), log(
            std::fopen(calls.c_str(), "w"), std::fclose);
        live::LiveHost live(desktop, host, recorder, said.get(), live::LiveOptions{0, nullptr, log.get()});
        live.beginRun();
        ASSERT_TRUE(launcher.start(error)) << error;
        live.endRun();
    }
    EXPECT_EQ(stepsOf(contents(recording)), stepsOf("press 100 92 ctrl\n"
                                                    "release 100 92 ctrl\n"
                                                    "key home down\n"
                                                    "press 100 140\n"
                                                    "release 100 140\n"
                                                    "key home up\n"
                                                    "key end\n"
                                                    "type \"ab\"\n"
                                                    "wheel 1 at 100 100\n"
                                                    "close\n"))
        << contents(recording);
    // On the host, in the order played: the user's part of the call log.
    std::vector<std::string> actions;
    std::istringstream in(contents(calls));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("user", 0) == 0) actions.push_back(line.substr(0, line.find(')') + 1));
    const std::vector<std::string> expected = {
        // The qualifiers the panel gets: ctrl, the button, and MOUSE_DOWN while it is down.
        "userPress(panel 1, 100, 92, 161)",  "userRelease(panel 1, 100, 92, 33)",
        "userKeyDown(panel 1, 4239, 0)",     "userPress(panel 1, 100, 140, 160)",
        "userRelease(panel 1, 100, 140, 32)", "userKeyUp(panel 1, 4239, 0)",
        "userKey(panel 1, 4240, 0)",        "userType(panel 1, \"a\")",
        "userType(panel 1, \"b\")",         "userWheel(panel 1, 1, 100, 100)",
        "userCloseWindow(panel 1)",
    };
    EXPECT_EQ(actions, expected) << contents(calls);
}

}  // namespace
