// vesk-session [--module FILE] [--client FILE] [--start NAME] [--plugin FILE]... [--scene FILE]
//              [--out DIR] [--step-timeout SECONDS] [SCRIPT]
//
// Plays a session script (by default the showcase's) with the module and a client
// plug-in loaded on the simulated host, writes a PNG frame at every snapshot, an index
// page and the complete host-call log, and names the folder on its last line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "session/installed_module.h"
#include "session/session.h"

namespace {

// In seconds, so one hour. The same constant bounds the option's value and is printed in the help.
constexpr long kMaxStepTimeout = 3600;

// The module is a parameter because its default is worked out at run time, while the other
// defaults are compile-time strings. The stream also decides the exit code: help that was asked
// for goes to stdout and gives 0, a wrong command line goes to stderr and gives 2.
int usage(std::FILE *to, const std::string &module) {
    std::fprintf(to,
                 "usage: vesk-session [--module FILE] [--client FILE] [--start NAME] [--plugin FILE]...\n"
                 "                    [--scene FILE] [--out DIR] [--step-timeout SECONDS] [SCRIPT]\n"
                 "Plays SCRIPT (default %s) with the module and the client plug-in on the\n"
                 "simulated host and writes frames, index.html and %s to DIR\n"
                 "(default %s/<script name>).\n"
                 "  --module FILE   the module (default %s)\n"
                 "  --client FILE   the client plug-in (default %s)\n"
                 "  --start NAME    the client's \"LayoutGeneric\" server to start (default: its\n"
                 "                  only one)\n"
                 "  --plugin FILE   one more plug-in file whose \"Global\" servers are registered\n"
                 "                  (stand-ins of your own); repeatable\n"
                 "  --scene FILE    the scene the host's scene services answer from (default: a\n"
                 "                  camera, a light and two objects)\n"
                 "  --step-timeout SECONDS\n"
                 "                  end the run when a plug-in runs this long without calling\n"
                 "                  the host (default %lld, at most %ld)\n"
                 "The script format is described in docs/sessions.md.\n",
                 VESK_DEFAULT_SCRIPT, session::kLogFile, VESK_DEFAULT_OUTPUT, module.c_str(),
                 VESK_DEFAULT_CLIENT, static_cast<long long>(session::kDefaultStepTimeout.count()), kMaxStepTimeout);
    return to == stdout ? 0 : 2;
}

// The folder is cut off first, so a dot in a folder's name is never taken for an extension. Only
// the last extension goes: "runs.d/tour.v2.txt" gives "tour.v2". A name whose only dot comes
// first, such as ".tour", is kept whole, as the result would otherwise be empty.
std::string stem(const std::string &path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

int main(int argc, char **argv) {
    session::SessionOptions options;
    options.module = session::defaultModule(VESK_INSTALLED_MODULE, VESK_DEFAULT_MODULE);
    // Kept apart from options.module, which --module may overwrite, so that the help still names
    // the default.
    const std::string installed = options.module;
    options.client = VESK_DEFAULT_CLIENT;
    options.script = VESK_DEFAULT_SCRIPT;
    bool scriptGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h" || a == "--help") return usage(stdout, installed);
        if (a == "--step-timeout") {
            char *end = nullptr;
            // If the value is missing, strtol is not called and end stays null. Otherwise end
            // shows where the number stopped, so "10s" fails on *end, and an empty value gives 0
            // and fails the lower bound. A number too large for long comes back as LONG_MAX and
            // fails the upper one.
            long seconds = ++i < argc ? std::strtol(argv[i], &end, 10) : 0;
            if (!end || *end || seconds < 1 || seconds > kMaxStepTimeout) return usage(stderr, installed);
            options.stepTimeout = std::chrono::seconds(seconds);
            continue;
        }
        // Options that take one value are matched to the field they fill, so they share the code
        // below, and a repeated one keeps its last value. Null means that the argument is
        // something else.
        std::string *value = a == "--module" ? &options.module
                           : a == "--client" ? &options.client
                           : a == "--start"  ? &options.command
                           : a == "--out"    ? &options.output
                           : a == "--scene"  ? &options.scene
                                             : nullptr;
        if (a == "--plugin") {
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with a dash. Each --plugin adds to the list, in command-line order.
            if (++i == argc) return usage(stderr, installed);
            options.plugins.push_back(argv[i]);
        } else if (value) {
            if (++i == argc) return usage(stderr, installed);
            *value = argv[i];
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here, because of the size check: it is taken as the
            // script's name.
            std::fprintf(stderr, "vesk-session: unknown option %s\n", a.c_str());
            return usage(stderr, installed);
        } else if (scriptGiven) {
            return usage(stderr, installed);
        } else {
            options.script = a;
            scriptGiven = true;
        }
    }
    // Done after the loop because the script may come after other options. With the script
    // "demo/tour.txt" the folder is "tour" under the default output folder.
    if (options.output.empty()) options.output = std::string(VESK_DEFAULT_OUTPUT) + "/" + stem(options.script);
    return session::runSession(options, stdout, stderr);
}
