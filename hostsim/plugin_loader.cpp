/*
 * Turns a plug-in file on disk into a live Plugin: the platform's loader opens the library, the
 * module descriptor is found and checked, its server records are sorted into global and other
 * servers, and the module's startup is called. openLibrary, findSymbol and closeLibrary hide the
 * difference between the Windows and POSIX loaders. The Plugin object takes the library handle
 * before the descriptor checks begin, so a refused file is closed by the same destructor that ends
 * a working one. What startup returns is kept and handed to the servers and to shutdown.
 */
#include "hostsim/plugin_loader.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/generic_server.h"
#include "hostsim/sim_host.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostsim {
namespace {

constexpr const char *kDescriptorSymbol = "_mod_descrip";
constexpr const char *kGlobalClass = "Global";
// A list longer than this has lost its terminating null record.
constexpr int kMaxServers = 1024;

// Eight digits, padded with zeros: 255 gives "0x000000FF", ten characters that fit the buffer with
// their NUL.
std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
    return buf;
}

// ---- The platform's loader ---------------------------------------------------------------

#if defined(_WIN32)

std::string lastErrorText() {
    // Taken first, because later system calls can replace the thread's error code.
    DWORD code = GetLastError();
    char buf[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                             buf, sizeof buf, nullptr);
    // System messages end in a full stop and a line break; trimmed, "Access is denied." can be
    // followed by " (error 5)" on one line. With no message text n is 0 and only the number is
    // given.
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r' || buf[n - 1] == ' ' || buf[n - 1] == '.'))
        buf[--n] = '\0';
    return n ? std::string(buf) + " (error " + std::to_string(code) + ")"
             : "error " + std::to_string(code);
}

void *openLibrary(const std::string &path, std::string &why) {
    std::string native = path;
    for (char &c : native)
        if (c == '/') c = '\\';
    // No dialog boxes for files that are not libraries: the caller reports the error.
    UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE h = LoadLibraryA(native.c_str());
    // The text is fetched before the error mode is put back, so that no call in between can change
    // the error code.
    if (!h) why = lastErrorText();
    SetErrorMode(oldMode);
    return reinterpret_cast<void *>(h);
}

void *findSymbol(void *library, const char *name) {
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void closeLibrary(void *library) { FreeLibrary(static_cast<HMODULE>(library)); }

#else

void *openLibrary(const std::string &path, std::string &why) {
    // A bare file name would make dlopen search the library path; the host loads by path.
    std::string p = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes unresolved functions fail here, with a message, and not at their first call.
    // RTLD_LOCAL keeps the module's symbols from resolving those of libraries loaded later.
    void *h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char *e = dlerror();
        why = e ? e : "dlopen failed";
    }
    return h;
}

void *findSymbol(void *library, const char *name) {
    dlerror();
    return dlsym(library, name);
}

void closeLibrary(void *library) { dlclose(library); }

#endif

}  // namespace

Plugin::Plugin(SimHost &host, std::string path, void *library)
    : host_(host), path_(std::move(path)), library_(library) {}

std::unique_ptr<Plugin> Plugin::load(SimHost &host, const std::string &path, std::string &error) {
    std::error_code ec;
    // With an error code argument the query does not throw; a path that cannot be examined counts
    // as missing.
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        error = "cannot load plug-in " + (path.empty() ? std::string("(no file name)") : path) + ": no such file";
        return nullptr;
    }
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot load plug-in " + path + ": it is a folder";
        return nullptr;
    }
    std::string why;
    void *library = openLibrary(path, why);
    if (!library) {
        error = "cannot load plug-in " + path + ": " + why;
        return nullptr;
    }
    // From here the object owns the handle, and each early return below closes the library through
    // the destructor. These returns come before descriptor_ is assigned, which the destructor
    // tests before it calls shutdown.
    std::unique_ptr<Plugin> plugin(new Plugin(host, path, library));

    auto *descriptor = static_cast<const ModuleDescriptor *>(findSymbol(library, kDescriptorSymbol));
    if (!descriptor) {
        error = path + " is not a plug-in module: it has no " + kDescriptorSymbol;
        return nullptr;
    }
    // Compared before the server list and function pointers are used, since they can be relied on
    // only when the module was built for this interface.
    if (descriptor->sysSync != kModuleSysSync) {
        error = path + " is not a plug-in module for this host: sysSync " + hex(descriptor->sysSync) +
                ", expected " + hex(kModuleSysSync);
        return nullptr;
    }
    // Read the whole server list before calling into the file, so that a refused file
    // has run none of its code.
    std::vector<PluginServer> global, others;
    // A null serverDefs means no servers. The limit is tested before the record is read, so
    // indexes 0 to 1023 are examined and the terminator must be among them.
    for (int i = 0; descriptor->serverDefs; ++i) {
        if (i == kMaxServers) {
            error = path + ": the server list has no end (no null record within " +
                    std::to_string(kMaxServers) + " records)";
            return nullptr;
        }
        const ServerRecord &r = descriptor->serverDefs[i];
        if (!r.className) break;
        if (!r.name || !r.activate) {
            error = path + ": server record " + std::to_string(i + 1) + " (class \"" + r.className +
                    "\") has no " + (r.name ? "activation function" : "name");
            return nullptr;
        }
        PluginServer s{r.className, r.name, r.activate};
        (s.className == kGlobalClass ? global : others).push_back(std::move(s));
    }

    // Once descriptor_ is set, destruction also runs shutdown. startup comes before registration
    // because the host is given serverData_ along with each global server.
    plugin->descriptor_ = descriptor;
    plugin->serverData_ = descriptor->startup ? descriptor->startup() : nullptr;
    plugin->global_ = std::move(global);
    plugin->others_ = std::move(others);
    for (const PluginServer &s : plugin->global_)
        host.registerGlobalServer(s.name, s.activate, plugin->serverData_);
    return plugin;
}

// Undoes load in reverse: the host forgets the servers, the module shuts down, and the library
// goes last because the activation and shutdown functions live in it.
Plugin::~Plugin() {
    if (descriptor_) {
        for (const PluginServer &s : global_) host_.unregisterGlobalServer(s.name, s.activate);
        if (descriptor_->shutdown) descriptor_->shutdown(serverData_);
    }
    closeLibrary(library_);
}

// The version passed depends on the class: the layout generic class has its own number, and the
// rest get the one for globals.
int Plugin::activate(const PluginServer &server, void *local) const {
    const int version = server.className == LAYOUT_GENERIC_CLASS ? kLayoutGenericVersion : kGlobalVersion;
    return server.activate(version, host_.global(), local, serverData_);
}

// Codes without a name come back as the bare number, so 7 gives "7".
std::string activationAnswer(int result) {
    switch (result) {
    case AFUNC_OK: return "0 (ok)";
    case AFUNC_BADVERSION: return "1 (bad version)";
    case AFUNC_BADGLOBAL: return "2 (bad global)";
    case AFUNC_BADLOCAL: return "3 (bad local)";
    case AFUNC_BADAPP: return "4 (bad application)";
    default: return std::to_string(result);
    }
}

}  // namespace hostsim
