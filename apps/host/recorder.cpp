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
    session::Step typed;
    typed.kind = session::StepKind::Type;
    typed.text = typed_;
    write(session::formatStep(typed));
}

void Recorder::write(const std::string &line) {
    if (!file_) return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a session cut short still leaves what was done
}

void Recorder::writePrepared() {
    for (const session::Step &p : prepared_) write(session::formatStep(p));
    prepared_.clear();
}

void Recorder::prepare(const session::Step &step) {
    if (file_) prepared_.push_back(step);
}

void Recorder::step(const session::Step &step) {
    // Characters typed one after another join the type step on the last line, which
    // starts anew after steps prepared for it.
    if (step.kind == session::StepKind::Type) {
        if (!prepared_.empty()) {
            typed_.clear();
            writePrepared();
        }
        if (typed_.empty() && file_) typedAt_ = std::ftell(file_);
        typed_ += step.text;
        writeTyped();
        return;
    }
    typed_.clear();
    writePrepared();
    write(session::formatStep(step));
}

void Recorder::step(const session::Scheduled &scheduled) {
    typed_.clear();
    writePrepared();
    write(session::formatScheduled(scheduled));
}

void Recorder::note(const std::string &comment) {
    typed_.clear();
    write("# " + comment);
}

void Recorder::finish() {
    if (!file_) return;
    typed_.clear();
    writePrepared();
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace live
