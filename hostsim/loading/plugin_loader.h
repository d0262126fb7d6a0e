// Loading plug-in files the way the host does.
//
//     std::string error;
//     std::unique_ptr<hostsim::Plugin> plugin = hostsim::Plugin::load(host, "vesk.so", error);
//     if (!plugin) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//     auto *draw = host.global()("Vesk_PanelDraw", GFUSE_TRANSIENT);
//
// load() refuses, with an error that names the file, what the host would refuse or could
// not load safely, in this order: a file whose headers are not a shared library of this
// machine or lie beyond its end (plugin_file.h), checked before the platform maps it; a
// file the platform cannot load (dlopen on Linux, LoadLibrary on Windows; a missing
// library it imports is named); and a _mod_descrip that is missing, too small, of
// another sysSync, sysVersion or sysMachine, or whose server list or names do not lie
// within the file's image with the list's null record (plugin_image.h). Only then does
// it call startup and register every "Global" server with the SimHost, so that the
// host's global function answers their names. Servers of other classes are kept in
// otherServers() for the caller to activate as the host would (activate()).
//
// Destroying the Plugin unregisters its servers, calls shutdown with the server data
// that startup returned, and closes the file. Destroy it before its SimHost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/module_record.h"

namespace hostsim {

class SimHost;

// An activation's answer as the host names it: "1 (bad version)".
std::string activationAnswer(int result);

struct PluginServer {
    std::string className, name;
    ActivateFunc activate = nullptr;
};

class Plugin {
public:
    static std::unique_ptr<Plugin> load(SimHost &host, const std::string &path, std::string &error);
    ~Plugin();
    Plugin(const Plugin &) = delete;
    Plugin &operator=(const Plugin &) = delete;

    const std::string &path() const { return path_; }
    const ModuleDescriptor &descriptor() const { return *descriptor_; }
    void *serverData() const { return serverData_; }
    const std::vector<PluginServer> &globalServers() const { return global_; }  // registered
    const std::vector<PluginServer> &otherServers() const { return others_; }   // for the caller

    // Calls the server's activation as the host does: the class's version (2 for
    // "LayoutGeneric", 1 for "Global" and the others), the host's global function, the
    // caller's local record and this plug-in's server data. Answers the server's AFUNC_*.
    int activate(const PluginServer &server, void *local) const;

private:
    Plugin(SimHost &host, std::string path, void *library);

    SimHost &host_;
    std::string path_;
    void *library_;
    const ModuleDescriptor *descriptor_ = nullptr;
    void *serverData_ = nullptr;
    std::vector<PluginServer> global_, others_;
};

}  // namespace hostsim
