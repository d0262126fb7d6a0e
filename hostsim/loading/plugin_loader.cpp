/*
 * Takes a plug-in from a path to registered servers: the file's bytes are checked, the platform
 * maps it, its descriptor is checked in memory, and only then is its startup called. Two sets of
 * helpers with the same names, one for Windows and one for ELF systems, hide the platform from
 * Plugin::load. The Plugin owns the library handle from the moment it is mapped, so a later
 * refusal closes it through the destructor. Teardown runs in reverse: unregister, shutdown, close.
 */
#include "hostsim/loading/plugin_loader.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>

#include "host/generic_server.h"
#include "hostsim/loading/plugin_file.h"
#include "hostsim/loading/plugin_image.h"
#include "hostsim/core/sim_host.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace hostsim {
namespace {

constexpr const char *kDescriptorSymbol = "_mod_descrip";

// Opens at the end so that tellg gives the size; a failed open or tellg gives -1 and false. An
// empty file reads successfully as no bytes, which leaves its refusal to checkFile.
bool readFile(const std::string &path, std::vector<std::uint8_t> &bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char *>(bytes.data()), size));
}

// ---- The platform's loader ---------------------------------------------------------------
//
// checkFile: the file's headers, before it is mapped. openLibrary: maps it (and runs what
// the platform runs at load). image: the readable parts of the mapped file, and the size
// the file gives a symbol where the platform tells it.

#if defined(_WIN32)

std::string errorText(DWORD code) {
    char buf[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                             buf, sizeof buf, nullptr);
    // System messages end in a full stop and a line break, which would spoil the text once "(error
    // 126)" is put behind it.
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r' || buf[n - 1] == ' ' || buf[n - 1] == '.'))
        buf[--n] = '\0';
    return n ? std::string(buf) + " (error " + std::to_string(code) + ")"
             : "error " + std::to_string(code);
}

bool checkFile(const std::vector<std::uint8_t> &bytes, std::vector<std::string> &imports, std::string &why) {
    return checkPeFile(bytes.data(), bytes.size(), peMachineOfThisBuild(), imports, why);
}

// The error mode belongs to the whole process, so the old one is put back straight after the load.
HMODULE loadQuietly(const std::string &name) {
    // No dialog boxes for files that are not libraries: the caller reports the error.
    UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE h = LoadLibraryA(name.c_str());
    SetErrorMode(oldMode);
    return h;
}

// Windows says only "module not found" when a DLL that a plug-in imports is missing. The
// first import that does not load is followed down through its own imports to the one
// that is not there: "libstdc++-6.dll", or "libgcc_s_dw2-1.dll (needed by libstdc++-6.dll)".
std::string missingImport(const std::vector<std::string> &imports, std::set<std::string> &seen) {
    for (const std::string &name : imports) {
        // DLLs may import each other in a circle; a name already seen is skipped, which ends the
        // recursion.
        if (!seen.insert(name).second) continue;
        if (HMODULE h = loadQuietly(name)) {
            // The load was only a test, so its reference is given back.
            FreeLibrary(h);
            continue;
        }
        char found[MAX_PATH];
        DWORD n = SearchPathA(nullptr, name.c_str(), nullptr, MAX_PATH, found, nullptr);
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> inner;
        std::string why;
        // SearchPathA answers 0 when nothing is found and the needed size when the buffer is too
        // short. In these cases, or when the file found is unreadable or fails the header check,
        // this name itself is the answer.
        if (n == 0 || n >= MAX_PATH || !readFile(found, bytes) || !checkFile(bytes, inner, why)) return name;
        std::string deeper = missingImport(inner, seen);
        // An empty answer means that no import further down could be blamed, so the fault is put
        // on this DLL.
        return deeper.empty() ? name : deeper + " (needed by " + name + ")";
    }
    return {};
}

void *openLibrary(const std::string &path, const std::vector<std::string> &imports, std::string &why) {
    std::string native = path;
    // LoadLibrary expects backslashes in a path.
    for (char &c : native)
        if (c == '/') c = '\\';
    HMODULE h = loadQuietly(native);
    if (h) return reinterpret_cast<void *>(h);
    // Taken before missingImport runs, because its own system calls overwrite the last error.
    DWORD code = GetLastError();
    std::set<std::string> seen;
    // The imports are searched only for this code; other failures are reported with the system's
    // text alone.
    std::string missing = code == ERROR_MOD_NOT_FOUND ? missingImport(imports, seen) : std::string();
    why = missing.empty() ? errorText(code)
                          : "it needs " + missing + ", which was not found (" + errorText(code) + ")";
    return nullptr;
}

void *findSymbol(void *library, const char *name) {
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

// The sections of the mapped image; an export carries no size.
std::vector<ImageSegment> image(void *library, const void *, std::optional<std::size_t> &symbolSize) {
    // A module handle is the address at which the image is mapped, so the headers can be read from
    // there.
    auto base = reinterpret_cast<std::uintptr_t>(library);
    auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER *section = IMAGE_FIRST_SECTION(nt);
    std::vector<ImageSegment> segments;
    for (unsigned i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section)
        if (section->Characteristics & IMAGE_SCN_MEM_READ)
            segments.push_back({base + section->VirtualAddress, base + section->VirtualAddress + section->Misc.VirtualSize});
    // Left empty, which makes checkDescriptor skip its size test and rely on the segment test.
    symbolSize.reset();
    return segments;
}

void closeLibrary(void *library) { FreeLibrary(static_cast<HMODULE>(library)); }

#else

bool checkFile(const std::vector<std::uint8_t> &bytes, std::vector<std::string> &, std::string &why) {
    return checkElfFile(bytes.data(), bytes.size(), elfMachineOfThisBuild(), why);
}

void *openLibrary(const std::string &path, const std::vector<std::string> &, std::string &why) {
    // A bare file name would make dlopen search the library path; the host loads by path.
    std::string p = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves functions during the load, so an undefined one fails here and not at its
    // first call. RTLD_LOCAL keeps this file's symbols, _mod_descrip among them, from serving
    // libraries loaded later.
    void *h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // dlerror clears its message when read, so it is called once and the pointer kept.
        const char *e = dlerror();
        why = e ? e : "dlopen failed";
    }
    return h;
}

void *findSymbol(void *library, const char *name) {
    dlerror();
    return dlsym(library, name);
}

// Carried through the callback's void pointer: object says which library to look for, found takes
// the result.
struct Segments {
    const link_map *object;
    std::vector<ImageSegment> found;
};

// The loaded segments of the library: those readable of its PT_LOAD headers.
std::vector<ImageSegment> image(void *library, const void *symbol, std::optional<std::size_t> &symbolSize) {
    Segments s{nullptr, {}};
    link_map *map = nullptr;
    // With no segments checkDescriptor finds nothing that holds the descriptor, so a failure here
    // refuses the plug-in.
    if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0) return {};
    s.object = map;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto &s = *static_cast<Segments *>(data);
            // The callback is given the loaded objects one by one; load address and name together
            // pick out this library. Returning 0 goes on to the next object, and 1 below stops the
            // walk.
            if (info->dlpi_addr != s.object->l_addr || std::strcmp(info->dlpi_name, s.object->l_name) != 0)
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &p = info->dlpi_phdr[i];
                // p_memsz, unlike p_filesz, includes the zero-filled data that has no bytes in the
                // file.
                if (p.p_type == PT_LOAD && (p.p_flags & PF_R))
                    s.found.push_back({info->dlpi_addr + p.p_vaddr, info->dlpi_addr + p.p_vaddr + p.p_memsz});
            }
            return 1;
        },
        &s);
    Dl_info info;
    void *entry = nullptr;
    symbolSize.reset();
    // dladdr1 finds a symbol by address, and another name may share that address. The size is
    // taken only when the name matches; otherwise it stays unknown and is not tested.
    if (dladdr1(symbol, &info, &entry, RTLD_DL_SYMENT) && entry && info.dli_sname &&
        std::strcmp(info.dli_sname, kDescriptorSymbol) == 0)
        symbolSize = static_cast<const ElfW(Sym) *>(entry)->st_size;
    return s.found;
}

void closeLibrary(void *library) { dlclose(library); }

#endif

}  // namespace

// Takes over the handle: the destructor closes it.
Plugin::Plugin(SimHost &host, std::string path, void *library)
    : host_(host), path_(std::move(path)), library_(library) {}

std::unique_ptr<Plugin> Plugin::load(SimHost &host, const std::string &path, std::string &error) {
    std::error_code ec;
    // The overloads with an error code do not throw; a path that cannot be examined counts as
    // missing.
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        error = "cannot load plug-in " + (path.empty() ? std::string("(no file name)") : path) + ": no such file";
        return nullptr;
    }
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot load plug-in " + path + ": it is a folder";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> imports;
    std::string why;
    if (!readFile(path, bytes)) {
        error = "cannot load plug-in " + path + ": it cannot be read";
        return nullptr;
    }
    if (!checkFile(bytes, imports, why)) {
        error = "cannot load plug-in " + path + ": " + why;
        return nullptr;
    }
    void *library = openLibrary(path, imports, why);
    if (!library) {
        error = "cannot load plug-in " + path + ": " + why;
        return nullptr;
    }
    // From here each return closes the library. While descriptor_ is null the destructor only
    // closes it, so a refused plug-in gets no shutdown call.
    std::unique_ptr<Plugin> plugin(new Plugin(host, path, library));

    const void *symbol = findSymbol(library, kDescriptorSymbol);
    if (!symbol) {
        error = path + " is not a plug-in module: it has no " + kDescriptorSymbol;
        return nullptr;
    }
    // Read the descriptor and the whole server list before calling into the file, so that
    // a refused file has run none of its functions.
    std::optional<std::size_t> symbolSize;
    std::vector<ImageSegment> segments = image(library, symbol, symbolSize);
    std::vector<const ServerRecord *> records;
    if (!checkDescriptor(segments, symbol, symbolSize, records, why)) {
        error = path + ": " + why;
        return nullptr;
    }
    std::vector<PluginServer> global, others;
    for (const ServerRecord *r : records) {
        // Copies the texts out of the image. Neither can be null, since checkDescriptor refuses a
        // record without a name and ends the list at a null class.
        PluginServer s{r->className, r->name, r->activate};
        (s.className == GLOBAL_CLASS ? global : others).push_back(std::move(s));
    }

    auto *descriptor = static_cast<const ModuleDescriptor *>(symbol);
    // Setting this also turns on the unregistering and the shutdown call in the destructor.
    plugin->descriptor_ = descriptor;
    // startup is optional; without it the server data is null. It runs before the registration
    // below, which hands that data to the host.
    plugin->serverData_ = descriptor->startup ? descriptor->startup() : nullptr;
    plugin->global_ = std::move(global);
    plugin->others_ = std::move(others);
    for (const PluginServer &s : plugin->global_)
        host.registerGlobalServer(s.name, s.activate, plugin->serverData_);
    return plugin;
}

Plugin::~Plugin() {
    if (descriptor_) {
        // The host must drop the activation pointers first, as they lead into code that
        // closeLibrary may unmap. shutdown is such code too, so closing comes last.
        for (const PluginServer &s : global_) host_.unregisterGlobalServer(s.name, s.activate);
        if (descriptor_->shutdown) descriptor_->shutdown(serverData_);
    }
    closeLibrary(library_);
}

// Returns the plug-in's answer unchanged; activationAnswer turns it into text.
int Plugin::activate(const PluginServer &server, void *local) const {
    const int version = server.className == LAYOUT_GENERIC_CLASS ? kLayoutGenericVersion : kGlobalVersion;
    return server.activate(version, host_.global(), local, serverData_);
}

std::string activationAnswer(int result) {
    switch (result) {
    case AFUNC_OK: return "0 (ok)";
    case AFUNC_BADVERSION: return "1 (bad version)";
    case AFUNC_BADGLOBAL: return "2 (bad global)";
    case AFUNC_BADLOCAL: return "3 (bad local)";
    case AFUNC_BADAPP: return "4 (bad application)";
    // A code outside the list is given as its bare number, so 7 becomes "7".
    default: return std::to_string(result);
    }
}

}  // namespace hostsim
