#include "session/installed_module.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace session {
namespace {

// The running program's own file, or empty when the platform does not say.
std::string programFile() {
#if defined(_WIN32)
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
#else
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
#endif
}

}  // namespace

// An install is recognised by its module where the package puts it: a build tree has
// none there, so a program run from one keeps that tree's module.
std::string defaultModule(const std::string &fromProgram, const std::string &buildTree) {
    const std::string self = programFile();
    if (self.empty()) return buildTree;
    std::filesystem::path installed = std::filesystem::path(self).parent_path() / fromProgram;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(installed, ec)) return buildTree;
    return installed.lexically_normal().generic_string();
}

}  // namespace session
