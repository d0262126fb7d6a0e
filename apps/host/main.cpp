// vesk-host [--module FILE] [--plugin FILE]... [--scene FILE] [--start NAME] [--record FILE] [--log FILE]
//           [--pace MS] [--scale N] [CLIENT...]
//
// A live simulated host on the desktop: loads the module and the client plug-ins as the
// host does, starts a "LayoutGeneric" command and shows each panel it opens in a window
// of its own, with the mouse and keyboard as its user. --record writes what the person
// does as a session script for vesk-session; --log writes every host call as it is made
// (nothing of them is kept otherwise); a client file that changes on disk is
// reloaded and its command started again.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/host/desktop.h"
#include "apps/host/fresh_file.h"
#include "apps/host/launcher.h"
#include "apps/host/live_host.h"
#include "apps/host/recorder.h"
#include "hostsim/scene/scene.h"
#include "session/client_guard.h"
#include "session/installed_module.h"
#include "session/session.h"
#include "hostsim/core/sim_host.h"

namespace {

// The stream also picks the exit status: help that was asked for goes to stdout and gives 0, a
// command line that cannot be used goes to stderr and gives 2. The module is passed in because its
// default is worked out at run time, unlike the client's, which is a macro.
int usage(std::FILE *to, const std::string &module) {
    std::fprintf(to,
                 "usage: vesk-host [--module FILE] [--plugin FILE]... [--scene FILE] [--start NAME]\n"
                 "                 [--record FILE] [--log FILE] [--pace MS] [--scale N] [CLIENT...]\n"
                 "Loads the module and the client plug-ins (default %s) on the simulated\n"
                 "host and starts their \"LayoutGeneric\" command: the one named, or the only one.\n"
                 "Every panel it opens is a window; its close box closes it, and keys go to the\n"
                 "panel as the host delivers them (Esc and Return close a panel that does not\n"
                 "take every key).\n"
                 "  --module FILE   the module (default %s)\n"
                 "  --plugin FILE   one more plug-in file whose \"Global\" servers are registered\n"
                 "                  (stand-ins of your own); repeatable\n"
                 "  --scene FILE    the scene the host's scene services answer from\n"
                 "  --record FILE   write what you do as a session script; F12 marks a snapshot\n"
                 "                  (beside FILE under a fresh name if FILE exists)\n"
                 "  --log FILE      write every host call to FILE as it is made (beside FILE\n"
                 "                  under a fresh name if FILE exists)\n"
                 "  --pace MS       each handle() of a window inside a long operation waits MS\n"
                 "                  milliseconds for you (default 20)\n"
                 "  --scale N       shows every window N times larger (1 to 8; input mapped back)\n"
                 "A client file that changes on disk is reloaded and started again.\n",
                 VESK_DEFAULT_CLIENT, module.c_str());
    return to == stdout ? 0 : 2;
}

// Counted from the end of the log, so the calls nearest the failure are the ones shown.
constexpr size_t kReportedCalls = 8;  // of a plug-in that crashed or hung

// Status 1 marks a run that could not start or go on, as distinct from the 2 that usage() gives
// for a bad command line. It only prints and returns a value, so main has to return its result.
int failed(const std::string &why) {
    std::fprintf(stderr, "vesk-host: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    // Worked out before the arguments are read, so that the usage text shows the default even when
    // --module has already replaced the value in use.
    const std::string installed = session::defaultModule(VESK_INSTALLED_MODULE, VESK_DEFAULT_MODULE);
    std::string module = installed, command, recordFile, logFile, sceneFile;
    std::vector<std::string> clients, plugins;
    live::LiveOptions options;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") return usage(stdout, installed);
        // Options that take a plain string share one path: value points at the variable to fill
        // and is null for everything else. When such an option is repeated, the last one wins,
        // whereas --plugin adds to a list.
        std::string *value = a == "--module"   ? &module
                             : a == "--start"  ? &command
                             : a == "--record" ? &recordFile
                             : a == "--log"    ? &logFile
                             : a == "--scene"  ? &sceneFile
                                               : nullptr;
        if (a == "--plugin") {
            if (++i == argc) return usage(stderr, installed);
            plugins.push_back(argv[i]);
        } else if (value || a == "--pace" || a == "--scale") {
            // The argument after an option is taken as its value whatever it looks like, even with
            // a leading dash; an option that comes last has none and ends in the usage text.
            if (++i == argc) return usage(stderr, installed);
            if (value) {
                *value = argv[i];
                continue;
            }
            char *end = nullptr;
            // A character left at end means the text was not wholly a number: "4x" stops at the x
            // and is refused. A number too large for long is clamped by strtol and then fails the
            // range checks below, so the casts to int cannot lose anything.
            long n = std::strtol(argv[i], &end, 10);
            if (a == "--scale") {
                if (*end || n < 1 || n > 8) return usage(stderr, installed);
                scale = static_cast<int>(n);
                continue;
            }
            if (*end || n < 0 || n > 10000) return usage(stderr, installed);
            options.paceMs = static_cast<int>(n);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not get here, because the test needs more than one character; it is
            // taken as a client file name.
            std::fprintf(stderr, "vesk-host: unknown option %s\n", a.c_str());
            return usage(stderr, installed);
        } else {
            clients.push_back(a);
        }
    }
    if (clients.empty()) clients.push_back(VESK_DEFAULT_CLIENT);

    std::string error;
    hostsim::Scene scene = hostsim::defaultScene();
    if (!sceneFile.empty() && !hostsim::loadScene(sceneFile, scene, error)) return failed(error);
    hostsim::SimHost host;
    host.setScene(std::move(scene));
    live::Launcher launcher(host, module, plugins, clients, command);
    live::Recorder recorder;
    // Null until the live host exists. The guard below is needed earlier, for loading the clients,
    // and reads this pointer by reference, so it picks up the live host once it is set.
    const live::LiveHost *shown = nullptr;
    // A plug-in that crashes or stops calling the host ends the live host with a report;
    // the recording keeps every step played.
    std::string part;
    // Standard output is flushed before the report so that the steps already announced come out
    // ahead of it. The text names the phase from part, which guarded() sets before each call.
    auto ended = [&](const std::string &what) {
        recorder.finish();
        std::fflush(stdout);
        std::fprintf(stderr, "vesk-host: %s %s in %s\n", launcher.running().c_str(), what.c_str(), part.c_str());
        const auto &calls = host.log().calls();
        std::fprintf(stderr, "vesk-host: %s\n", calls.empty() ? "it made no host call" : "its last host calls:");
        // The size is compared before subtracting because it is unsigned: 20 calls start at index
        // 12, while 3 calls start at 0 instead of wrapping round.
        for (size_t i = calls.size() > kReportedCalls ? calls.size() - kReportedCalls : 0; i < calls.size(); ++i)
            std::fprintf(stderr, "  %s\n", calls[i].str().c_str());
        if (recorder.active() || !recorder.path().empty())
            std::fprintf(stderr, "vesk-host: every step played is in %s\n", recorder.path().c_str());
        std::fflush(stderr);
    };
    // Progress is the sum of host calls and waits for the person, so someone who leaves a window
    // open for an hour does not look like a hung plug-in. Before the live host exists, only the
    // host's own count is used.
    session::ClientGuard guard(
        session::kDefaultStepTimeout, [&] { return host.progress() + (shown ? shown->waits() : 0); },
        [&](const std::string &fault) { ended("crashed (" + fault + ")"); },
        [&] { ended("ran for " + std::to_string(session::kDefaultStepTimeout.count()) + " s without calling the host"); });
    // Client code is entered through here so that a fault in it is reported under the right phase.
    // The result stays false unless the call itself returns true.
    auto guarded = [&](const std::string &what, const std::function<bool()> &call) {
        part = what;
        bool ok = false;
        guard.run([&] { ok = call(); });
        return ok;
    };

    if (!guarded("its start-up", [&] { return launcher.load(error); })) {
        for (const std::string &c : launcher.commands()) std::fprintf(stderr, "  %s\n", c.c_str());
        return failed(error);
    }
    for (const std::string &c : launcher.commands()) std::printf("\"LayoutGeneric\" %s\n", c.c_str());

    // Opened only after the clients have loaded, so a client that cannot load ends the program
    // before any desktop is needed.
    std::unique_ptr<live::Desktop> desktop = live::openDesktop(scale, error);
    if (!desktop) return failed(error);

    if (!recordFile.empty()) {
        // The command line handed to the recorder repeats the module, plug-ins and scene of this
        // run, since the recorded steps depend on them.
        std::string replay = "vesk-session --module " + module + " --client " + clients.front();
        for (const std::string &p : plugins) replay += " --plugin " + p;
        if (!sceneFile.empty()) replay += " --scene " + sceneFile;
        if (!recorder.open(recordFile, replay, error)) return failed(error);
        if (recorder.path() != recordFile)
            std::printf("%s exists and is left as it is: recording to %s\n", recordFile.c_str(), recorder.path().c_str());
    }

    // Declared before the live host, which holds the raw pointer through its options, so the file
    // is closed only after the live host is destroyed.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> log(nullptr, std::fclose);
    if (!logFile.empty()) {
        std::string made;
        log.reset(live::createFresh(logFile, made, error));
        if (!log) return failed("cannot write the call log: " + error);
        if (made != logFile)
            std::printf("%s exists and is left as it is: logging the host calls to %s\n", logFile.c_str(), made.c_str());
        options.log = log.get();
    }
    // The options are passed by value, so both this callback and the log have to be set before the
    // live host is constructed.
    options.filesChanged = [&launcher] { return launcher.changed(); };
    live::LiveHost live(*desktop, host, recorder, stdout, options);
    shown = &live;
    std::printf("Started %s\n", launcher.command().c_str());
    std::fflush(stdout);
    // One pass is one run of the command. A run that succeeds with no reload asked for leaves the
    // loop; a reload goes on to unload and load again. A failed start is fatal only on the first
    // pass, since later the person may be in the middle of editing the client.
    for (bool first = true;; first = false) {
        live.beginRun();
        bool ran = guarded("its command " + launcher.command(), [&] { return launcher.start(error); });
        live.endRun();
        if (!ran && first) return failed(error);
        if (ran && !live.reloadRequested()) break;
        if (!ran) {  // a rebuilt client that refuses to run: wait for the next build
            std::fprintf(stderr, "vesk-host: %s (waiting for the next change)\n", error.c_str());
            if (!live.waitForChange()) break;
        }
        // Reload: the client's panels are down; load the new files (until they load).
        guarded("its shutdown", [&] {
            launcher.unloadClients();
            return true;
        });
        bool loaded = true;
        // Tries again after each change until a load succeeds. The variable turns false only when
        // waitForChange() says the program is to end, not when a load fails.
        while (loaded && !guarded("its start-up", [&] { return launcher.load(error); })) {
            std::fprintf(stderr, "vesk-host: %s (waiting for the next change)\n", error.c_str());
            loaded = live.waitForChange();
        }
        if (!loaded) break;
        std::printf("Reloaded: started %s\n", launcher.command().c_str());
        std::fflush(stdout);
    }
    // The clients' shutdown is theirs too: a crash or a hang there is reported as well.
    guarded("its shutdown", [&] {
        // Also reached when the wait after a failed reload was ended, with the clients already
        // unloaded once, so unloadClients() has to accept a second call with no successful load in
        // between.
        launcher.unloadClients();
        return true;
    });
    recorder.finish();
    return 0;
}
