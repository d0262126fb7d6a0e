// Windows opens a file named after a device (nul, con, aux, prn, com1 to com9, lpt1 to
// lpt9), with any extension, in any case and in any folder, as that device: reading
// nul answers nothing, aux never returns, and writing con prints. Such a name is refused
// wherever a script or an output is named on Windows; elsewhere it is an ordinary file.
#pragma once

#include <string>

namespace session {

// The first part of the path that Windows takes for a device ("out/NUL.session" answers
// "NUL.session"), or empty when there is none. Both separators count.
std::string windowsDeviceName(const std::string &path);

// Answers false, with error naming the path, when the platform takes it for a device.
bool notADevice(const std::string &path, std::string &error);

}  // namespace session
