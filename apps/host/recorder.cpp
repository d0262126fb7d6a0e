#include "apps/host/recorder.h"

#include "apps/host/fresh_file.h"
#include "session/script.h"

namespace live {

bool Recorder::open(const std::string &path, const std::string &replayCommand, std::string &error) {
    file_ = createFresh(path, path_, error);
    if (!file_) return false;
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
