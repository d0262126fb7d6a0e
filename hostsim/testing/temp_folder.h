// A fresh folder under the system's temporary folder for one test, removed with all it
// holds when the object goes. Its name is new on every run, so two runs of the tests on
// one machine (two builds, two checkouts) never share a folder.
//
//     hostsim::TempFolder dir("vesk-session-test");
//     std::ofstream(dir / "my.session") << "click 10 10\n";
#pragma once

#include <filesystem>
#include <string>

namespace hostsim {

class TempFolder {
public:
    explicit TempFolder(const std::string &prefix);  // stops the program when it cannot
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace hostsim
