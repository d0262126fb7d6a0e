/*
 * Keeps a run's output in a staging folder until it can take the final name. The order is stage,
 * then writing into staging(), then commit; the destructor discards whatever was not committed,
 * also after a failed commit. The test for whether the old output may be replaced runs in both
 * stage and commit.
 */
#include "session/output_folder.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "session/device_name.h"
#include "session/session.h"

namespace fs = std::filesystem;

namespace session {
namespace {

constexpr int kStagingNames = 100;  // NAME.partial, NAME.partial-2 ... NAME.partial-100

// Compares whole path components, not characters: /a/b contains /a/b/c and itself, but not /a/bc.
bool contains(const fs::path &folder, const fs::path &inner) {
    return std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end()).first == folder.end();
}

}  // namespace

OutputFolder::OutputFolder(const std::string &output) : name_(output) {
    std::error_code ec;
    final_ = fs::absolute(output, ec).lexically_normal();
    if (!final_.has_filename()) final_ = final_.parent_path();  // "out/" and "." end in a separator
}

OutputFolder::~OutputFolder() {
    if (!committed_) discard();
}

// Clearing the path makes a second call do nothing, such as the destructor's after an explicit
// discard.
void OutputFolder::discard() {
    std::error_code ignored;
    if (!staging_.empty()) fs::remove_all(staging_, ignored);
    staging_.clear();
}

bool OutputFolder::replaceable(std::string &error) const {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link to a folder is refused below. A missing
    // path can set ec as well, which is why not_found is tested before ec.
    fs::file_status status = fs::symlink_status(final_, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (ec) {
        error = name_ + ": cannot be examined (" + ec.message() + ")";
        return false;
    }
    if (status.type() != fs::file_type::directory) {
        error = name_ + ": is not a folder; the output must be a folder, and this is left as it is";
        return false;
    }
    // canonical resolves links in the parent folders, so that both paths are compared in their
    // real form.
    fs::path here = fs::current_path(ec), folder = fs::canonical(final_, ec);
    if (!ec && contains(folder, here)) {
        error = name_ + ": holds the current folder; choose another output folder";
        return false;
    }
    if (fs::is_regular_file(fs::symlink_status(final_ / kMarkFile, ec))) return true;
    if (fs::is_empty(final_, ec) && !ec) return true;
    error = name_ + ": the folder exists and was not written by vesk-session (it has no " + kMarkFile +
            "); choose another output folder or remove it";
    return false;
}

bool OutputFolder::stage(std::string &error) {
    if (!notADevice(name_, error) || !replaceable(error)) return false;
    std::error_code ec;
    fs::create_directories(final_.parent_path(), ec);
    // Two ends without success: ec stops the loop at the first real error, or all names are taken
    // and ec stays clear. The message below tells them apart by ec.
    for (int n = 1; !ec && n <= kStagingNames; ++n) {
        fs::path candidate = final_;
        candidate += n == 1 ? std::string(".partial") : ".partial-" + std::to_string(n);
        // Answers false for a name that exists: nobody else's folder is ever used.
        if (fs::create_directory(candidate, ec)) {
            staging_ = candidate;
            return true;
        }
    }
    error = name_ + ": cannot create a folder beside it to write into (" +
            (ec ? ec.message() : "every name up to .partial-" + std::to_string(kStagingNames) + " is taken") + ")";
    return false;
}

// The inner block closes the mark file before the rename, since Windows does not move a folder
// with an open file in it. The flush brings out a write error while the old output is still
// untouched.
bool OutputFolder::commit(std::string &error) {
    {
        std::ofstream mark(staging_ / kMarkFile, std::ios::binary);
        mark << "Written by vesk-session, which replaces this folder on its next run with the same output.\n";
        if (!mark.flush()) {
            error = (staging_ / kMarkFile).string() + ": cannot be written";
            return false;
        }
    }
    // Asked again because the output may have changed since stage.
    if (!replaceable(error)) return false;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(final_ / kMarkFile, ec)))
        fs::remove_all(final_, ec);
    else
        fs::remove(final_, ec);  // empty, or not there: refuses a folder filled meanwhile
    // Both names share a parent folder, so this is a move, not a copy of the files.
    if (!ec) fs::rename(staging_, final_, ec);
    if (ec) {
        error = name_ + ": cannot be replaced (" + ec.message() + ")";
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace session
