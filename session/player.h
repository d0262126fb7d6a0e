// The simulated user playing a script: called at every handle() of every window.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "session/script.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace session {

struct Frame {
    int number = 0;      // from 1
    std::string file;    // "03-menu-open.png", inside the output folder
    std::string window;  // the window's title
    const Step *step = nullptr;       // the snapshot step
    std::vector<const Step *> since;  // the steps played since the previous frame
};

class Player {
public:
    // abandon is called (and must not return) when the client goes on asking for events
    // long after its window was closed at the end: it would never return.
    Player(const Script &script, hostsim::SimHost &host, std::string frameDir, std::FILE *out,
           std::function<void(const std::string &why)> abandon);
    ~Player();
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    void onHandle(LWPanelID panel);

    const Step *stepUnderWay() const { return under_; }  // the innermost, or null
    const Step *nextStep() const { return next_ < script_.steps.size() ? &script_.steps[next_] : nullptr; }
    const std::string &error() const { return error_; }
    const std::vector<Frame> &frames() const { return frames_; }
    int stepsPlayed() const { return played_; }
    // The first scheduled step whose handle() call never came, or null.
    const Scheduled *unplayedScheduled() const;
    int handleCalls(const std::string &title) const;

private:
    void playMain();
    void play(const Step &step, LWPanelID window);
    void act(const Step &step, LWPanelID window);
    void snapshot(const Step &step, LWPanelID window);
    LWPanelID findWindow(const std::string &title);
    bool isLive(LWPanelID window) const;
    void printNotes();
    void note(const hostsim::Call &call);
    void stop(const Step &step, const std::string &why);
    bool scheduledAhead(const std::string &title, int call) const;

    const Script &script_;
    hostsim::SimHost &host_;
    hostsim::SimUser user_;
    std::string frameDir_;
    std::FILE *out_;
    std::function<void(const std::string &)> abandon_;

    LWPanelID main_ = nullptr;     // the window the client first asked for events
    LWPanelID current_ = nullptr;  // where pointer steps and snapshots go
    std::string currentTitle_;
    size_t next_ = 0;              // the next step of the script
    bool ended_ = false;           // the main window has been closed at the end
    bool playing_ = false;         // a script step is under way
    bool playingScheduled_ = false;
    int played_ = 0;
    int depth_ = 0;                // steps under way, nested when a step plays scheduled ones
    const Step *under_ = nullptr;
    int handlesAfterEnd_ = 0;
    int handlesInStep_ = 0;        // one after another with no other host call, since a step began
    std::uint64_t recordedAtHandle_ = 0;  // the log's count at the last handle()
    int idleRounds_ = 0;           // handle() calls an idle step still lets pass
    bool lineOpen_ = false;        // the last step's line is not ended yet
    std::vector<std::string> notes_;  // what the host showed since the last notes were printed
    std::map<std::string, int> handleCalls_;  // by window title
    std::vector<bool> scheduledPlayed_;
    std::vector<Frame> frames_;
    std::vector<const Step *> sinceFrame_;
    std::string error_;
};

}  // namespace session
