// The plug-in files of a live session: the module and any other plug-in files whose
// "Global" servers stand in for services (loaded once), and the client plug-ins whose
// "LayoutGeneric" command the live host starts.
//
// Clients are loaded from copies in a private temporary folder, so that the developer's
// build can replace the files while they are loaded (Windows refuses to overwrite a
// loaded DLL) and a rebuilt file is always loaded afresh. changed() watches the
// originals: it answers true once a file has a new time or size and has kept it for about
// 3/4 s (the linker is done writing).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hostsim/loading/plugin_loader.h"

namespace hostsim {
class SimHost;
}

namespace live {

class Launcher {
public:
    Launcher(hostsim::SimHost &host, std::string module, std::vector<std::string> plugins,
             std::vector<std::string> clients, std::string command);
    ~Launcher();

    // Loads the module (once) and the clients, and picks the command: the one named, or
    // the only one. On failure answers false with error naming the file or listing the
    // commands to choose from.
    bool load(std::string &error);
    void unloadClients();
    const std::vector<std::string> &commands() const { return commandNames_; }  // "file: name"
    const std::string &command() const { return command_; }

    // Activates the command as the host does; answers false with the client's reason when
    // it could not run.
    bool start(std::string &error);

    bool changed();

    // The file whose code runs: the one being loaded, else the command's.
    const std::string &running() const { return running_; }

private:
    struct Stamp {
        std::uint64_t time = 0;  // the last write, in the platform's ticks
        std::uint64_t size = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const std::string &path);
    // The developer's file of a loaded client's copy.
    std::string originalOf(const std::string &copy) const;

    hostsim::SimHost &host_;
    std::string modulePath_;
    std::vector<std::string> pluginPaths_;
    std::vector<std::string> clientPaths_;
    std::string wanted_, command_, running_;
    std::filesystem::path shadowDir_;
    int loads_ = 0;

    std::unique_ptr<hostsim::Plugin> module_;
    std::vector<std::unique_ptr<hostsim::Plugin>> plugins_;
    std::vector<std::unique_ptr<hostsim::Plugin>> clients_;
    std::vector<std::string> commandNames_;
    const hostsim::Plugin *commandPlugin_ = nullptr;
    const hostsim::PluginServer *commandServer_ = nullptr;

    std::vector<Stamp> loaded_, seen_;  // per client: at the load, at the last look
    std::chrono::steady_clock::time_point quietSince_;  // the last look that saw a stamp move
};

}  // namespace live
