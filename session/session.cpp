/*
 * Runs one scripted session from start to exit status. Output is gathered in a staging folder and
 * moved into place by a commit near the end, so an early return leaves the target folder
 * unreplaced. Calls into plug-in code, from loading through activation to unloading, go through
 * one guard. Its report callbacks read shared locals (`running`, `part`, `playerPtr`), which must
 * therefore be set before each guarded call. While the command runs, control passes back from the
 * client through the host's handle() hook to the player.
 */
#include "session/session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "session/client_guard.h"
#include "session/index_page.h"
#include "session/output_folder.h"
#include "session/player.h"
#include "hostsim/loading/plugin_loader.h"
#include "hostsim/loading/plugin_roles.h"
#include "hostsim/scene/scene.h"
#include "hostsim/core/sim_host.h"
#include "host/module_record.h"

namespace fs = std::filesystem;

namespace session {
namespace {

bool writeText(const fs::path &file, const std::string &text, std::string &error) {
    std::ofstream out(file, std::ios::binary);  // the same bytes on every platform
    out << text;
    // Writes are buffered, so a full disk may only show at the flush; testing the stream here also
    // catches a failed open.
    if (!out.flush()) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

// What the client told the user before it gave up: its error messages.
std::string shownErrors(const hostsim::SimHost &host) {
    std::string s;
    for (const std::string &e : host.errors()) s += "; it showed the error \"" + e + "\"";
    return s;
}

// The services a client asked for that nothing answered: "LW Foo 3", "Bar".
std::string unanswered(const hostsim::SimHost &host) {
    std::string s;
    // The comma goes in front of each name but the first: two names give "LW Foo 3", "Bar", and
    // none gives an empty string, which adds nothing to the message.
    for (const std::string &name : host.unanswered()) s += (s.empty() ? "" : ", ") + ("\"" + name + "\"");
    return s.empty() ? s : "; it asked for services nothing answered: " + s;
}
constexpr size_t kReportedCalls = 8;  // of a plug-in that crashed or hung

// Answers the exit status itself, so that callers can report and leave in one return statement.
int failed(std::FILE *err, const std::string &why) {
    std::fprintf(err, "vesk-session: %s\n", why.c_str());
    return 1;
}

// "1 frame", "2 frames".
std::string count(size_t n, const char *thing) {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

int runSession(const SessionOptions &options, std::FILE *out, std::FILE *err) {
    Script script;
    std::string error;
    if (!loadScript(options.script, script, error)) return failed(err, error);
    OutputFolder output(options.output);
    if (!output.stage(error)) return failed(err, error);
    // The log goes to its file as the client calls the host: the host keeps only the last calls.
    const fs::path logPath = output.staging() / kLogFile;
    // Declared after `output`, so on an early return the file is closed before the folder object
    // is destroyed. The host, declared later still, is gone before its log stream closes.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> logFile(std::fopen(logPath.string().c_str(), "wb"), std::fclose);
    if (!logFile) return failed(err, logPath.string() + ": cannot be written");

    hostsim::Scene scene = hostsim::defaultScene();
    if (!options.scene.empty() && !hostsim::loadScene(options.scene, scene, error)) return failed(err, error);
    hostsim::SimHost host;
    host.setScene(std::move(scene));
    host.log().streamTo(logFile.get());
    if (options.prepareHost) options.prepareHost(host);

    // What of which file runs, for the report of a plug-in that crashes or hangs there.
    std::string running, part;
    // Null except while the client's command runs; the crash report names a script step only when
    // this is set.
    const Player *playerPtr = nullptr;
    // Called by the guard on a crash or a hang. It cleans up by hand, since the locals'
    // destructors cannot be counted on at that point.
    auto ended = [&](const std::string &what) {
        // Windows removes no folder that holds an open file: the log is closed first.
        host.log().streamTo(nullptr);
        logFile.reset();
        output.discard();
        std::string where;
        if (const Step *step = playerPtr ? playerPtr->stepUnderWay() : nullptr) {
            where = ", at " + script.file + ":" + std::to_string(step->line) + " (" + step->source + ")";
            std::fputc('\n', out);  // the step's line, left open
        }
        // Flushed before the report, so that the steps already printed come ahead of it when both
        // streams go to the same place.
        std::fflush(out);
        std::fprintf(err, "vesk-session: %s %s in %s%s; nothing was written\n", running.c_str(), what.c_str(),
                     part.c_str(), where.c_str());
        const auto &calls = host.log().calls();
        std::fprintf(err, "vesk-session: %s\n", calls.empty() ? "it made no host call" : "its last host calls:");
        // Starts at the last eight calls: with 11 recorded it prints indexes 3 to 10, with 5 it
        // starts at 0. The comparison comes first because an unsigned 5 - 8 would wrap to a huge
        // index.
        for (size_t i = calls.size() > kReportedCalls ? calls.size() - kReportedCalls : 0; i < calls.size(); ++i)
            std::fprintf(err, "  %s\n", calls[i].str().c_str());
        std::fflush(err);
    };
    char timeout[32];
    std::snprintf(timeout, sizeof timeout, "%g s", std::chrono::duration<double>(options.stepTimeout).count());
    ClientGuard guard(
        options.stepTimeout, [&host] { return host.progress(); },
        [&](const std::string &fault) { ended("crashed (" + fault + ")"); },
        [&] { ended(std::string("ran for ") + timeout + " without calling the host (--step-timeout)"); });
    // Answers null when the load fails, with the reason left in the shared `error`, which the
    // callers print.
    auto load = [&](const std::string &path) {
        running = path;
        part = "its start-up";
        std::unique_ptr<hostsim::Plugin> plugin;
        guard.run([&] { plugin = hostsim::Plugin::load(host, path, error); });
        return plugin;
    };

    std::unique_ptr<hostsim::Plugin> module, client;
    std::vector<std::unique_ptr<hostsim::Plugin>> plugins;
    // Each plug-in's shutdown runs under the guard as well, the client's first: a crash or
    // a hang there ends the run as one in its command does, before the output is kept
    // (or, on the way out of a failed run, with nothing kept either).
    auto shutDown = [&] {
        // The player is declared after `atEnd`, so on a late return it is already destroyed when
        // this runs; a report of a crash here must not follow the old pointer.
        playerPtr = nullptr;
        auto unload = [&](std::unique_ptr<hostsim::Plugin> &plugin) {
            // Skips a plug-in that was never loaded or is already unloaded, which makes a second
            // shutdown harmless.
            if (!plugin) return;
            running = plugin->path();
            part = "its shutdown";
            guard.run([&] { plugin.reset(); });
        };
        unload(client);
        // Last loaded, first unloaded; the module, loaded before all the others, goes last.
        for (auto p = plugins.rbegin(); p != plugins.rend(); ++p) unload(*p);
        unload(module);
    };
    // Covers each return from here on. After a successful run the explicit call has already
    // emptied the pointers, and this one does nothing.
    struct ShutDownAtEnd {
        const std::function<void()> shutDown;
        ~ShutDownAtEnd() { shutDown(); }
    } atEnd{shutDown};

    module = load(options.module);
    if (!module || !hostsim::checkModule(*module, error)) return failed(err, error);
    for (const std::string &file : options.plugins) {
        // Stored before it is tested, so a failed load leaves a null entry in the list, which the
        // shutdown skips.
        plugins.push_back(load(file));
        if (!plugins.back()) return failed(err, error);
    }
    client = load(options.client);
    if (!client) return failed(err, error);
    hostsim::Command picked;
    if (!hostsim::pickCommand({client.get()}, options.command, picked, error)) return failed(err, error);
    const hostsim::PluginServer *command = picked.server;
    std::fprintf(out, "Module %s: %s\n", options.module.c_str(),
                 count(module->globalServers().size(), "\"Global\" service").c_str());
    for (const auto &p : plugins)
        std::fprintf(out, "Plug-in %s: %s\n", p->path().c_str(),
                     count(p->globalServers().size(), "\"Global\" service").c_str());
    std::fprintf(out, "Client %s: \"%s\" %s\n", options.client.c_str(), command->className.c_str(),
                 command->name.c_str());
    std::fprintf(out, "Script %s: %s, %zu scheduled\n", options.script.c_str(),
                 count(script.steps.size(), "step").c_str(), script.scheduled.size());

    // A client that never stops asking for events cannot be returned from: the run ends
    // here, with nothing left behind.
    auto abandon = [&](const std::string &why) {
        host.log().streamTo(nullptr);
        logFile.reset();
        output.discard();
        std::fflush(out);
        std::fprintf(err, "vesk-session: %s: the client %s %s; nothing was written\n", options.client.c_str(),
                     command->name.c_str(), why.c_str());
        // exit() does not destroy the locals of this function, so `atEnd` does not run and the
        // client is not unloaded beneath its own running code. That is why the log and the folder
        // are dealt with by hand above.
        std::exit(1);
    };
    Player player(script, host, output.staging().string(), out, abandon);
    host.onHandle([&player](LWPanelID panel) { player.onHandle(panel); });
    host.log().record({"activate", {hostsim::Arg::string(command->className.c_str()),
                                    hostsim::Arg::string(command->name.c_str())}, {}});
    running = options.client;
    part = "its command " + command->name;
    playerPtr = &player;
    int result = AFUNC_OK;
    guard.run([&] { result = client->activate(*command, host.layoutGenericLocal()); });
    host.log().record({"activate", {hostsim::Arg::string(command->name.c_str())}, std::to_string(result)});
    // The hook refers to `player`, which is destroyed before the plug-ins are unloaded on a
    // failing return; a handle() call during shutdown must not reach it.
    host.onHandle(nullptr);

    // Misuse is only reported and does not change the exit status. A count of 3 adds "(3 times)",
    // a count of 1 adds nothing.
    for (const hostsim::SimHost::MisuseCount &m : host.misuseCounts())
        std::fprintf(out, "misuse: %s%s\n", m.first.c_str(),
                     m.count > 1 ? (" (" + std::to_string(m.count) + " times)").c_str() : "");
    // The one failure that still commits the folder, with the log but no index page.
    if (result != AFUNC_OK) {
        // The log of what the client asked before it gave up is what says why.
        std::string logged;
        host.log().streamTo(nullptr);
        // The order matters: the log must be complete and closed before the folder is moved.
        // release() gives up ownership, so the file is not closed a second time on return.
        if (!host.log().streamFailed() && std::fclose(logFile.release()) == 0 && output.commit(error))
            logged = " (its host calls are in " + (fs::path(options.output) / kLogFile).string() + ")";
        return failed(err, "the client " + command->name + " refused to run: its activation answered " +
                               hostsim::activationAnswer(result) + shownErrors(host) + unanswered(host) + logged);
    }
    // The player's own error comes first, as it may be the reason why later steps were not played.
    if (!player.error().empty()) return failed(err, player.error());
    if (const Step *left = player.nextStep())
        return failed(err, "the client " + command->name + " returned before the session ended (" + script.file +
                               ":" + std::to_string(left->line) + " was not played)" + shownErrors(host));
    // For a step set at handle 6 of a window that had 4 calls, the message ends "had 4 handle()
    // calls, not 6".
    if (const Scheduled *missed = player.unplayedScheduled())
        return failed(err, script.file + ":" + std::to_string(missed->step.line) + ": the step was never played: " +
                               "the window \"" + missed->title + "\" had " +
                               count(player.handleCalls(missed->title), "handle() call") + ", not " +
                               std::to_string(missed->handleCall));

    // Done while the log is still streaming, so host calls made during unloading are logged too,
    // and before the commit, so a crash here keeps nothing.
    shutDown();
    host.log().streamTo(nullptr);
    // Closing writes out what is still buffered and can fail, so its result is tested here instead
    // of leaving it to the pointer's deleter, which ignores it.
    if (host.log().streamFailed() || std::fclose(logFile.release()) != 0)
        return failed(err, logPath.string() + ": cannot be written");
    // The index page is written into the staging folder first; the commit comes last and is
    // skipped if that fails.
    if (!writeText(output.staging() / kIndexFile, indexPage(script, player.frames()), error) ||
        !output.commit(error))
        return failed(err, error);

    std::fprintf(out, "%s played, %s written, %s logged to %s\n", count(player.stepsPlayed(), "step").c_str(),
                 count(player.frames().size(), "frame").c_str(), count(host.log().recorded(), "host call").c_str(),
                 kLogFile);
    std::fprintf(out, "Frames: %s\n", options.output.c_str());
    return 0;
}

}  // namespace session
