#include "session/player.h"

#include <cstdlib>
#include <utility>

#include "session/play_step.h"
#include "hostsim/pixels/png.h"

namespace session {
namespace {

// A client that goes on asking for events after its window was closed would never end.
constexpr int kMaxHandlesAfterEnd = 1000;
// Nor would one that waits for the user inside a step (a modal loop of its own, a blocking
// open or handle) when no scheduled step is left to reach that window: handle() calls one
// after another with no other host call between them. A long operation that reports its
// progress draws between them and is never counted. Well under the host's own bound of a
// blocking loop, which would end the run as a crash.
constexpr int kMaxHandlesInStep = 100000;

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

}  // namespace

Player::Player(const Script &script, hostsim::SimHost &host, std::string frameDir, std::FILE *out,
               std::function<void(const std::string &why)> abandon)
    : script_(script), host_(host), user_(host), frameDir_(std::move(frameDir)), out_(out),
      abandon_(std::move(abandon)), scheduledPlayed_(script.scheduled.size()) {
    host_.log().watch([this](const hostsim::Call &c) { note(c); });
}

Player::~Player() { host_.log().watch(nullptr); }

void Player::onHandle(LWPanelID panel) {
    const std::string title = host_.panel(panel)->title;
    int call = ++handleCalls_[title];
    if (!playingScheduled_) {
        for (size_t i = 0; i < script_.scheduled.size(); ++i) {
            const Scheduled &s = script_.scheduled[i];
            if (s.handleCall != call || s.title != title || !error_.empty()) continue;
            scheduledPlayed_[i] = true;
            playingScheduled_ = true;
            play(s.step, panel);
            playingScheduled_ = false;
        }
    }
    if (!isLive(panel)) return;  // a scheduled step's client callback took it down
    // The call that asked is recorded after this: one more call since the last is the last
    // one's own (none in a blocking loop, where the host asks again itself).
    const std::uint64_t recorded = host_.log().recorded();
    handlesInStep_ = recorded - recordedAtHandle_ <= 1 ? handlesInStep_ + 1 : 0;
    recordedAtHandle_ = recorded;
    if (depth_ > 0 && handlesInStep_ > kMaxHandlesInStep && !scheduledAhead(title, call)) {
        std::fprintf(out_, "\n");  // the step's line ends before the report
        abandon_("goes on asking for events of " + quoted(title) + " inside the step at " + script_.file + ":" +
                 std::to_string(under_->line) + " (" + under_->source + "), where no step of the script reaches it (" +
                 std::to_string(kMaxHandlesInStep) + " handle() calls and nothing else)");
    }
    if (!main_) {
        main_ = current_ = panel;
        currentTitle_ = title;
    }
    if (panel == main_ && !playing_) playMain();
}

void Player::playMain() {
    if (ended_) {
        if (++handlesAfterEnd_ > kMaxHandlesAfterEnd)
            abandon_("goes on asking for events after its window " + quoted(host_.panel(main_)->title) +
                     " was closed (" + std::to_string(kMaxHandlesAfterEnd) + " handle() calls)");
        return;
    }
    if (idleRounds_ > 0 && error_.empty()) {
        --idleRounds_;
        return;
    }
    bool more = next_ < script_.steps.size() && error_.empty();
    if (more && !isLive(current_)) {
        stop(script_.steps[next_], "the window " + quoted(currentTitle_) + " has gone");
        more = false;
    }
    if (more) {
        playing_ = true;
        play(script_.steps[next_++], current_);
        playing_ = false;
        return;
    }
    // The script is over (or stopped): the user closes the window, the client's loop ends.
    ended_ = true;
    if (host_.panel(main_)->open) user_.closeWindow(main_);
}

// One line per step, with what the host showed the user (menus, questions, windows) at
// the end of the line of the step that was last begun when it happened. A step that
// makes the client call handle() again (a click that starts a long operation) plays
// scheduled steps inside it: its line ends where the first of them begins, and what the
// host shows after a scheduled step (the question after a close) goes on that one's line.
void Player::play(const Step &step, LWPanelID window) {
    ++played_;
    handlesInStep_ = 0;
    printNotes();
    if (lineOpen_) std::fprintf(out_, "\n");
    std::fprintf(out_, "%3d  line %-3d %s", played_, step.line, step.source.c_str());
    lineOpen_ = true;
    if (step.kind != StepKind::Snapshot) sinceFrame_.push_back(&step);
    ++depth_;
    const Step *outer = under_;
    under_ = &step;
    act(step, window);
    under_ = outer;
    printNotes();
    if (--depth_ == 0) {
        std::fprintf(out_, "\n");
        lineOpen_ = false;
    }
    std::fflush(out_);
}

// Window, idle and snapshot steps steer the script; every other step is the user's.
void Player::act(const Step &step, LWPanelID window) {
    switch (step.kind) {
    case StepKind::Window:
        if (LWPanelID found = findWindow(step.title)) {
            current_ = found;
            currentTitle_ = step.title;
        } else
            stop(step, "no open window is titled " + quoted(step.title));
        break;
    case StepKind::Idle: idleRounds_ = step.value - 1; break;  // this call is the first round
    case StepKind::Snapshot: snapshot(step, window); break;
    default: playStep(host_, user_, step, window); break;
    }
}

void Player::snapshot(const Step &step, LWPanelID window) {
    Frame f;
    f.number = static_cast<int>(frames_.size()) + 1;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", f.number);
    f.file = prefix + step.name + ".png";
    f.window = host_.panel(window)->title;
    f.step = &step;
    f.since = std::move(sinceFrame_);
    sinceFrame_.clear();
    std::string why;
    if (!hostsim::writePng(host_.panel(window)->canvas, frameDir_ + "/" + f.file, &why)) {
        frames_.push_back(f);
        stop(step, why);
        return;
    }
    std::fprintf(out_, "  -> %s", f.file.c_str());
    frames_.push_back(f);
}

bool Player::isLive(LWPanelID window) const {
    for (hostsim::Panel *p : host_.panels())
        if (p == window) return true;
    return false;
}

// The most recently created window with that title that is still up.
LWPanelID Player::findWindow(const std::string &title) {
    LWPanelID best = nullptr;
    int bestNumber = 0;
    for (hostsim::Panel *p : host_.panels()) {
        if (p->title != title || !p->open) continue;
        int number = std::atoi(host_.nameOf(p).c_str() + 6);  // "panel N"
        if (number > bestNumber) best = p, bestNumber = number;
    }
    return best;
}

// What the host showed the user since the last notes: menus and questions, with the
// answers, and new windows.
void Player::printNotes() {
    for (const std::string &note : std::exchange(notes_, {}))
        if (lineOpen_) std::fprintf(out_, "  %s", note.c_str());
}

// Taken as the host records each call: the log keeps only the last ones.
void Player::note(const hostsim::Call &c) {
    if (c.op == "menuDeploy" || c.op == "ctlMenu")
        notes_.push_back(c.result == "-1" ? "[menu dismissed]" : "[menu: chose item " + c.result + "]");
    else if (c.op == hostsim::callName(hostsim::MessageKind::YesNo) ||
             c.op == hostsim::callName(hostsim::MessageKind::OkCancel))
        notes_.push_back("[question " + (c.args.empty() ? std::string() : c.args[0].str()) + ": " +
                         (c.result == std::to_string(MSG_YES) ? "yes" : "no") + "]");
    else if (c.op == "userResize")
        notes_.push_back(c.result == "refused" ? "[not resizable: the size stays]" : "[size " + c.result + "]");
    else if (c.op == "panelCreate")
        notes_.push_back("[window " + (c.args.empty() ? std::string() : c.args[0].str()) + " created]");
}

// Whether a scheduled step is still to come at a later handle() of that title.
bool Player::scheduledAhead(const std::string &title, int call) const {
    for (size_t i = 0; i < script_.scheduled.size(); ++i)
        if (!scheduledPlayed_[i] && script_.scheduled[i].title == title && script_.scheduled[i].handleCall > call)
            return true;
    return false;
}

const Scheduled *Player::unplayedScheduled() const {
    for (size_t i = 0; i < script_.scheduled.size(); ++i)
        if (!scheduledPlayed_[i]) return &script_.scheduled[i];
    return nullptr;
}

int Player::handleCalls(const std::string &title) const {
    auto found = handleCalls_.find(title);
    return found == handleCalls_.end() ? 0 : found->second;
}

void Player::stop(const Step &step, const std::string &why) {
    if (error_.empty()) error_ = script_.file + ":" + std::to_string(step.line) + ": " + why;
}

}  // namespace session
