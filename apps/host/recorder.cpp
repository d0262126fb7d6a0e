#include "apps/host/recorder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#include <sys/stat.h>
#endif

#include "session/device_name.h"
#include "session/script.h"

namespace live {

namespace {

constexpr int kFreshNames = 100;  // NAME-2.EXT ... NAME-100.EXT

// Opens a file that did not exist, for writing ("\n" line ends on every platform).
std::FILE *createNew(const std::string &path) {
#if defined(_WIN32)
    int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    return fd < 0 ? nullptr : _fdopen(fd, "wb");
#else
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return fd < 0 ? nullptr : fdopen(fd, "wb");
#endif
}

std::string freshName(const std::string &path, int n) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        dot = path.size();
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

}  // namespace

bool Recorder::open(const std::string &path, const std::string &replayCommand, std::string &error) {
    if (!session::notADevice(path, error)) return false;
    for (int n = 1; n <= kFreshNames && !file_; ++n) {
        std::string candidate = n == 1 ? path : freshName(path, n);
        file_ = createNew(candidate);
        if (file_) path_ = candidate;
        else if (errno != EEXIST) break;
    }
    if (!file_) {
        error = path + ": cannot be written" +
                (errno == EEXIST ? " (it and every fresh name beside it up to " + freshName(path, kFreshNames) +
                                       " exist)"
                                 : " (" + std::string(std::strerror(errno)) + ")");
        return false;
    }
    write("# Recorded with vesk-host. Play it with:");
    write("#   " + replayCommand + " " + path_);
    return true;
}

// The characters typed so far are the file's last line, written again longer at each one:
// the file holds every step played at every moment.
void Recorder::writeTyped() {
    if (!file_) return;
    std::fseek(file_, typedAt_, SEEK_SET);
    write("type " + session::quoteText(typed_));
}

void Recorder::write(const std::string &line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a session cut short still leaves what was done
}

void Recorder::prepare(const std::string &line) {
    if (file_) prepared_.push_back(line);
}

void Recorder::step(const std::string &line) {
    // A character's step, type "c", joins the characters typed before it.
    static const std::string kType = "type ";
    if (prepared_.empty() && line.compare(0, kType.size(), kType) == 0) {
        const std::string text = line.substr(kType.size());
        const char c = text.size() >= 3 ? text[text.size() - 2] : '\0';  // before the closing quote
        if (c && text == session::quoteText(std::string(1, c))) {
            if (typed_.empty() && file_) typedAt_ = std::ftell(file_);
            typed_ += c;
            writeTyped();
            return;
        }
    }
    typed_.clear();
    for (const std::string &p : prepared_) write(p);
    prepared_.clear();
    write(line);
}

void Recorder::note(const std::string &comment) {
    typed_.clear();
    write("# " + comment);
}

void Recorder::finish() {
    if (!file_) return;
    typed_.clear();
    for (const std::string &p : prepared_) write(p);
    prepared_.clear();
    std::fclose(file_);
    file_ = nullptr;
}

std::string Recorder::scheduled(int handleCall, const std::string &title, const std::string &step) {
    return "at handle " + std::to_string(handleCall) + " of " + session::quoteText(title) + ": " + step;
}

}  // namespace live
