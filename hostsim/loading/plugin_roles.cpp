/*
 * Compares the server names and classes that loaded plug-ins declare with what a session needs.
 * checkModule and pickCommand both report failure by returning false and filling error, which they
 * leave as it was on success. pickCommand draws its candidates from commandsOf. A Command holds
 * bare pointers to a client and to an entry of its server list, so both must outlive it.
 */
#include "hostsim/loading/plugin_roles.h"

#include <set>

#include "host/generic_server.h"
#include "include/vesk_panels.h"

namespace hostsim {

const char *const kModuleServices[5] = {VESK_PANEL_TOOLS, VESK_PANEL_CONTROLS, VESK_PANEL_PROGRESS,
                                        VESK_PANEL_DRAW, VESK_RASTER_DRAW};

bool checkModule(const Plugin &module, std::string &error) {
    std::set<std::string> names;
    for (const PluginServer &s : module.globalServers()) names.insert(s.name);
    for (const char *name : kModuleServices)
        if (!names.count(name)) {
            error = module.path() + ": not the Vesk Panels module (it has no \"Global\" server " + name + ")";
            return false;
        }
    return true;
}

std::vector<Command> commandsOf(const std::vector<const Plugin *> &clients) {
    std::vector<Command> commands;
    for (const Plugin *client : clients)
        for (const PluginServer &s : client->otherServers())
            if (s.className == LAYOUT_GENERIC_CLASS) commands.push_back({client, &s});
    return commands;
}

bool pickCommand(const std::vector<const Plugin *> &clients, const std::string &wanted, Command &picked,
                 std::string &error) {
    const std::vector<Command> commands = commandsOf(clients);
    for (const Command &c : commands)
        if (wanted.empty() ? commands.size() == 1 : c.server->name == wanted) {
            picked = c;
            return true;
        }
    std::string files;
    for (const Plugin *client : clients) files += (files.empty() ? "" : ", ") + client->path();
    if (commands.empty())
        error = "no \"" LAYOUT_GENERIC_CLASS "\" server to start in " + files;
    else if (!wanted.empty())
        error = "no \"" LAYOUT_GENERIC_CLASS "\" server named " + wanted + " in " + files;
    else
        error = "the clients have " + std::to_string(commands.size()) + " \"" LAYOUT_GENERIC_CLASS
                "\" servers: name one with --start";
    return false;
}

}  // namespace hostsim
