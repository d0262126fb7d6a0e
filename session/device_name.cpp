/*
 * Cuts a path at both separators and tests each part for a device name; the first hit comes back
 * as it was written, and notADevice turns it into a refusal on Windows.
 */
#include "session/device_name.h"

#include <cctype>

namespace session {
namespace {

constexpr const char *kDevices[] = {"con", "prn", "aux", "nul"};
constexpr const char *kNumbered[] = {"com", "lpt"};

// A device's name is what comes before the first dot or colon, trailing spaces dropped.
bool isDevice(const std::string &part) {
    // Without a dot or colon, find_first_of gives npos and the whole part is kept. "NUL .txt" is
    // cut to "NUL ", then loses its space and its capitals and matches "nul".
    std::string name = part.substr(0, part.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char *d : kDevices)
        if (name == d) return true;
    for (const char *d : kNumbered)
        if (name.size() == 4 && name.compare(0, 3, d) == 0 && name[3] >= '1' && name[3] <= '9') return true;
    return false;
}

}  // namespace

std::string windowsDeviceName(const std::string &path) {
    // The bound lets start equal the size, so an empty path or a trailing separator gives one last
    // empty part, which matches nothing; start then passes the size and the loop ends.
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (isDevice(part)) return part;
        start = end + 1;
    }
    return {};
}

bool notADevice(const std::string &path, std::string &error) {
#if defined(_WIN32)
    std::string device = windowsDeviceName(path);
    if (!device.empty()) {
        error = path + ": \"" + device + "\" is the name of a Windows device, not of a file; choose another name";
        return false;
    }
#else
    (void)path;
    (void)error;
#endif
    return true;
}

}  // namespace session
