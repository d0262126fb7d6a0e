// live-host-soak [INTERACTIONS]: the live host on the showcase for a working day's worth
// of clicks (10,000 by default), on a desktop that plays them itself and shows nothing:
// rows selected, ctrl-clicked and shift-clicked, groups collapsed and expanded, the list
// paged down and up, and the scene rebuilt under its progress window, a window made and
// destroyed each time. It reports how much the resident memory grew between the end of a
// warm-up (the first tenth) and the last click, and exits 1 when that is 32 MB or more.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

#include "apps/host/desktop.h"
#include "apps/host/launcher.h"
#include "apps/host/live_host.h"
#include "apps/host/recorder.h"
#include "hostsim/core/sim_host.h"

namespace {

constexpr double kLimitMb = 32;

double residentMb() {
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return static_cast<double>(counters.WorkingSetSize) / (1024 * 1024);
#else
    long pages = 0, resident = 0;
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
#endif
}

// Clicks in the scene browser's pixels (the showcase's layout), played in turn.
struct Click {
    int x, y, modifiers;
};
constexpr Click kClicks[] = {
    {100, 92, 0},  {100, 140, IQ_CTRL}, {100, 188, IQ_SHIFT}, {240, 124, 0}, {21, 60, 0},
    {21, 60, 0},   {402, 300, 0},           {402, 50, 0},             {100, 108, 0}, {100, 76, IQ_CTRL},
    {560, 20, 0},  // Rebuild: a progress window made, run to its end and freed
};

// Each click is a press and a release in the first window; the window is closed after the
// last. Nothing is shown.
class PlayingDesktop final : public live::Desktop {
public:
    explicit PlayingDesktop(int clicks) : clicks_(clicks) {}

    live::WindowId open(live::WindowKind, const std::string &, int, int, const live::ScreenPoint *) override {
        ++shown_;
        return ++lastId_;
    }
    void close(live::WindowId) override { --shown_; }
    void resize(live::WindowId, int, int) override {}
    void present(live::WindowId, const hostsim::Canvas &, hostsim::Canvas::Area) override {}
    live::ScreenPoint origin(live::WindowId) override { return {}; }

    bool next(live::DesktopEvent &event, int timeoutMs) override {
        // While the rebuild's window is up and only polled, the user waits for it.
        if (shown_ > 1 && timeoutMs == 0) return false;
        event = {};
        event.window = 1;
        if (played_ == clicks_) {
            event.kind = live::EventKind::Close;
            return true;
        }
        const Click &c = kClicks[played_ % (sizeof kClicks / sizeof kClicks[0])];
        event.kind = pressed_ ? live::EventKind::Release : live::EventKind::Press;
        event.x = c.x, event.y = c.y;
        event.button = MOUSE_LEFT;
        event.modifiers = c.modifiers;
        if (pressed_ && ++played_ == clicks_ / 10) warmedUpMb = residentMb();
        pressed_ = !pressed_;
        return true;
    }

    double warmedUpMb = 0;

private:
    int clicks_, played_ = 0, shown_ = 0;
    bool pressed_ = false;
    live::WindowId lastId_ = 0;
};

}  // namespace

int main(int argc, char **argv) {
    int clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (clicks < 10) {
        std::fprintf(stderr, "usage: live-host-soak [INTERACTIONS (at least 10)]\n");
        return 2;
    }
    hostsim::SimHost host;
    live::Launcher launcher(host, VESK_DEFAULT_MODULE, {}, {VESK_DEFAULT_CLIENT}, "");
    std::string error;
    if (!launcher.load(error)) {
        std::fprintf(stderr, "live-host-soak: %s\n", error.c_str());
        return 1;
    }
#if defined(_WIN32)
    const char *nowhere = "NUL";
#else
    const char *nowhere = "/dev/null";
#endif
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> said(std::fopen(nowhere, "w"), std::fclose);
    PlayingDesktop desktop(clicks);
    live::Recorder recorder;
    live::LiveHost live(desktop, host, recorder, said.get(), live::LiveOptions{0, nullptr, nullptr});
    live.beginRun();
    bool ran = launcher.start(error);
    live.endRun();
    if (!ran) {
        std::fprintf(stderr, "live-host-soak: %s\n", error.c_str());
        return 1;
    }
    double grown = residentMb() - desktop.warmedUpMb;
    std::printf("%d interactions: resident memory grew %.1f MB after the first %d (limit %.0f MB)\n", clicks, grown,
                clicks / 10, kLimitMb);
    return grown < kLimitMb ? 0 : 1;
}
