/*
 * Opens a new file for writing without touching one that exists, trying numbered names beside the
 * wanted one. The existence check is left to the open call itself, and its errno decides whether
 * the next name is tried.
 */
#include "apps/host/fresh_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#endif

#include "session/device_name.h"

namespace live {
namespace {

constexpr int kFreshNames = 100;  // NAME-2.EXT ... NAME-100.EXT

// Opens a file that did not exist.
std::FILE *createNew(const std::string &path) {
#if defined(_WIN32)
    int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    return fd < 0 ? nullptr : _fdopen(fd, "wb");
#else
    // O_EXCL makes the check and the creation one step; a taken name fails with EEXIST, which
    // createFresh() reads.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd < 0 ? nullptr : fdopen(fd, "wb");
#endif
}

std::string freshName(const std::string &path, int n) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    // The number goes before the extension: out/a.txt gives out/a-2.txt. A dot in a folder's name
    // or at the start of the file's name is no extension: .rc gives .rc-2. Without a slash, slash
    // + 1 wraps to 0.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        dot = path.size();
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

}  // namespace

std::FILE *createFresh(const std::string &path, std::string &made, std::string &error) {
    if (!session::notADevice(path, error)) return nullptr;
    std::FILE *file = nullptr;
    for (int n = 1; n <= kFreshNames && !file; ++n) {
        std::string candidate = n == 1 ? path : freshName(path, n);
        file = createNew(candidate);
        if (file) made = candidate;
        else if (errno != EEXIST) break;
    }
    if (!file)
        error = path + ": cannot be written" +
                (errno == EEXIST ? " (it and every fresh name beside it up to " + freshName(path, kFreshNames) +
                                       " exist)"
                                 : " (" + std::string(std::strerror(errno)) + ")");
    return file;
}

}  // namespace live
