// Writes what the person at the live host does as a session script (docs/sessions.md) that
// vesk-session plays back to the same frames.
//
// Steps are written as they are played. Choices and answers given while a step is under
// way (a press that opens a menu, a click that starts a long operation which asks a
// question) must be queued before that step in the script, so they are held and written
// just before it; steps at another window's handle() calls are written as scheduled steps.
// Characters typed one after another make one type step ("Final " rather than six): the
// panel gets the same keys in the same order, though the runner types them in one
// handle() where the person took six. The step is the file's last line, written again at
// each character, so that a host that is killed leaves every character typed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "session/script.h"

namespace live {

class Recorder {
public:
    // Starts the file with a comment saying how to play it: replayCommand and the file's
    // name. A file that exists already (an earlier script, a plug-in file) is never
    // written over: the recording goes beside it under a fresh name, NAME-2.EXT and on,
    // created anew so that no file made meanwhile is taken either. Answers false if no
    // file can be made, with error naming it.
    bool open(const std::string &path, const std::string &replayCommand, std::string &error);
    ~Recorder() { finish(); }

    bool active() const { return file_ != nullptr; }
    const std::string &path() const { return path_; }  // the file written
    void prepare(const session::Step &step);  // a choose, answer or file step for the step under way
    void step(const session::Step &step);     // a played step, after its prepared steps; type
                                              // steps are joined until another line
    void step(const session::Scheduled &scheduled);  // a step at another window's handle()
    void note(const std::string &comment);    // a comment line
    void finish();

private:
    void writePrepared();
    void write(const std::string &line);
    void writeTyped();

    std::FILE *file_ = nullptr;
    std::string path_;
    std::vector<session::Step> prepared_;
    std::string typed_;  // the characters of the type step on the last line
    long typedAt_ = 0;   // where that line starts in the file
};

}  // namespace live
