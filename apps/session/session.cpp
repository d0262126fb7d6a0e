/*
 * Plays one script against a client plug-in on a simulated host and leaves frames, a log and an
 * index page in the output folder. runSession loads the script, the scene, the module, the extra
 * plug-ins and the client in that order, then activates the client. The Player does its work
 * inside that one call, each time the client calls handle(). Files are written to the output's
 * staging folder and handed over by commit(), which comes last on success. A refused activation
 * also commits, but with the log and without an index page.
 */
#include "apps/session/session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "apps/session/index_page.h"
#include "apps/session/output_folder.h"
#include "apps/session/player.h"
#include "hostsim/plugin_loader.h"
#include "hostsim/scene.h"
#include "hostsim/sim_host.h"
#include "host/generic_server.h"
#include "include/vesk_panels.h"

namespace fs = std::filesystem;

namespace session {
namespace {

const char *const kModuleServices[] = {VESK_PANEL_TOOLS, VESK_PANEL_CONTROLS, VESK_PANEL_PROGRESS,
                                       VESK_PANEL_DRAW, VESK_RASTER_DRAW};

// A module file that loads but does not carry all five services is not the module.
bool checkModule(const hostsim::Plugin &module, std::string &error) {
    // The module may have more services than these. The error names the first one missing, in the
    // order of the table.
    std::set<std::string> names;
    for (const hostsim::PluginServer &s : module.globalServers()) names.insert(s.name);
    for (const char *name : kModuleServices)
        if (!names.count(name)) {
            error = module.path() + ": not the Vesk Panels module (it has no \"Global\" server " + name + ")";
            return false;
        }
    return true;
}

const hostsim::PluginServer *commandServer(const hostsim::Plugin &client) {
    for (const hostsim::PluginServer &s : client.otherServers())
        if (s.className == LAYOUT_GENERIC_CLASS) return &s;
    return nullptr;
}

bool writeText(const fs::path &file, const std::string &text, std::string &error) {
    std::ofstream out(file, std::ios::binary);  // the same bytes on every platform
    out << text;
    // The stream remembers a failed open or write, so this one check after the flush covers all
    // three.
    if (!out.flush()) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

// What the client told the user before it gave up: its error messages.
std::string shownErrors(const hostsim::SimHost &host) {
    // Each message brings its own "; ", so the result can be appended to a sentence and is empty
    // when no error was shown.
    std::string s;
    for (const std::string &e : host.errors()) s += "; it showed the error \"" + e + "\"";
    return s;
}

// The services a client asked for that nothing answered: "LW Foo 3", "Bar".
std::string unanswered(const hostsim::SimHost &host) {
    std::string s;
    for (const std::string &name : host.unanswered()) s += (s.empty() ? "" : ", ") + ("\"" + name + "\"");
    return s.empty() ? s : "; it asked for services nothing answered: " + s;
}

// Returns the exit code, so that a caller can report and leave in one statement.
int failed(std::FILE *err, const std::string &why) {
    std::fprintf(err, "vesk-session: %s\n", why.c_str());
    return 1;
}

// "1 frame", "2 frames".
std::string count(size_t n, const char *thing) {
    // The "s" goes at the very end, so thing may be a phrase: 2 and "handle() call" give "2
    // handle() calls". Zero takes the plural too.
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

// Returns the process's exit code: 0 once everything is committed, 1 on any failure.
int runSession(const SessionOptions &options, std::FILE *out, std::FILE *err) {
    Script script;
    std::string error;
    if (!loadScript(options.script, script, error)) return failed(err, error);
    OutputFolder output(options.output);
    // Staged before any plug-in is loaded, so a folder that cannot be used ends the run before
    // plug-in code has run.
    if (!output.stage(error)) return failed(err, error);

    hostsim::Scene scene = hostsim::defaultScene();
    if (!options.scene.empty() && !hostsim::loadScene(options.scene, scene, error)) return failed(err, error);
    // Declared before the plug-ins and the player, so it is destroyed after all of them. They are
    // given this host and must not outlive it.
    hostsim::SimHost host;
    host.setScene(std::move(scene));
    // The caller's chance to change the host, after its scene is set and before the module or any
    // other plug-in is loaded into it.
    if (options.prepareHost) options.prepareHost(host);

    std::unique_ptr<hostsim::Plugin> module = hostsim::Plugin::load(host, options.module, error);
    if (!module || !checkModule(*module, error)) return failed(err, error);
    std::vector<std::unique_ptr<hostsim::Plugin>> plugins;
    for (const std::string &file : options.plugins) {
        plugins.push_back(hostsim::Plugin::load(host, file, error));
        if (!plugins.back()) return failed(err, error);
    }
    std::unique_ptr<hostsim::Plugin> client = hostsim::Plugin::load(host, options.client, error);
    if (!client) return failed(err, error);
    const hostsim::PluginServer *command = commandServer(*client);
    if (!command)
        return failed(err, options.client + ": has no \"" LAYOUT_GENERIC_CLASS "\" server to run");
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
        // std::exit does not run the destructors of this function's locals, so the staged files
        // have to be discarded explicitly.
        output.discard();
        // Flushed first so that the progress text comes before the error when both streams go to
        // one place.
        std::fflush(out);
        std::fprintf(err, "vesk-session: %s: the client %s %s; nothing was written\n", options.client.c_str(),
                     command->name.c_str(), why.c_str());
        std::exit(1);
    };
    Player player(script, host, output.staging().string(), out, abandon);
    // The hook holds a reference to player, a local, and is cleared as soon as the activation
    // returns.
    host.onHandle([&player](LWPanelID panel) { player.onHandle(panel); });
    host.log().record({"activate", {hostsim::Arg::string(command->className.c_str()),
                                    hostsim::Arg::string(command->name.c_str())}, {}});
    // The whole session takes place in this call: it returns when the client's command does. The
    // log gets one "activate" entry before it and one with the result after it, so the client's
    // host calls stand between the two.
    int result = client->activate(*command, host.layoutGenericLocal());
    host.log().record({"activate", {hostsim::Arg::string(command->name.c_str())}, std::to_string(result)});
    host.onHandle(nullptr);

    // Misuses are reported but do not change the exit code.
    for (const std::string &m : host.misuses()) std::fprintf(out, "misuse: %s\n", m.c_str());
    if (result != AFUNC_OK) {
        // The log of what the client asked before it gave up is what says why.
        std::string logged;
        // If the log cannot be written or committed, the message just leaves out where it is: the
        // refusal stays the error reported.
        if (writeText(output.staging() / kLogFile, host.log().text(), error) && output.commit(error))
            logged = " (its host calls are in " + (fs::path(options.output) / kLogFile).string() + ")";
        return failed(err, "the client " + command->name + " refused to run: its activation answered " +
                               hostsim::activationAnswer(result) + shownErrors(host) + unanswered(host) + logged);
    }
    // The player's own error is checked first, since steps left unplayed may only follow from it.
    // None of the returns from here to the writing of the files commits the output.
    if (!player.error().empty()) return failed(err, player.error());
    if (const Step *left = player.nextStep())
        return failed(err, "the client " + command->name + " returned before the session ended (" + script.file +
                               ":" + std::to_string(left->line) + " was not played)" + shownErrors(host));
    // A scheduled step waits for a given handle() call of a window. If it was due at call 3 and
    // the window had 2, the message says "had 2 handle() calls, not 3".
    if (const Scheduled *missed = player.unplayedScheduled())
        return failed(err, script.file + ":" + std::to_string(missed->step.line) + ": the step was never played: " +
                               "the window \"" + missed->title + "\" had " +
                               count(player.handleCalls(missed->title), "handle() call") + ", not " +
                               std::to_string(missed->handleCall));

    // The order matters: || stops at the first failure, so commit() is reached only when both the
    // log and the index page have been written.
    if (!writeText(output.staging() / kLogFile, host.log().text(), error) ||
        !writeText(output.staging() / kIndexFile, indexPage(script, player.frames()), error) ||
        !output.commit(error))
        return failed(err, error);

    std::fprintf(out, "%s played, %s written, %s logged to %s\n", count(player.stepsPlayed(), "step").c_str(),
                 count(player.frames().size(), "frame").c_str(), count(host.log().calls().size(), "host call").c_str(),
                 kLogFile);
    std::fprintf(out, "Frames: %s\n", options.output.c_str());
    return 0;
}

}  // namespace session
