#include "apps/host/live_host.h"

#include <algorithm>
#include <utility>
#include <chrono>
#include <cstdlib>
#include <cstdio>

#include "apps/host/dialogs.h"
#include "session/script.h"

namespace live {
namespace {

// How long the main window's handle() waits for an event before looking at the files.
constexpr int kWaitMs = 250;
constexpr int kModalWaitMs = 100;
// New panel windows cascade from here.
constexpr int kFirstWindowAt = 40, kCascadeStep = 30, kCascadeCount = 8;

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

int userModifiers(int desktopModifiers) {
    return ((desktopModifiers & kCtrl) ? IQ_CTRL : 0) | ((desktopModifiers & kShift) ? IQ_SHIFT : 0) |
           ((desktopModifiers & kAlt) ? IQ_ALT : 0);
}

int userButton(int desktopButton) {
    return desktopButton == kMiddleButton ? MOUSE_MID : desktopButton == kRightButton ? MOUSE_RIGHT : MOUSE_LEFT;
}

// A pointer step in the script's words; a press names its button unless it is the left.
std::string pointerStep(const char *verb, const DesktopEvent &e) {
    std::string s = std::string(verb) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
    if (e.modifiers & kCtrl) s += " ctrl";
    if (e.modifiers & kShift) s += " shift";
    if (e.modifiers & kAlt) s += " alt";
    if (e.kind == EventKind::Press && e.button == kMiddleButton) s += " middle";
    if (e.kind == EventKind::Press && e.button == kRightButton) s += " right";
    return s;
}

constexpr int kSnapshotKey = LWDK_F1 + 11;  // F12

bool closes(const DesktopEvent &e) {
    return e.kind == EventKind::Close || (e.kind == EventKind::Key && e.key == KEY_ESCAPE);
}

bool accepts(const DesktopEvent &e) { return e.kind == EventKind::Key && e.key == LWDK_RETURN; }

// A key the script cannot name ('#' starts a comment there, '"' a text) is not played
// either, so that the recording replays what was played.
std::string keyStep(const DesktopEvent &e) {
    std::string word = session::keyWord(e.key);
    if (word.empty() || word == "#" || word == "\"") return {};
    std::string s = "key " + word;
    if (e.modifiers & kCtrl) s += " ctrl";
    if (e.modifiers & kShift) s += " shift";
    if (e.modifiers & kAlt) s += " alt";
    return s;
}

}  // namespace

LiveHost::LiveHost(Desktop &desktop, hostsim::SimHost &host, Recorder &recorder, std::FILE *out, LiveOptions options)
    : desktop_(desktop), host_(host), recorder_(recorder), out_(out), options_(std::move(options)), user_(host) {
    host_.onHandle([this](LWPanelID panel) { onHandle(panel); });
    host_.onMenu([this](const hostsim::Menu &menu, LWPanelID panel) { onMenu(menu, panel); });
    host_.onQuestion([this](const hostsim::Question &q) { onQuestion(q); });
    host_.onMessage([this](const hostsim::Message &m) { onMessage(m); });
    host_.onFileDialog([this](const std::string &title, const std::string &current) { onFileDialog(title, current); });
}

LiveHost::~LiveHost() {
    host_.onHandle(nullptr);
    host_.onMenu(nullptr);
    host_.onQuestion(nullptr);
    host_.onMessage(nullptr);
    host_.onFileDialog(nullptr);
    for (auto &[panel, window] : windows_) desktop_.close(window.id);
}

void LiveHost::say(const std::string &line) {
    std::fprintf(out_, "%s\n", line.c_str());
    std::fflush(out_);
}

// Every wait for the person goes through here. A long wait is cut into short ones, each
// counted in waits(), so that a watchdog sees the host at work while the person takes
// their time.
bool LiveHost::next(DesktopEvent &event, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        waits_.fetch_add(1, std::memory_order_relaxed);
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        bool got = desktop_.next(event, static_cast<int>(std::clamp<long long>(left.count(), 0, kWaitMs)));
        if (got || std::chrono::steady_clock::now() >= deadline) return got;
    }
}

void LiveHost::drainLog() {
    if (options_.log) {
        for (const hostsim::Call &call : host_.log().calls()) std::fprintf(options_.log, "%s\n", call.str().c_str());
        std::fflush(options_.log);
    }
    host_.log().clear();
}

// ---- Runs --------------------------------------------------------------------------------

void LiveHost::beginRun() {
    main_ = current_ = nullptr;
    ended_ = reload_ = false;
    held_.clear();
    deferred_.clear();
    announce_.clear();
    handleCalls_.clear();
}

void LiveHost::endRun() {
    syncWindows();
    announce();
    drainLog();
    for (auto &[panel, window] : windows_) closeWindow(window);
    windows_.clear();
}

void LiveHost::closeWindow(const Window &window) {
    places_[window.title] = desktop_.origin(window.id);
    std::erase_if(held_, [&](const Held &h) { return h.window == window.id; });  // no release will come
    desktop_.close(window.id);
}

bool LiveHost::waitForChange() {
    DesktopEvent e;
    while (!options_.filesChanged || !options_.filesChanged())
        while (next(e, kWaitMs))
            if (e.kind == EventKind::Quit) return false;
    return true;
}

// ---- handle() ----------------------------------------------------------------------------

void LiveHost::onHandle(LWPanelID id) {
    hostsim::Panel *panel = host_.panel(id);
    int call = ++handleCalls_[panel->title];
    drainLog();
    syncWindows();
    presentChanges();
    announce();
    if (!main_) main_ = current_ = panel;
    if (panel == main_ && !playing_)
        waitForStep();
    else
        playScheduled(id, call);
}

// The main window asks for events: the next event that makes a step is played, as the
// runner plays the next line of the script.
void LiveHost::waitForStep() {
    if (ended_) return;
    for (;;) {
        DesktopEvent e;
        bool got = false;
        if (!deferred_.empty()) {
            e = deferred_.front();
            deferred_.pop_front();
            got = true;
        } else {
            got = next(e, kWaitMs);
        }
        // The files are looked at every kWaitMs, however busy the window system and the
        // person are: the time of the last look outlives the steps.
        auto now = std::chrono::steady_clock::now();
        if (now - lastLook_ >= std::chrono::milliseconds(kWaitMs)) {
            lastLook_ = now;
            if (options_.filesChanged && options_.filesChanged()) {
                say("a client file changed: reloading");
                reload_ = ended_ = true;
                if (recorder_.active()) {
                    recorder_.step("close");
                    recorder_.finish();
                    say("the recording ends at the reload");
                }
                user_.closeWindow(main_);
                return;
            }
        }
        if (got && playMain(e)) return;
    }
}

bool LiveHost::playMain(const DesktopEvent &event) {
    DesktopEvent e = ownRelease(underPointer(event));
    if (e.kind == EventKind::Quit) {  // the program is asked to end: the main window closes
        quitAsked_ = true;
        e.kind = EventKind::Close;
        e.window = windowOf(main_);
    }
    if (e.kind == EventKind::Expose) {
        presentWhole(e.window);
        return false;
    }
    if (focusEvent(e)) return false;
    hostsim::Panel *panel = panelOf(e.window);
    if (!panel) return false;
    std::string step;
    if (panel != current_) {
        // Pointer steps and snapshots go to the script's current window: switching is a
        // step of its own, and the event is played at the next handle().
        if (!act(e, nullptr, step)) return false;
        current_ = panel;
        deferred_.push_front(e);
        step = "window " + session::quoteText(panel->title);
    } else {
        playing_ = true;
        bool made = act(e, panel, step);
        playing_ = false;
        if (!made) return false;
    }
    stepDone(step);
    return true;
}

// A played step is written at once and announced once the client asks for events again
// (or its command ends), when what it drew after the step is on the screen too.
void LiveHost::stepDone(const std::string &step) {
    drainLog();
    recorder_.step(step);
    syncWindows();
    presentChanges();
    announce_.push_back("step " + std::to_string(++steps_) + ": " + step);
}

void LiveHost::announce() {
    for (const std::string &line : announce_) say(line);
    announce_.clear();
}

// A window other than the main one asks for events (a progress window inside the
// client's long operation): its events are played now, as steps scheduled at this call.
void LiveHost::playScheduled(LWPanelID id, int handleCall) {
    hostsim::Panel *panel = host_.panel(id);
    const std::string title = panel->title;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.paceMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        DesktopEvent e;
        if (!next(e, static_cast<int>(std::max<long long>(left.count(), 0)))) return;
        e = ownRelease(underPointer(e));
        if (e.kind == EventKind::Expose) {
            presentWhole(e.window);
            continue;
        }
        if (focusEvent(e)) continue;
        hostsim::Panel *target = panelOf(e.window);
        if (target != panel) {
            if (target || e.kind == EventKind::Quit) deferred_.push_back(e);
            continue;
        }
        std::string step;
        if (!act(e, panel, step)) continue;
        stepDone(Recorder::scheduled(handleCall, title, step));
        if (!panel->open) return;
    }
}

// Plays the event through the simulated user (when panel is given) and names the step
// it makes; answers false for events that make no step.
bool LiveHost::act(const DesktopEvent &e, hostsim::Panel *panel, std::string &step) {
    int q = userModifiers(e.modifiers);
    switch (e.kind) {
    case EventKind::Press:
        if (heldIn(e.window)) return false;  // one button at a time
        step = pointerStep("press", e);
        if (panel) {
            held_.push_back({e.window, e.button, {e.x, e.y}});
            user_.press(panel, e.x, e.y, q, userButton(e.button));
        }
        return true;
    case EventKind::Move: {
        // The host reports moves only while a button is down, to the window pressed, and
        // only when the pointer moved (wine also reports one after a press).
        Held *held = heldIn(e.window);
        if (!held || (e.x == held->at.x && e.y == held->at.y)) return false;
        step = pointerStep("move", e);
        if (panel) {
            held->at = {e.x, e.y};
            user_.move(panel, e.x, e.y, q);
        }
        return true;
    }
    case EventKind::Release: {
        Held *held = heldIn(e.window);
        if (!held || held->button != e.button) return false;
        step = pointerStep("release", e);
        if (panel) {
            held_.erase(held_.begin() + (held - held_.data()));
            user_.release(panel, e.x, e.y, q);
        }
        return true;
    }
    case EventKind::Key:
        if (e.key == kSnapshotKey) {
            step = "snapshot live-" + std::to_string(snapshots_ + 1);
            if (panel) say("snapshot " + std::to_string(++snapshots_) + " of " + quoted(panel->title));
            return true;
        }
        // Keys go to the panel as the host delivers them: Esc and Return close a panel
        // that does not take every key.
        step = keyStep(e);
        if (step.empty()) return false;
        if (panel) {
            user_.key(panel, e.key, q);
            if (panel == main_ && !panel->open) ended_ = true;
        }
        return true;
    case EventKind::Type:
        // Into the field that has the keyboard focus, or the panel's key callbacks. The
        // host's key codes carry printable ASCII only: anything else is refused, said
        // once per event (the panel gets nothing).
        if (e.key < 0x20 || e.key >= 0x7F) {
            char said[96], noted[96];
            std::snprintf(said, sizeof said, "typed U+%04X refused: the host's key codes carry printable ASCII only",
                          static_cast<unsigned>(e.key));
            std::snprintf(noted, sizeof noted, "typed U+%04X refused: not a key the host can deliver",
                          static_cast<unsigned>(e.key));
            say(said);
            recorder_.note(noted);
            return false;
        }
        step = "type " + session::quoteText(std::string(1, static_cast<char>(e.key)));
        if (panel) {
            user_.type(panel, std::string(1, static_cast<char>(e.key)));
            if (panel == main_ && !panel->open) ended_ = true;
        }
        return true;
    case EventKind::Wheel:
        // The desktop's wheel, one click at a time, at the pointer's window pixel.
        step = "wheel " + std::to_string(e.key) + " at " + std::to_string(e.x) + " " + std::to_string(e.y);
        if (panel) user_.wheel(panel, e.key, e.x, e.y);
        return true;
    case EventKind::Resize: {
        // The echo of the host's own sizing makes no step, nor does a window that is not
        // resizable: it is given back its panel's size.
        hostsim::Panel *shown = panelOf(e.window);
        if (!shown) return false;
        const int w = shown->canvas.width(), h = shown->canvas.height();
        if (e.x == w && e.y == h) {
            presentWhole(e.window);
            return false;
        }
        if (!(shown->openFlags & PANF_RESIZE)) {
            desktop_.resize(e.window, w, h);
            say("window " + quoted(shown->title) + " is not resizable: it stays " + std::to_string(w) + " x " +
                std::to_string(h));
            return false;
        }
        step = "resize " + std::to_string(e.x) + " " + std::to_string(e.y);
        if (panel) user_.resize(panel, e.x, e.y);  // presented whole, at the size taken, after the step
        return true;
    }
    case EventKind::Close:
        step = "close";
        if (panel && panel->open) {
            user_.closeWindow(panel);
            if (panel == main_) ended_ = true;
        }
        return true;
    default:
        return false;
    }
}

// ---- Windows -----------------------------------------------------------------------------

// A panel's window that gets the focus back (not the first time, at its opening): the
// panel receives the input focus, and its activate callback runs. Not a step: a session
// has no windows to come back to.
bool LiveHost::focusEvent(const DesktopEvent &e) {
    if (e.kind != EventKind::Focus) return false;
    for (auto &[panel, window] : windows_) {
        if (window.id != e.window) continue;
        if (std::exchange(window.focused, true)) {
            user_.returnTo(panel);
            presentChanges();
        }
        break;
    }
    return true;
}

hostsim::Panel *LiveHost::panelOf(WindowId id) {
    for (auto &[panel, window] : windows_)
        if (window.id == id) return panel;
    return nullptr;
}

WindowId LiveHost::windowOf(const hostsim::Panel *panel) const {
    for (auto &[p, window] : windows_)
        if (p == panel) return window.id;
    return 0;
}

ScreenPoint LiveHost::nearPanel(const hostsim::Panel *panel, int dx, int dy) {
    WindowId id = windowOf(panel);
    ScreenPoint p = id ? desktop_.origin(id) : ScreenPoint{kFirstWindowAt, kFirstWindowAt};
    return {p.x + dx, p.y + dy};
}

// One window per open panel, at the panel's size; a panel that closes loses its window.
void LiveHost::syncWindows() {
    std::vector<hostsim::Panel *> panels = host_.panels();
    auto isLive = [&](hostsim::Panel *p) { return std::find(panels.begin(), panels.end(), p) != panels.end(); };
    for (auto it = windows_.begin(); it != windows_.end();) {
        hostsim::Panel *p = it->first;
        bool keep = isLive(p) && host_.nameOf(p) == it->second.name && p->open;
        if (keep) {
            ++it;
            continue;
        }
        closeWindow(it->second);
        it = windows_.erase(it);
    }
    for (hostsim::Panel *p : panels) {
        if (!p->open || windows_.count(p)) continue;
        // A panel of a title seen before opens where its window last was (a reload's
        // panels where the old ones were); a new one cascades.
        ScreenPoint at;
        if (auto place = places_.find(p->title); place != places_.end()) {
            at = place->second;
        } else {
            int step = kCascadeStep * (windowsOpened_++ % kCascadeCount);
            at = {kFirstWindowAt + step, kFirstWindowAt + step};
        }
        const WindowKind kind = p->openFlags & PANF_RESIZE ? WindowKind::Resizable : WindowKind::Panel;
        WindowId id = desktop_.open(kind, p->title, p->canvas.width(), p->canvas.height(), &at);
        if (!id) continue;
        windows_[p] = {id, host_.nameOf(p), p->title};
        p->canvas.takeChanges();
        presentWhole(id);
        say("window " + quoted(p->title) + " opened");
    }
}

void LiveHost::presentChanges() {
    for (auto &[panel, window] : windows_) {
        hostsim::Canvas::Area area = panel->canvas.takeChanges();
        if (area.empty()) continue;
        if (area.x == 0 && area.y == 0 && area.w == panel->canvas.width() && area.h == panel->canvas.height())
            desktop_.resize(window.id, area.w, area.h);  // a panel that grew or shrank paints itself whole
        desktop_.present(window.id, panel->canvas, area);
    }
}

void LiveHost::presentWhole(WindowId id) {
    if (hostsim::Panel *p = panelOf(id)) {
        desktop_.present(id, p->canvas, {0, 0, p->canvas.width(), p->canvas.height()});
        return;
    }
    auto it = ownCanvases_.find(id);
    if (it != ownCanvases_.end())
        desktop_.present(id, it->second, {0, 0, it->second.width(), it->second.height()});
}

LiveHost::Held *LiveHost::heldIn(WindowId window) {
    for (Held &h : held_)
        if (h.window == window) return &h;
    return nullptr;
}

const LiveHost::Held *LiveHost::heldButton(int button) const {
    for (auto h = held_.rbegin(); h != held_.rend(); ++h)
        if (h->button == button) return &*h;
    return nullptr;
}

// A press belongs to the window on top under the pointer, the one opened last, whichever
// window the window system names: SDL gives a press to the window that had the pointer
// when a long operation started (its release still pending), not to the operation's own
// window above it.
DesktopEvent LiveHost::underPointer(const DesktopEvent &e) {
    if (e.kind != EventKind::Press || !panelOf(e.window)) return e;
    ScreenPoint from = desktop_.origin(e.window);
    int x = from.x + e.x, y = from.y + e.y;
    WindowId top = e.window;
    for (auto &[panel, window] : windows_) {
        ScreenPoint o = desktop_.origin(window.id);
        bool inside = x >= o.x && y >= o.y && x < o.x + panel->canvas.width() && y < o.y + panel->canvas.height();
        if (inside && window.id > top) top = window.id;
    }
    if (top == e.window) return e;
    DesktopEvent press = e;
    ScreenPoint to = desktop_.origin(top);
    press.window = top;
    press.x = x - to.x;
    press.y = y - to.y;
    return press;
}

// The release of a pressed button belongs to the window pressed, wherever the window
// system reports it (a menu or window that opened under the pointer): in its pixels.
DesktopEvent LiveHost::ownRelease(const DesktopEvent &e) {
    if (e.kind != EventKind::Release) return e;
    if (const Held *here = heldIn(e.window); here && here->button == e.button) return e;
    const Held *held = heldButton(e.button);
    if (!held || !panelOf(held->window)) return e;
    DesktopEvent release = e;
    ScreenPoint from = desktop_.origin(e.window), to = desktop_.origin(held->window);
    release.window = held->window;
    release.x = e.x + from.x - to.x;
    release.y = e.y + from.y - to.y;
    return release;
}

// During a menu or a question, the release of the press that opened it waits for the
// panel's next handle().
void LiveHost::deferRelease(const DesktopEvent &e) {
    if (e.kind != EventKind::Release) return;
    const Held *held = heldButton(e.button);
    if (!held || !panelOf(held->window)) return;
    for (const DesktopEvent &d : deferred_)
        if (d.kind == EventKind::Release && d.button == e.button) return;
    deferred_.push_back(ownRelease(e));
}

// Runs the window system's events until handle answers true; exposes are presented.
void LiveHost::modal(WindowId id, const std::function<bool(const DesktopEvent &)> &handle) {
    for (;;) {
        DesktopEvent e;
        if (quitAsked_) {
            e.kind = EventKind::Close;  // what a client shows on its way out is dismissed
            e.window = id;
            handle(e);
            break;
        }
        if (!next(e, kModalWaitMs)) continue;
        if (e.kind == EventKind::Expose) {
            presentWhole(e.window);
            continue;
        }
        if (e.kind == EventKind::Resize) {  // a panel's is played at its next handle()
            if (panelOf(e.window)) deferred_.push_back(e);
            presentWhole(e.window);
            continue;
        }
        if (e.kind == EventKind::Quit) {  // dismissed, and the main window closes next
            quitAsked_ = true;
            deferred_.push_back(e);
            DesktopEvent close;
            close.kind = EventKind::Close;
            close.window = id;
            handle(close);
            break;
        }
        if (handle(e)) break;
    }
    desktop_.close(id);
    ownCanvases_.erase(id);
}

// ---- Menus, questions, messages ----------------------------------------------------------

void LiveHost::onMenu(const hostsim::Menu &menu, LWPanelID id) {
    hostsim::Panel *panel = id ? host_.panel(id) : current_;
    MenuPicture picture{menu.lastShown, menu.width};
    ScreenPoint at = panel ? nearPanel(panel, panel->mouseX, panel->mouseY) : ScreenPoint{};
    if (menu.underPointer >= 0) at = {at.x + picture.itemOffsetX(), at.y + picture.itemOffsetY(menu.underPointer)};
    WindowId popup = desktop_.open(WindowKind::Popup, "Menu", picture.width(), picture.height(), &at);
    int highlighted = -1, choice = -1;
    auto show = [&](int item) {
        highlighted = item;
        ownCanvases_[popup] = picture.draw(item);
        presentWhole(popup);
    };
    show(-1);
    say("menu: " + std::to_string(menu.lastShown.size()) + " items");
    modal(popup, [&](const DesktopEvent &e) {
        ScreenPoint o = desktop_.origin(e.window), p = desktop_.origin(popup);
        int x = e.x + o.x - p.x, y = e.y + o.y - p.y;  // the event in the menu's pixels
        int item = picture.itemAt(x, y);
        if (closes(e)) return true;
        if (accepts(e) && highlighted >= 0) {
            choice = highlighted;
            return true;
        }
        if (e.kind == EventKind::Move) {
            if (item != highlighted) show(item);
            return false;
        }
        if (e.kind == EventKind::Release) {
            deferRelease(e);
            if (item >= 0 && item == highlighted) {
                choice = item;
                return true;
            }
            return false;
        }
        if (e.kind == EventKind::Press) {
            // An item is chosen by its release, so that the pop-up takes the whole click:
            // closed at the press, its release would be lost to the window system's
            // record of the buttons held and the next press taken for a repeat.
            if (e.window == popup) show(item);
            return e.window != popup;  // a press elsewhere dismisses the menu
        }
        return false;
    });
    user_.chooseMenuItem(choice);
    std::string step = choice < 0 ? "choose none" : "choose " + std::to_string(choice);
    recorder_.prepare(step);
    say(step);
}

// A small modal window with buttons: answers the answer of the button clicked, 0 when it
// is closed (Esc, the close box), the first button's on Return.
int LiveHost::dialog(const std::string &title, const DialogPicture &picture) {
    hostsim::Panel *near = current_ ? current_ : main_;
    ScreenPoint at = nearPanel(near, 60, 60);
    WindowId id = desktop_.open(WindowKind::Dialog, title, picture.w, picture.h, &at);
    int pressed = -1, answer = 0;
    auto show = [&](int button) {
        pressed = button;
        ownCanvases_[id] = picture.draw(button);
        presentWhole(id);
    };
    show(-1);
    modal(id, [&](const DesktopEvent &e) {
        if (e.window != id) {
            deferRelease(e);
            return false;  // modal: the other windows wait
        }
        if (closes(e)) return true;
        if (accepts(e)) {
            answer = picture.buttons.front().answer;
            return true;
        }
        int button = picture.buttonAt(e.x, e.y);
        if (e.kind == EventKind::Press) show(button);
        if (e.kind == EventKind::Release) {
            if (button >= 0 && button == pressed) {
                answer = picture.buttons[static_cast<size_t>(button)].answer;
                return true;
            }
            show(-1);
        }
        return false;
    });
    return answer;
}

void LiveHost::onQuestion(const hostsim::Question &q) {
    say("question " + quoted(q.title) + ": " + q.line1);
    int answer = dialog(q.title, questionPicture(q.kind, q.line1, q.line2));
    user_.answer(answer);
    // A session script answers yes (MSG_YES) or no (MSG_NO) only.
    const bool writable = answer == MSG_YES || answer == MSG_NO;
    std::string step = !writable ? "answer " + std::to_string(answer) : answer == MSG_YES ? "answer yes" : "answer no";
    if (writable)
        recorder_.prepare(step);
    else
        recorder_.note(step + " cannot be written in a session script: the replay answers 0");
    say(step);
}

// The path is typed into the window (backspace takes a character back); Return or OK
// answers it, Esc, Cancel or the close box cancels. A quote cannot be written in a
// session's file step: it is not taken.
void LiveHost::onFileDialog(const std::string &title, const std::string &current) {
    say("file dialog " + quoted(title));
    std::string path = current;
    hostsim::Panel *near = current_ ? current_ : main_;
    ScreenPoint at = nearPanel(near, 60, 60);
    DialogPicture picture = filePicture(title, path);
    WindowId id = desktop_.open(WindowKind::Dialog, "File", picture.w, picture.h, &at);
    int pressed = -1;
    bool chosen = false;
    auto show = [&](int button) {
        pressed = button;
        picture = filePicture(title, path);
        ownCanvases_[id] = picture.draw(button);
        presentWhole(id);
    };
    show(-1);
    modal(id, [&](const DesktopEvent &e) {
        if (e.window != id) {
            deferRelease(e);
            return false;
        }
        if (closes(e)) return true;
        if (accepts(e)) return chosen = true;
        if (e.kind == EventKind::Type && e.key != '"') {
            path += static_cast<char>(e.key);
            show(-1);
        } else if (e.kind == EventKind::Key && e.key == KEY_BACKSPACE && !path.empty()) {
            path.pop_back();
            show(-1);
        }
        int button = picture.buttonAt(e.x, e.y);
        if (e.kind == EventKind::Press) show(button);
        if (e.kind == EventKind::Release) {
            if (button >= 0 && button == pressed) {
                chosen = picture.buttons[static_cast<size_t>(button)].answer == MSG_OK;
                return true;
            }
            show(-1);
        }
        return false;
    });
    std::string step = chosen ? "file " + session::quoteText(path) : "file cancel";
    if (chosen)
        user_.answerFile(path);
    else
        user_.cancelFile();
    recorder_.prepare(step);
    say(step);
}

void LiveHost::onMessage(const hostsim::Message &m) {
    say(std::string(messageWord(m.kind)) + ": " + m.line1);
    dialog(messageTitle(m.kind), messagePicture(m.line1, m.line2));
}

}  // namespace live
