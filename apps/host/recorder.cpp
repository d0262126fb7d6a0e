#include "apps/host/recorder.h"

namespace live {

bool Recorder::open(const std::string &path, const std::string &replayCommand, std::string &error) {
    file_ = std::fopen(path.c_str(), "wb");  // "\n" line ends on every platform
    if (!file_) {
        error = path + ": cannot be written";
        return false;
    }
    write("# Recorded with vesk-host. Play it with:");
    write("#   " + replayCommand);
    return true;
}

void Recorder::writeTyped() {
    if (typed_.empty()) return;
    std::string text;
    text.swap(typed_);
    write("type \"" + text + "\"");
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
    static const std::string kType = "type \"";
    // A character's step: type "c" (no quote can be typed, so the text ends at the last one).
    bool typed = line.size() == kType.size() + 2 && line.compare(0, kType.size(), kType) == 0 && line.back() == '"';
    if (typed && prepared_.empty()) {
        if (file_) typed_ += line[kType.size()];
        return;
    }
    writeTyped();
    for (const std::string &p : prepared_) write(p);
    prepared_.clear();
    write(line);
}

void Recorder::note(const std::string &comment) {
    writeTyped();
    write("# " + comment);
}

void Recorder::finish() {
    if (!file_) return;
    writeTyped();
    for (const std::string &p : prepared_) write(p);
    prepared_.clear();
    std::fclose(file_);
    file_ = nullptr;
}

std::string Recorder::scheduled(int handleCall, const std::string &title, const std::string &step) {
    return "at handle " + std::to_string(handleCall) + " of \"" + title + "\": " + step;
}

}  // namespace live
