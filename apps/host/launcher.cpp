/*
 * Loads the module, the other plug-ins and copies of the clients, picks the command to run and
 * starts it, and watches the clients' original files for a rebuild. A session calls load(), then
 * start(); once changed() answers true, unloadClients() and load() bring in the new build while
 * the module and the other plug-ins stay loaded. Clients, their paths and their stamps are matched
 * by index, so their order must stay the same.
 */
#include "apps/host/launcher.h"

#include <chrono>
#include <system_error>

#include "host/module_record.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/loading/plugin_roles.h"

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace live {
namespace {

// Looks at the files this many times in a row unchanged before reloading.
// A changed file is loaded once it has kept its new time and size this long.
constexpr std::chrono::milliseconds kQuiet{750};

// The search goes on after the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "aa" turns "a" into "aa" and stops.
void replaceAll(std::string &text, const std::string &from, const std::string &to) {
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

Launcher::Launcher(hostsim::SimHost &host, std::string module, std::vector<std::string> plugins,
                   std::vector<std::string> clients, std::string command)
    : host_(host), modulePath_(std::move(module)), pluginPaths_(std::move(plugins)), clientPaths_(std::move(clients)),
      wanted_(std::move(command)) {
    std::error_code ec;
    // The process id keeps the folders of two running hosts apart.
    shadowDir_ = fs::temp_directory_path(ec) / ("vesk-host-" + std::to_string(getpid()));
}

Launcher::~Launcher() {
    // Clients go first and the module last, the reverse of loading. The folder is removed after
    // that, because Windows does not delete a DLL that is still loaded.
    unloadClients();
    while (!plugins_.empty()) plugins_.pop_back();
    module_.reset();
    std::error_code ec;
    fs::remove_all(shadowDir_, ec);
}

Launcher::Stamp Launcher::stampOf(const std::string &path) {
    Stamp s;
#if defined(_WIN32)
    // The C runtime's file times are whole seconds: a build within the second of the one
    // loaded, of the same size, would go unseen. The system's are 100 ns.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        const FILETIME &t = data.ftLastWriteTime;
        s.time = (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        s.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
#else
    std::error_code ec;
    s.time = static_cast<std::uint64_t>(fs::last_write_time(path, ec).time_since_epoch().count());
    s.size = fs::file_size(path, ec);
#endif
    return s;
}

// Expects no clients loaded: new ones are appended, and a leftover would break the match with
// clientPaths_.
bool Launcher::load(std::string &error) {
    if (!module_) {
        running_ = modulePath_;
        module_ = hostsim::Plugin::load(host_, modulePath_, error);
        if (!module_) return false;
        if (!hostsim::checkModule(*module_, error)) {
            module_.reset();
            return false;
        }
        for (const std::string &path : pluginPaths_) {
            plugins_.push_back(hostsim::Plugin::load(host_, path, error));
            if (!plugins_.back()) {
                plugins_.pop_back();
                while (!plugins_.empty()) plugins_.pop_back();
                // The module is dropped too, so that the next load() enters this block again and
                // retries the plug-ins.
                module_.reset();
                return false;
            }
        }
    }
    std::error_code ec;
    fs::create_directories(shadowDir_, ec);
    loaded_.clear();
    commandNames_.clear();
    commandPlugin_ = nullptr;
    commandServer_ = nullptr;
    for (const std::string &path : clientPaths_) {
        // Stamped before the copy is made: a write that comes during or after the copying then
        // differs from this stamp and is seen by changed().
        loaded_.push_back(stampOf(path));
        // The counter runs on across reloads, so a copy's name is not used twice, even for clients
        // of the same file name: 1-a.p, then 2-a.p.
        fs::path copy = shadowDir_ / (std::to_string(++loads_) + "-" + fs::path(path).filename().string());
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = path + ": cannot be read (" + ec.message() + ")";
            unloadClients();
            return false;
        }
        running_ = path;
        std::unique_ptr<hostsim::Plugin> client = hostsim::Plugin::load(host_, copy.string(), error);
        if (!client) {
            replaceAll(error, copy.string(), path);  // name the developer's file, not the copy
            unloadClients();
            return false;
        }
        clients_.push_back(std::move(client));
    }
    seen_ = loaded_;
    quietSince_ = std::chrono::steady_clock::now();
    std::vector<const hostsim::Plugin *> clients;
    for (const auto &client : clients_) clients.push_back(client.get());
    for (const hostsim::Command &c : hostsim::commandsOf(clients))
        commandNames_.push_back(originalOf(c.plugin->path()) + ": " + c.server->name);
    hostsim::Command picked;
    // A failure here leaves the clients loaded but the command pointers null, so start() must not
    // follow it.
    if (!hostsim::pickCommand(clients, wanted_, picked, error)) {
        for (const auto &client : clients_) replaceAll(error, client->path(), originalOf(client->path()));
        return false;
    }
    // Both pointers lead into a loaded client and hold until unloadClients(), which clears them
    // first. The name is copied and outlives it.
    commandPlugin_ = picked.plugin;
    commandServer_ = picked.server;
    command_ = commandServer_->name;
    return true;
}

std::string Launcher::originalOf(const std::string &copy) const {
    for (size_t i = 0; i < clients_.size(); ++i)
        if (clients_[i]->path() == copy) return clientPaths_[i];
    return copy;
}

void Launcher::unloadClients() {
    commandPlugin_ = nullptr;
    commandServer_ = nullptr;
    while (!clients_.empty()) {  // the last loaded goes first
        // Set before the client is destroyed, so that running() names the right file while it
        // unloads.
        running_ = clientPaths_[clients_.size() - 1];
        clients_.pop_back();
    }
}

// Needs a load() that succeeded, as the command pointers are used unchecked.
bool Launcher::start(std::string &error) {
    for (size_t i = 0; i < clients_.size(); ++i)
        if (clients_[i].get() == commandPlugin_) running_ = clientPaths_[i];
    int result = commandPlugin_->activate(*commandServer_, host_.layoutGenericLocal());
    if (result == AFUNC_OK) return true;
    error = "the client " + command_ + " refused to run: its activation answered " + hostsim::activationAnswer(result);
    std::string missing;
    // The first name brings just its opening quote, later ones a comma before it: "a", "b".
    for (const std::string &name : host_.unanswered()) missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
    if (!missing.empty()) error += "; it asked for services nothing answered: " + missing;
    return false;
}

// The loaded stamps tell whether a reload is worthwhile, the last seen ones whether a file is
// still being written. A write seen at 0 ms and another at 500 ms give true from 1250 ms on, since
// each restarts the wait. One moving file holds back the others, and a file back at its loaded
// stamp no longer counts.
bool Launcher::changed() {
    bool differs = false;
    auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < clientPaths_.size(); ++i) {
        Stamp stamp = stampOf(clientPaths_[i]);
        differs |= !(stamp == loaded_[i]);
        if (!(stamp == seen_[i])) quietSince_ = now;
        seen_[i] = stamp;
    }
    return differs && now - quietSince_ >= kQuiet;
}

}  // namespace live
