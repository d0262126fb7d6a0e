// The session's output folder: everything is written beside it first and then moved
// into place whole, so that a failed run leaves an earlier output as it was.
//
// Only what this program made is ever removed. The output folder is replaced when it
// holds the mark of an earlier run (kMarkFile) or is empty; a file, a link, a folder of
// the user's, or a folder that holds the current one is refused. The staging folder is
// always new in this run: NAME.partial, or NAME.partial-2 and on when that name is taken.
#pragma once

#include <filesystem>
#include <string>

namespace session {

class OutputFolder {
public:
    explicit OutputFolder(const std::string &output);  // named as the user gave it
    ~OutputFolder();                                    // removes the staging folder unless committed
    OutputFolder(const OutputFolder &) = delete;
    OutputFolder &operator=(const OutputFolder &) = delete;

    // Refuses an output that is not this program's to replace; else creates the staging folder.
    bool stage(std::string &error);
    const std::filesystem::path &staging() const { return staging_; }
    // Marks the staging folder and moves it into place of the output.
    bool commit(std::string &error);
    // Removes the staging folder at once, for a run that ends without unwinding.
    void discard();

private:
    bool replaceable(std::string &error) const;

    std::string name_;               // for messages
    std::filesystem::path final_;    // absolute
    std::filesystem::path staging_;  // empty until created
    bool committed_ = false;
};

}  // namespace session
