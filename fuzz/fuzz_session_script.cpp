// Session scripts of arbitrary bytes through the parser: it answers a script or an error
// that names the file and a line of it, and reads nothing outside the text; every step it
// reads is written by the formatter as a line that reads back as the same step.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "session/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    session::Script script;
    std::string error;
    if (!session::parseScript(text, "f.session", script, error)) {
        if (error.rfind("f.session:", 0) != 0) std::abort();
        return 0;
    }
    for (const session::Step &s : script.steps) {
        if (s.line < 1 || s.source.empty()) std::abort();
        session::Script again;
        if (!session::parseScript(session::formatStep(s), "f.session", again, error) || again.steps.size() != 1 ||
            !(again.steps[0] == s))
            std::abort();
    }
    for (const session::Scheduled &s : script.scheduled) {
        if (s.handleCall < 1 || s.step.line < 1) std::abort();
        session::Script again;
        if (!session::parseScript(session::formatScheduled(s), "f.session", again, error) ||
            again.scheduled.size() != 1 || !(again.scheduled[0].step == s.step) ||
            again.scheduled[0].title != s.title || again.scheduled[0].handleCall != s.handleCall)
            std::abort();
    }
    return 0;
}
