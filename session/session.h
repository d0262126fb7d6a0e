// Running a session: the module and a client plug-in loaded on the simulated host as the
// host loads them, the client's command activated, and the script played by the
// simulated user at the client's handle() calls.
//
//   runSession
//     -> load the script (nothing else happens when it does not parse)
//     -> read the scene file, if one is given
//     -> load the module and the extra plug-in files: their "Global" servers are
//        registered with the host
//     -> load the client and activate its "LayoutGeneric" server; the client asks for
//        the services by name, builds its panel and loops on handle()
//          -> Player::onHandle, at each handle(): scheduled steps of that window, then
//             (for the main window) the script's next step; after the last step the
//             user closes the main window, so the client's loop ends
//     -> frames, index.html and host-calls.log move from the staging folder into place
//
// The output folder is replaced only when this program wrote it (it holds kMarkFile) or
// it is empty; the staging folder beside it is always one this run created.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace hostsim {
class SimHost;
}

namespace session {

inline constexpr std::chrono::seconds kDefaultStepTimeout{20};

struct SessionOptions {
    std::string module;  // the module file (vesk.so, vesk.p)
    std::string client;  // the client plug-in file
    std::string command;  // the client's "LayoutGeneric" server to start ("": its only one)
    std::vector<std::string> plugins;  // more plug-in files whose "Global" servers are registered
    std::string scene;   // the scene file the scene services answer from ("": the default scene)
    std::string script;  // the session script
    std::string output;  // the folder for frames, index and log; replaced as a whole
    // How long a plug-in may run without calling the host before the run is ended.
    std::chrono::milliseconds stepTimeout = kDefaultStepTimeout;
    // Called with the host before anything is loaded (tests use it to make the host refuse).
    std::function<void(hostsim::SimHost &)> prepareHost;
};

// Prints one line per step on out and errors on err; answers the exit status: 0 when the
// whole script was played and everything was written, else 1, with nothing written.
// A plug-in that crashes or hangs (client_guard.h) ends the program with status 1 and a
// report naming the file, what of it ran, the step under way and the last host calls.
int runSession(const SessionOptions &options, std::FILE *out, std::FILE *err);

// The files inside the output folder: the host-call log, the index page, and the mark
// that says this program wrote the folder.
inline constexpr const char *kLogFile = "host-calls.log";
inline constexpr const char *kIndexFile = "index.html";
inline constexpr const char *kMarkFile = ".vesk-session";

}  // namespace session
