// The live host's step handling: a person pressing, dragging, releasing, keying, typing,
// wheeling, closing, focusing and quitting anywhere in the windows it opens (panels,
// menus, questions, file dialogs), on a desktop that shows nothing. The client runs in
// this process on a light simulated host: a panel of the host's own controls whose
// callbacks start a long operation with a window of its own, ask questions, show
// messages and now and then take the panel down. When the bytes run out the person
// closes what is left, newest first, and asks the program to end; a run that does not
// then come back is a hang.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "apps/host/desktop.h"
#include "apps/host/live_host.h"
#include "apps/host/recorder.h"
#include "fuzz/fuzz_input.h"
#include "host/control_kinds.h"
#include "hostsim/core/sim_host.h"

namespace {

namespace k = control_kind;

FuzzInput *in = nullptr;

// ---- The desktop -------------------------------------------------------------------------

constexpr int kClosingEvents = 32;  // once the bytes run out: at most this many closes, then quit
const int kKeys[] = {LWDK_RETURN, KEY_ESCAPE, KEY_BACKSPACE, LWDK_DELETE, LWDK_CURSOR_LEFT, LWDK_CURSOR_RIGHT,
                     LWDK_HOME, LWDK_END, LWDK_F1 + 11, LWDK_PAD_ENTER, 'a', '#'};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr live::EventKind kKinds[] = {
    live::EventKind::Press, live::EventKind::Release, live::EventKind::Press,  live::EventKind::Release,
    live::EventKind::Move,  live::EventKind::Key,     live::EventKind::Type,   live::EventKind::Wheel,
    live::EventKind::Close, live::EventKind::Expose,  live::EventKind::Focus,  live::EventKind::Type,
    live::EventKind::Press, live::EventKind::Release, live::EventKind::Move,   live::EventKind::Quit,
};

class FuzzedDesktop final : public live::Desktop {
public:
    live::WindowId open(live::WindowKind, const std::string &, int w, int h, const live::ScreenPoint *at) override {
        windows_.push_back({++lastId_, w, h, at ? *at : live::ScreenPoint{}});
        return lastId_;
    }
    void close(live::WindowId id) override {
        std::erase_if(windows_, [id](const Window &w) { return w.id == id; });
    }
    void resize(live::WindowId id, int w, int h) override {
        if (Window *win = find(id)) win->w = w, win->h = h;
    }
    // A desktop that copies the area out of the canvas must be handed one inside it.
    void present(live::WindowId, const hostsim::Canvas &canvas, hostsim::Canvas::Area area) override {
        if (area.empty()) return;
        if (area.x < 0 || area.y < 0 || area.x + area.w > canvas.width() || area.y + area.h > canvas.height()) {
            std::fprintf(stderr, "present: area %d %d %d %d outside a %d x %d canvas\n", area.x, area.y, area.w,
                         area.h, canvas.width(), canvas.height());
            __builtin_trap();
        }
    }
    live::ScreenPoint origin(live::WindowId id) override {
        Window *w = find(id);
        return w ? w->at : live::ScreenPoint{};
    }

    bool next(live::DesktopEvent &e, int) override {
        e = {};
        if (!in->empty()) {
            fuzzed(e);
            return true;
        }
        // The person closes what is left, newest first, and asks the program to end.
        if (closing_ < kClosingEvents && !windows_.empty()) {
            ++closing_;
            e.kind = live::EventKind::Close;
            e.window = windows_.back().id;
            return true;
        }
        if (quit_) return false;
        quit_ = true;
        e.kind = live::EventKind::Quit;
        return true;
    }

private:
    struct Window {
        live::WindowId id;
        int w, h;
        live::ScreenPoint at;
    };
    Window *find(live::WindowId id) {
        for (Window &w : windows_)
            if (w.id == id) return &w;
        return nullptr;
    }

    // Window systems carry pointer positions in 16 bits (X11's and Win32's mouse
    // messages): a pixel of the window mostly, anywhere they reach now and then.
    static int windowPixel(int size) { return static_cast<std::int16_t>(in->within(size > 0 ? size : 64)); }

    // Into a window that is open, mostly, at a pixel of it, mostly.
    void fuzzed(live::DesktopEvent &e) {
        const int v = in->next();
        const auto u = static_cast<unsigned>(v);
        e.kind = kKinds[u % 16];
        const unsigned pick = u / 16 % 8;
        const Window *w = pick < windows_.size() ? &windows_[windows_.size() - 1 - pick] : nullptr;
        e.window = w ? w->id : pick == 7 ? v >> 8 : 0;
        e.x = windowPixel(w ? w->w : 0);
        e.y = windowPixel(w ? w->h : 0);
        e.button = (v & 0x400) ? in->next() : 1 + static_cast<int>(u / 128 % 3);
        e.modifiers = (v >> 11) & 7;
        switch (e.kind) {
        case live::EventKind::Key: e.key = (v & 0x4000) ? in->next() & 0xFFFF : kKeys[u / 32768 % kKeyCount]; break;
        case live::EventKind::Type: e.key = (v & 0x4000) ? in->next() : 0x20 + static_cast<int>(u / 32768 % 0x5F); break;
        case live::EventKind::Wheel: e.key = (v & 0x4000) ? in->next() : static_cast<int>(u / 32768 % 5) - 2; break;
        default: break;
        }
    }

    std::vector<Window> windows_;
    live::WindowId lastId_ = 0;
    int closing_ = 0;
    bool quit_ = false;
};

// ---- The client ----------------------------------------------------------------------------

const char *kItems[] = {"Lights", "Cameras", "Objects", nullptr};
constexpr int kWorkRounds = 24;   // handle() calls of the long operation's window
constexpr int kMainRounds = 4096;

struct Client {
    hostsim::SimHost *host = nullptr;
    LWPanelFuncs *pf = nullptr;
    LWMessageFuncs *msg = nullptr;
    LWPanelID main = nullptr;
    int depth = 0;
};
Client client;

bool up(LWPanelID panel) { return panel && client.host->isLivePanel(client.host->panel(panel)); }

void takeDown(LWPanelID panel) {
    client.pf->close(panel);
    client.pf->destroy(panel);
}

void longOperation();

// What a callback does, by the next int: mostly nothing; a question, a message, the long
// operation, or the main panel taken down.
void meddle() {
    const int v = in->next();
    if (client.depth > 1 || (v & 3) != 0) return;
    ++client.depth;
    switch (static_cast<unsigned>(v) / 4 % 6) {
    case 0: client.msg->yesNo("Replace", "Replace the scene?", nullptr); break;
    case 1: client.msg->yesNoCancel("Save", "Save first?", "The scene has changed."); break;
    case 2: client.msg->info("Done", nullptr); break;
    case 3: longOperation(); break;
    case 4: client.msg->error("Failed", "Nothing was written."); break;
    default:
        if (up(client.main)) takeDown(client.main);
        break;
    }
    --client.depth;
}

void onEvent(LWControl *, void *) { meddle(); }
void onRun(LWControl *, void *) {
    ++client.depth;
    longOperation();
    --client.depth;
}
int onKey(LWPanelID, void *, int) {
    meddle();
    return in->next() & 1;
}

// A window of its own, asked for events while the work goes on, until the person closes
// it or the work is done.
void longOperation() {
    LWPanelFuncs *pf = client.pf;
    LWPanelID work = pf->create("Working", pf);
    LWPanControlDesc d{};
    d.type = LWT_INTEGER;
    LWControl *stop = pf->addControl(work, k::kButton, &d, "Stop");
    LWValue v{};
    v.ptr = {LWT_POINTER, reinterpret_cast<void *>(onEvent)};
    stop->set(stop, CTL_USEREVENT, &v);
    pf->open(work, (in->next() & 1) ? PANF_CANCEL : PANF_NOBUTT);
    for (int i = 0; i < kWorkRounds && up(work) && pf->handle(work, 0) == 0; ++i) {
    }
    if (up(work)) takeDown(work);
}

LWControl *add(const char *kind, LWPanControlDesc d, const char *label, void (*event)(LWControl *, void *)) {
    LWControl *c = client.pf->addControl(client.main, kind, &d, label);
    if (c && event) {
        LWValue v{};
        v.ptr = {LWT_POINTER, reinterpret_cast<void *>(event)};
        c->set(c, CTL_USEREVENT, &v);
    }
    return c;
}

void runClient() {
    LWPanelFuncs *pf = client.pf;
    client.main = pf->create("Scene tools", pf);
    const int shape = in->next();
    LWPanControlDesc d{};
    d.type = LWT_INTEGER;
    add(k::kButton, d, "Rebuild", onRun);
    d.choice = {LWT_CHOICE, kItems, 0};
    add(k::kPopup, d, "Show", onEvent);
    d.string = {LWT_STRING, 12};
    add(k::kEdit, d, "Name", onEvent);
    d.range = {LWT_RANGE, 120, 0, 100};
    add(k::kHSlide, d, "Size", onEvent);
    d = {};
    d.type = LWT_INTEGER;
    add(k::kBool, d, "Keep", onEvent);
    if (shape & 1) {
        d.string = {LWT_STRING, 20};
        add(k::kLoadButton, d, "Load", onEvent);  // the host's file dialog
    }
    if (shape & 2) pf->set(client.main, PAN_USERKEYS, reinterpret_cast<void *>(&onKey));
    int flags = (shape & 4) ? PANF_CANCEL : PANF_NOBUTT;
    if (shape & 8) flags |= PANF_PASSALLKEYS;
    if (shape & 16) {
        pf->open(client.main, flags | PANF_BLOCKING);
    } else if (pf->open(client.main, flags)) {
        for (int i = 0; i < kMainRounds && up(client.main) && pf->handle(client.main, 0) == 0; ++i) {
        }
    }
    if (up(client.main)) takeDown(client.main);
}

std::FILE *nowhere() {
    static std::FILE *f = std::fopen("/dev/null", "w");
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    in = &input;
    hostsim::SimHost host(hostsim::SimHost::Weight::Light);
    client = Client{&host, host.panelFuncs(), host.messageFuncs()};
    host.panelFuncs()->globalFun = host.global();
    FuzzedDesktop desktop;
    live::Recorder recorder;
    live::LiveOptions options;
    options.paceMs = 0;  // a long operation's window takes what is waiting and goes on
    live::LiveHost live(desktop, host, recorder, nowhere(), options);
    live.beginRun();
    runClient();
    live.endRun();
    host.takeMisuses();
    return 0;
}
