// What a session makes of the plug-in files it loads: one is the Vesk Panels module, and
// the clients' "LayoutGeneric" servers are the commands it may start. The runner and the
// live host check and choose alike, with the same errors.
#pragma once

#include <string>
#include <vector>

#include "hostsim/loading/plugin_loader.h"

namespace hostsim {

// The module's "Global" services, in the order of its server list.
extern const char *const kModuleServices[5];

// Answers false when the loaded file lacks one of the five services, with error
// "PATH: not the Vesk Panels module (it has no "Global" server NAME)".
bool checkModule(const Plugin &module, std::string &error);

struct Command {
    const Plugin *plugin = nullptr;
    const PluginServer *server = nullptr;
};

// Every "LayoutGeneric" server of the clients, in their order and each one's.
std::vector<Command> commandsOf(const std::vector<const Plugin *> &clients);

// The command to start: the one named wanted, or, with no name, the only one. Answers
// false with error saying that the clients (named) have none, none of that name, or how
// many to name one of with --start.
bool pickCommand(const std::vector<const Plugin *> &clients, const std::string &wanted, Command &picked,
                 std::string &error);

}  // namespace hostsim
