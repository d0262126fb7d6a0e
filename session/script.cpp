/*
 * Turns the text of a session script, at most one step to a line, into a list of steps in order
 * and a list of scheduled ones. loadScript() reads the file up to a size limit and hands the text
 * to parseScript(), which cuts each line into tokens, picks the step by its first word and lets
 * parseStep() read the rest through a LineParser. A line that begins with 'at' passes through
 * parseScheduled(), which ends in the same parseStep(). The first line that fails ends the parse
 * with file, line number and reason, and leaves the caller's Script untouched. keyWord(),
 * stepName() and quoteText() go the other way, from values back to script text.
 */
#include "session/script.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "session/device_name.h"
#include "host/key_characters.h"
#include "host/panel_services.h"

namespace session {
namespace {

// Used when a drag has no 'in N' part.
constexpr int kDefaultDragMoves = 4;

// The value must not be 0: modifiers() and keyModifiers() take 0 to mean that no word matched.
struct Word {
    const char *word;
    int value;
};
// The values are OR-ed into one int and tested with &, so each must be a bit of its own.
constexpr Word kModifierWords[] = {{"ctrl", IQ_CTRL}, {"shift", IQ_SHIFT}, {"alt", IQ_ALT}};
constexpr Word kButtonWords[] = {{"left", MOUSE_LEFT}, {"middle", MOUSE_MID}, {"right", MOUSE_RIGHT}};
constexpr int kMaxRepeat = 10000;  // idle rounds and drag moves
// 1048576 bytes. loadScript() prints the limit by shifting it down 20 bits, so it has to stay a
// whole number of MiB for the message to be true.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

struct StepWord {
    const char *word;
    StepKind kind;
};

// Read both ways, by stepKind() from word to kind and by stepName() from kind to word. A new kind
// needs a row here and a case in parseStep(). 'at' is no step word: parseScript() tests for it
// before it looks here.
constexpr StepWord kStepWords[] = {
    {"press", StepKind::Press},   {"move", StepKind::Move},         {"release", StepKind::Release},
    {"click", StepKind::Click},   {"drag", StepKind::Drag},         {"choose", StepKind::Choose},
    {"answer", StepKind::Answer}, {"close", StepKind::Close},       {"window", StepKind::Window},
    {"idle", StepKind::Idle},     {"snapshot", StepKind::Snapshot}, {"type", StepKind::Type},
    {"key", StepKind::Key},       {"wheel", StepKind::Wheel},       {"file", StepKind::File},
    {"color", StepKind::Color},   {"command", StepKind::Command},   {"resize", StepKind::Resize},
};

// The keys a key step names, with the host's codes; any other single character is its own code.
struct KeyWord {
    const char *word;
    int code;
};

// Where two rows had the same code, keyWord() would return the word of the earlier one.
constexpr KeyWord kKeyWords[] = {
    {"return", LWDK_RETURN},      {"enter", LWDK_PAD_ENTER},     {"escape", KEY_ESCAPE},
    {"tab", KEY_TAB},             {"backspace", KEY_BACKSPACE},  {"space", KEY_SPACE},
    {"delete", LWDK_DELETE},      {"help", LWDK_HELP},           {"left", LWDK_CURSOR_LEFT},
    {"right", LWDK_CURSOR_RIGHT}, {"up", LWDK_CURSOR_UP},        {"down", LWDK_CURSOR_DOWN},
    {"home", LWDK_HOME},          {"end", LWDK_END},             {"pageup", LWDK_PAGEUP},
    {"pagedown", LWDK_PAGEDOWN},
};
// The codes are computed as offsets from LWDK_F1, which relies on the host numbering these keys
// without gaps.
constexpr int kFunctionKeys = 12;

// Tries the named keys, then F1 to F12, then a single character. The order matters little for the
// word 'F': it is too short for a function key and so ends up as the character F. On failure code
// is left unchanged.
bool keyCode(const std::string &word, int &code) {
    for (const KeyWord &k : kKeyWords)
        if (word == k.word) {
            code = k.code;
            return true;
        }
    if (word.size() >= 2 && word.size() <= 3 && word[0] == 'F') {
        int n = std::atoi(word.c_str() + 1);
        // Comparing the number written back with the text refuses other spellings: 'F05' gives n =
        // 5, but "5" is not "05". 'F1x' fails in the same way, since atoi() stops at the x.
        if (n >= 1 && n <= kFunctionKeys && std::to_string(n) == word.substr(1)) {
            code = LWDK_F1 + n - 1;
            return true;
        }
    }
    // The cast makes bytes from 0x80 up count as 128 to 255 instead of negative where char is
    // signed. A character that takes several bytes in UTF-8 has a size above 1 and is refused.
    if (word.size() == 1 && static_cast<unsigned char>(word[0]) > ' ') {
        code = static_cast<unsigned char>(word[0]);
        return true;
    }
    return false;
}

}  // namespace

// The reverse of keyCode() for named keys, function keys and printable ASCII. Any other code gives
// an empty string, which a caller has to expect, as keyCode() also accepts single bytes above
// 0x7E.
std::string keyWord(int code) {
    for (const KeyWord &k : kKeyWords)
        if (code == k.code) return k.word;
    if (code >= LWDK_F1 && code < LWDK_F1 + kFunctionKeys) {
        // Room for 'F', two digits and the terminating NUL, so kFunctionKeys must stay below 100.
        char word[4];
        std::snprintf(word, sizeof word, "F%d", code - LWDK_F1 + 1);
        return word;
    }
    if (code > ' ' && code < 0x7F) return std::string(1, static_cast<char>(code));
    return {};
}

namespace {

// The quoted flag keeps texts apart from keywords and numbers: "none" in quotes is never taken for
// the word none, nor "5" for a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Words and "quoted texts"; a # outside quotes starts a comment.
bool tokenize(const std::string &line, std::vector<Token> &tokens, std::string &source, std::string &error) {
    // Index just past the last token, so that source ends there, without a trailing comment,
    // blanks or the \r of a Windows line end.
    size_t i = 0, end = line.size();
    size_t lastUsed = 0;
    while (i < end) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only between tokens. A # inside a quoted text is consumed by the loop below, and
        // one that touches a word ends that word first and is then seen here.
        if (c == '#') break;
        Token t;
        if (c == '"') {
            // \" and \\ stand for a quote and a backslash; any other backslash is itself,
            // so that a Windows path needs no doubling.
            for (++i;; ++i) {
                if (i == end) {
                    error = "a quoted text has no closing quote";
                    return false;
                }
                if (line[i] == '"') break;
                // Skips the backslash so that the next line adds the character after it. In "a\"b"
                // the text becomes a"b, while in "C:\dir" the backslash is followed by d and is
                // kept.
                if (line[i] == '\\' && i + 1 < end && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                t.text += line[i];
            }
            t.quoted = true;
            ++i;
        } else {
            size_t start = i;
            // A quote ends a word as well, and a closing quote ends its text, so no blank is
            // needed between them: "Main": gives the quoted token Main and then the token ':'.
            while (i < end && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#' &&
                   line[i] != '"')
                ++i;
            t.text = line.substr(start, i - start);
        }
        tokens.push_back(std::move(t));
        lastUsed = i;
    }
    size_t first = line.find_first_not_of(" \t");
    // For a line of blanks or of a comment alone lastUsed is still 0, so the first test or the
    // second one gives an empty source.
    source = first == std::string::npos || first >= lastUsed ? std::string() : line.substr(first, lastUsed - first);
    return true;
}

// A cursor over the tokens of one line. A reader moves at_ on only past a token it accepts, and
// apart from word(), which merely answers false so that alternatives can be tried in turn, a
// reader that fails fills error with the reason. It holds its own tokens, so the caller's list
// stays as it was unless it is moved in.
class LineParser {
public:
    LineParser(std::vector<Token> tokens, size_t start) : t_(std::move(tokens)), at_(start) {}

    bool done() const { return at_ >= t_.size(); }
    // Looks without consuming. The pointer goes into t_, which does not change after construction,
    // so it stays good after at_ has moved on.
    const Token *peek() const { return done() ? nullptr : &t_[at_]; }

    bool number(const char *what, int &out, std::string &error) {
        if (done()) return fail(error, std::string("missing ") + what);
        const std::string &s = t_[at_].text;
        char *stop = nullptr;
        // strtol() reports overflow only through errno and never resets it, so an old ERANGE would
        // otherwise refuse a good number.
        errno = 0;
        long v = std::strtol(s.c_str(), &stop, 10);
        // *stop is the first character not used, so '12px' is refused at the p. The INT limits
        // matter where long is wider than int; where it is not, ERANGE catches the overflow.
        if (t_[at_].quoted || s.empty() || *stop || errno == ERANGE || v < INT_MIN || v > INT_MAX)
            return fail(error, std::string(what) + " must be a whole number, not '" + s + "'");
        out = static_cast<int>(v);
        ++at_;
        return true;
    }

    bool real(const char *what, float &out, std::string &error) {
        if (done()) return fail(error, std::string("missing ") + what);
        const std::string &s = t_[at_].text;
        char *stop = nullptr;
        const double v = std::strtod(s.c_str(), &stop);
        // Written as a negated range so that NaN, which strtod() accepts as a word and which fails
        // every comparison, is refused too. Infinity and overflow fall outside the range.
        if (t_[at_].quoted || s.empty() || *stop || !(v >= -1e6 && v <= 1e6))
            return fail(error, std::string(what) + " must be a number, not '" + s + "'");
        out = static_cast<float>(v);
        ++at_;
        return true;
    }

    bool word(const char *expected) {
        if (done() || t_[at_].quoted || t_[at_].text != expected) return false;
        ++at_;
        return true;
    }

    bool quoted(const char *what, std::string &out, std::string &error) {
        if (done() || !t_[at_].quoted) return fail(error, std::string("missing ") + what + " in quotes");
        out = t_[at_++].text;
        return true;
    }

    // Modifiers (ctrl, shift, alt) and at most one button (left, middle, right), in any
    // order, each at most once; no button means the left one.
    bool modifiers(int &out, int &button, std::string &error) {
        // Runs to the end of the line and refuses what it does not know, so callers need no end()
        // after it. It adds to out and takes button 0 as 'none given yet'.
        while (!done()) {
            const Token &t = t_[at_];
            int bit = 0, pressed = 0;
            if (!t.quoted) {
                for (const auto &[word, value] : kModifierWords)
                    if (t.text == word) bit = value;
                for (const auto &[word, value] : kButtonWords)
                    if (t.text == word) pressed = value;
            }
            if (!bit && !pressed)
                return fail(error, "unexpected '" + t.text +
                                       "' (qualifiers are ctrl, shift and alt; buttons left, middle and right)");
            // Tested before the rule of one button so that 'left left' is reported as given twice
            // and 'left right' as two buttons.
            if ((out & bit) || (pressed == button && pressed))
                return fail(error, "'" + t.text + "' is given twice");
            if (pressed && button) return fail(error, "a step presses one button only");
            out |= bit;
            if (pressed) button = pressed;
            ++at_;
        }
        if (!button) button = MOUSE_LEFT;
        return true;
    }

    // ctrl, shift and alt after a key, each at most once.
    bool keyModifiers(int &out, std::string &error) {
        // Takes everything left on the line, like modifiers(), but knows no buttons: 'key a left'
        // is an error here.
        while (!done()) {
            const Token &t = t_[at_];
            int bit = 0;
            for (const auto &[word, value] : kModifierWords)
                if (!t.quoted && t.text == word) bit = value;
            if (!bit) return fail(error, "unexpected '" + t.text + "' (a key's modifiers are ctrl, shift and alt)");
            if (out & bit) return fail(error, "'" + t.text + "' is given twice");
            out |= bit;
            ++at_;
        }
        return true;
    }

    // For steps with a fixed form: without this check, extra words at the end of a line would be
    // ignored silently.
    bool end(std::string &error) {
        if (done()) return true;
        return fail(error, "unexpected '" + t_[at_].text + "'");
    }

private:
    // Always false, so that a reader can set the message and return in one statement.
    static bool fail(std::string &error, std::string message) {
        error = std::move(message);
        return false;
    }
    std::vector<Token> t_;
    size_t at_;
};

// The name becomes part of a file name in the player's frame folder, so dots, slashes and blanks
// are refused. The explicit ranges keep the answer independent of the locale.
bool validFrameName(const std::string &name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Reads the arguments after the step word. Each case has to account for the whole line, through
// end(), modifiers() or keyModifiers(). On failure step may be half filled, and the caller must
// drop it.
bool parseStep(StepKind kind, LineParser &p, Step &step, std::string &error) {
    step.kind = kind;
    switch (kind) {
    case StepKind::Press:
    case StepKind::Move:
    case StepKind::Release:
    case StepKind::Click:
        return p.number("x", step.x, error) && p.number("y", step.y, error) &&
               p.modifiers(step.modifiers, step.button, error);
    case StepKind::Drag:
        if (!p.number("x", step.x, error) || !p.number("y", step.y, error)) return false;
        if (!p.word("to")) {
            error = "drag needs 'to' and the end point: drag X Y to X Y";
            return false;
        }
        if (!p.number("x", step.toX, error) || !p.number("y", step.toY, error)) return false;
        step.moves = kDefaultDragMoves;
        // The count has to come before the modifiers, as modifiers() refuses the word 'in': 'drag
        // 0 0 to 9 9 in 3 shift' is read, 'shift in 3' is not.
        if (p.word("in")) {
            if (!p.number("the number of moves", step.moves, error)) return false;
            if (step.moves < 1 || step.moves > kMaxRepeat) {
                error = "a drag takes 1 to " + std::to_string(kMaxRepeat) + " moves";
                return false;
            }
        }
        return p.modifiers(step.modifiers, step.button, error);
    case StepKind::Choose:
        // Tried before number(), which would fail on the word. The value -1 is kept for it, which
        // is why a typed negative number is refused below.
        if (p.word("none"))
            step.value = -1;
        else if (!p.number("the item number", step.value, error))
            return false;
        else if (step.value < 0) {
            error = "an item number counts from 0 (choose none dismisses the menu)";
            return false;
        }
        return p.end(error);
    case StepKind::Answer:
        if (p.word("yes"))
            step.value = MSG_YES;
        else if (p.word("no"))
            step.value = MSG_NO;
        else {
            error = "answer needs yes or no";
            return false;
        }
        return p.end(error);
    case StepKind::Color:
        if (p.word("cancel")) return p.end(error);  // value 0
        step.value = 1;
        return p.real("red", step.colour[0], error) && p.real("green", step.colour[1], error) &&
               p.real("blue", step.colour[2], error) && p.end(error);
    case StepKind::Command: return p.number("the command's answer", step.value, error) && p.end(error);
    case StepKind::Close: return p.end(error);
    case StepKind::Resize:  // any size: the host takes what a window can be
        return p.number("the width", step.x, error) && p.number("the height", step.y, error) && p.end(error);
    case StepKind::Window: return p.quoted("the window's title", step.title, error) && p.end(error);
    case StepKind::Idle:
        // Set first because the count may be left out: 'idle' alone is one round.
        step.value = 1;
        if (!p.done() && !p.number("the number of rounds", step.value, error)) return false;
        if (step.value < 1 || step.value > kMaxRepeat) {
            error = "idle takes 1 to " + std::to_string(kMaxRepeat) + " rounds";
            return false;
        }
        return p.end(error);
    case StepKind::Type:
        if (!p.quoted("the text", step.text, error)) return false;
        if (step.text.empty()) {
            error = "type needs at least one character";
            return false;
        }
        return p.end(error);
    case StepKind::Key: {
        // The first word is always the key and only the second can be the action, so 'key down'
        // names the cursor key and 'key down down' presses it.
        const Token *t = p.peek();
        if (!t || t->quoted || !keyCode(t->text, step.value)) {
            error = "key needs a key: a character, return, escape, tab, backspace, delete, a cursor key, "
                    "home, end, pageup, pagedown, F1 to F12";
            return false;
        }
        // Compares the token with its own text, so it always matches; the call is there to step
        // past it.
        p.word(t->text.c_str());
        if (p.word("down"))
            step.keyAction = KeyAction::Down;
        else if (p.word("up"))
            step.keyAction = KeyAction::Up;
        return p.keyModifiers(step.modifiers, error);
    }
    case StepKind::Wheel:
        if (!p.number("the wheel clicks", step.value, error)) return false;
        if (step.value == 0) {
            error = "wheel needs a number of clicks other than 0 (+ away from the user)";
            return false;
        }
        // Without 'at' the coordinates are not read, and step.at tells the two forms apart.
        if (p.word("at")) {
            step.at = true;
            if (!p.number("x", step.x, error) || !p.number("y", step.y, error)) return false;
        }
        return p.end(error);
    case StepKind::File:
        if (p.word("cancel")) {
            step.value = 0;
            return p.end(error);
        }
        step.value = 1;
        if (!p.quoted("the path (or cancel)", step.text, error)) return false;
        return p.end(error);
    case StepKind::Snapshot: {
        const Token *t = p.peek();
        if (!t || t->quoted || !validFrameName(t->text)) {
            error = "snapshot needs a frame name of letters, digits, '-' and '_'";
            return false;
        }
        step.name = t->text;
        p.word(t->text.c_str());
        // The caption is optional, but whatever follows the name must be a quoted text.
        if (!p.done() && !p.quoted("the caption", step.caption, error)) return false;
        return p.end(error);
    }
    }
    // Every step word's kind returns from its own case; this answers a value with no case, and
    // sets no error.
    return false;
}

bool stepKind(const Token &t, StepKind &kind) {
    if (t.quoted) return false;
    for (const StepWord &w : kStepWords)
        if (t.text == w.word) {
            kind = w.kind;
            return true;
        }
    return false;
}

// "at handle N of "Title": step"; the colon may stand alone or end the title's token.
bool parseScheduled(std::vector<Token> tokens, Scheduled &s, std::string &error) {
    // Starts after 'at' and works on a copy, because tokens is searched again below for the start
    // of the step.
    LineParser head(tokens, 1);
    if (!head.word("handle")) {
        error = "'at' needs: at handle N of \"Title\": step";
        return false;
    }
    if (!head.number("the handle() call number", s.handleCall, error)) return false;
    if (s.handleCall < 1) {
        error = "handle() calls count from 1";
        return false;
    }
    if (!head.word("of") || !head.quoted("the window's title", s.title, error)) {
        // A missing title has already set its message in quoted(), while a missing 'of' sets none.
        // This relies on error being empty on entry.
        if (error.empty()) error = "'at' needs: at handle N of \"Title\": step";
        return false;
    }
    if (!head.word(":")) {
        error = "a ':' must follow the window's title";
        return false;
    }
    // The step itself starts at the next token.
    size_t start = 0;
    // The colon is known to be there, since head has just read it. In 'at handle 3 of "Main":
    // click 5 6' it is token 5, so the step word is token 6 and its arguments begin at 7. A colon
    // inside the title is skipped as quoted.
    for (size_t i = 0; i < tokens.size(); ++i)
        if (!tokens[i].quoted && tokens[i].text == ":") {
            start = i + 1;
            break;
        }
    StepKind kind;
    if (start >= tokens.size() || !stepKind(tokens[start], kind)) {
        error = start >= tokens.size() ? "a step must follow the ':'" : "unknown step '" + tokens[start].text + "'";
        return false;
    }
    // These two change the current window and the idle rounds of the main sequence, which a step
    // played from another place would disturb.
    if (kind == StepKind::Window || kind == StepKind::Idle) {
        error = std::string("'") + stepName(kind) + "' cannot be scheduled: it belongs to the script's own order";
        return false;
    }
    LineParser rest(std::move(tokens), start + 1);
    return parseStep(kind, rest, s.step, error);
}

// "Title": arrives as one quoted token followed by ":" glued on; split it off.
std::vector<Token> splitColons(std::vector<Token> tokens) {
    std::vector<Token> out;
    for (Token &t : tokens) {
        // Only an unquoted word of two or more characters is split: 'Main:' becomes 'Main' and
        // ':'. A lone ':' stays whole, so it can still be the character of a key step, and so does
        // a quoted text that ends in a colon.
        if (!t.quoted && t.text.size() > 1 && t.text.back() == ':') {
            t.text.pop_back();
            out.push_back(t);
            out.push_back({":", false});
        } else {
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace

std::string quoteText(const std::string &text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The returned word belongs to the constant table and is not to be freed. A kind without a row
// gives "?".
const char *stepName(StepKind kind) {
    for (const StepWord &w : kStepWords)
        if (w.kind == kind) return w.word;
    return "?";
}

bool parseScript(const std::string &text, const std::string &file, Script &script, std::string &error) {
    Script parsed;
    parsed.file = file;
    // Shared by ordered and scheduled snapshots, so a name is unique over the whole script.
    std::set<std::string> frames;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number is the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::vector<Token> tokens;
        std::string source, why;
        // The number readers work on C strings and would take a NUL for the end of the token,
        // accepting whatever came after it.
        bool ok = line.find('\0') == std::string::npos;
        if (!ok)
            why = "a NUL byte: a session script is text";
        else
            ok = tokenize(line, tokens, source, why);
        // Nothing but blanks or a comment. Past this point a line that is still ok has a token 0.
        if (ok && tokens.empty()) continue;
        Step *step = nullptr;
        Scheduled scheduled;
        if (ok) {
            tokens = splitColons(std::move(tokens));
            StepKind kind;
            if (!tokens[0].quoted && tokens[0].text == "at") {
                ok = parseScheduled(tokens, scheduled, why);
                step = &scheduled.step;
            } else if (stepKind(tokens[0], kind)) {
                parsed.steps.emplace_back();
                // Points into the vector and is good only until the next emplace_back(), so it
                // must not outlive this line's turn.
                step = &parsed.steps.back();
                // Passes a copy, as parseScheduled() also gets one: tokens[0] is read again at the
                // end of the loop.
                LineParser p(tokens, 1);
                ok = parseStep(kind, p, *step, why);
            } else {
                ok = false;
                why = "unknown step '" + tokens[0].text + "'";
            }
        }
        // step is set whenever ok is still true, so ok must be tested first.
        if (ok && step->kind == StepKind::Snapshot && !frames.insert(step->name).second) {
            ok = false;
            why = "a frame named '" + step->name + "' was already taken";
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        step->line = number;
        step->source = source;
        // Done last because the move empties scheduled, and step points into it. A quoted "at"
        // cannot get here, as it has failed above as an unknown step.
        if (!tokens.empty() && tokens[0].text == "at") parsed.scheduled.push_back(std::move(scheduled));
    }
    // The caller's script is replaced only once every line has passed.
    script = std::move(parsed);
    return true;
}

// Only a regular file is read, so that a folder, a device or a pipe is refused before
// anything waits on it, and no more of it than a script may hold.
bool loadScript(const std::string &file, Script &script, std::string &error) {
    namespace fs = std::filesystem;
    if (!notADevice(file, error)) return false;
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::directory) {
        error = file + ": is a folder, not a session script";
        return false;
    }
    if (fs::exists(status) && status.type() != fs::file_type::regular) {
        error = file + ": is not a regular file (a session script is a text file, read whole)";
        return false;
    }
    // Binary, so that the size is counted in the file's own bytes; tokenize() treats the \r of
    // Windows line ends as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot read the session script" + (fs::exists(status) ? "" : " (no such file)");
        return false;
    }
    // One byte more than allowed: a file of exactly the limit fills all but the last byte and
    // passes, while a longer one fills it and is refused without being read further.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = file + ": is larger than the " + std::to_string(kMaxScriptBytes >> 20) +
                " MiB a session script may have";
        return false;
    }
    // A file shorter than the buffer sets eof and fail as a matter of course, so only bad() tells
    // a real read error.
    if (in.bad()) {
        error = file + ": cannot read the session script";
        return false;
    }
    return parseScript(text, file, script, error);
}

}  // namespace session
