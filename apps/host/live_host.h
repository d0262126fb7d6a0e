// The live host: the simulated host's panels in desktop windows, with the person at them
// as its user.
//
// It plays the part that the session runner's Player plays, through the same SimUser, at
// the same moments, so that a live session and its recorded script agree by construction:
//
//   client's handle(main window)
//     -> onHandle: windows opened and closed to match the panels, changes presented
//     -> waits for the person; the first event that makes a step is played through
//        SimUser (press, move while a button is down, release, key, typed character,
//        resize of a PANF_RESIZE panel's window, close, snapshot), one
//        step per handle() as the runner plays one; the redraws it causes are presented
//        at once, and the step is announced ("step N: ...") when the client next asks
//        for events
//   client's handle(another window), e.g. a progress window inside a long operation
//     -> events of that window are played at once as steps scheduled at that handle()
//        call; events of other windows wait until the main window asks again
//   a menu deployed (a context menu, a pop-up of the host's own controls), a
//   question asked or a file dialog opened (SimHost's hooks)
//     -> a pop-up menu at the pointer, a modal window with buttons, or one with a line
//        to type a file's path into; the choice, answer or file is queued through
//        SimUser, as a script's choose, answer or file step does
//
// The host calls are not kept: a session may last all day. Each time the live host
// takes over again they are written to the log file, when there is one, and dropped.
//
// SIGINT and SIGTERM (the desktop's Quit) close the main window, as its close box does,
// at its next handle(); a menu or question open then is dismissed first.
//
// The close box closes a window; keys and typed characters go to the panel through
// SimUser (to the host's own field that has the keyboard focus, else to the panel's key
// callbacks; Esc and Return close a panel that does not take every key); F12 marks a
// snapshot in the recording.
#pragma once

#include <atomic>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/host/desktop.h"
#include "apps/host/recorder.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace live {

struct DialogPicture;

struct LiveOptions {
    int paceMs = 20;                       // how long each handle() of a window inside a long operation waits
    std::function<bool()> filesChanged;    // asked while waiting: reload when it answers true
    std::FILE *log = nullptr;              // where the host calls go, one a line, as they are made
};

class LiveHost {
public:
    LiveHost(Desktop &desktop, hostsim::SimHost &host, Recorder &recorder, std::FILE *out, LiveOptions options);
    ~LiveHost();
    LiveHost(const LiveHost &) = delete;
    LiveHost &operator=(const LiveHost &) = delete;

    // Around one run of the client's command: the first window asked for events becomes
    // the main window; at the end every window left is closed.
    void beginRun();
    void endRun();
    bool reloadRequested() const { return reload_; }

    // Waits for a change of the files while no client runs (a reload that failed); false
    // when the program is asked to end instead.
    bool waitForChange();

    // Waits for the person so far: grows while the host waits, read from another thread.
    std::uint64_t waits() const { return waits_.load(std::memory_order_relaxed); }

private:
    struct Window {
        WindowId id = 0;
        std::string name;  // the panel's handle name: a new panel at the same address is another window
        std::string title;
        bool focused = false;  // has had the focus once (at its opening)
    };

    void onHandle(LWPanelID panel);
    void onMenu(const hostsim::Menu &menu, LWPanelID panel);
    void onQuestion(const hostsim::Question &question);
    void onMessage(const hostsim::Message &message);
    void onFileDialog(const std::string &title, const std::string &current);
    bool focusEvent(const DesktopEvent &e);

    void waitForStep();
    void playScheduled(LWPanelID panel, int handleCall);
    bool playMain(const DesktopEvent &event);
    bool act(const DesktopEvent &event, hostsim::Panel *panel, std::string &step);
    void stepDone(const std::string &step);
    void announce();

    void syncWindows();
    void closeWindow(const Window &window);
    void presentChanges();
    void presentWhole(WindowId id);
    hostsim::Panel *panelOf(WindowId id);
    WindowId windowOf(const hostsim::Panel *panel) const;
    ScreenPoint nearPanel(const hostsim::Panel *panel, int dx, int dy);
    DesktopEvent underPointer(const DesktopEvent &event);
    DesktopEvent ownRelease(const DesktopEvent &event);
    void deferRelease(const DesktopEvent &event);
    void modal(WindowId id, const std::function<bool(const DesktopEvent &)> &handle);
    int dialog(const std::string &title, const DialogPicture &picture);
    void say(const std::string &line);
    bool next(DesktopEvent &event, int timeoutMs);
    void drainLog();

    Desktop &desktop_;
    hostsim::SimHost &host_;
    Recorder &recorder_;
    std::FILE *out_;
    LiveOptions options_;
    hostsim::SimUser user_;

    std::map<hostsim::Panel *, Window> windows_;
    std::map<WindowId, hostsim::Canvas> ownCanvases_;  // menus and dialogs
    std::map<std::string, ScreenPoint> places_;        // by panel title: where its window last was
    std::chrono::steady_clock::time_point lastLook_;   // at the files
    std::deque<DesktopEvent> deferred_;                // for the main window's next handle()
    std::vector<std::string> announce_;                // steps played, to be said when shown
    hostsim::Panel *main_ = nullptr;
    hostsim::Panel *current_ = nullptr;  // where the recorded pointer steps go
    std::map<std::string, int> handleCalls_;  // by title, as the runner counts them
    bool playing_ = false;   // a main-window step is under way
    bool ended_ = false;     // the main window was closed
    bool reload_ = false;
    bool quitAsked_ = false;  // SIGINT or SIGTERM came: every later dialog is dismissed
    // Presses played whose release is not, one a window at most, the latest last: the
    // press that starts a long operation is held until the main window's next handle()
    // while the operation's own window takes clicks of its own.
    struct Held {
        WindowId window = 0;
        int button = 0;      // the desktop button
        ScreenPoint at;      // where the pointer was at the press or the last move (window pixels)
    };
    std::vector<Held> held_;
    Held *heldIn(WindowId window);
    const Held *heldButton(int button) const;  // the latest press of that button
    int steps_ = 0, snapshots_ = 0, windowsOpened_ = 0;
    std::atomic<std::uint64_t> waits_{0};
};

}  // namespace live
