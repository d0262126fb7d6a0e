// Session scripts: what each step reads, and errors that name the file and the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <set>

#include "session/script.h"
#include "tests/session/step_print.h"
#include "host/key_characters.h"
#include "host/panel_services.h"

namespace {

using session::Script;
using session::StepKind;

// Parses text that is meant to be valid, under the fixed name t.session. A refused text is a
// non-fatal failure that shows the message, and the script still comes back, empty, so callers
// assert the number of steps before they index them.
Script parse(const std::string &text) {
    Script script;
    std::string error;
    EXPECT_TRUE(session::parseScript(text, "t.session", script, error)) << error;
    return script;
}

TEST(SessionScript, StepsReadTheirArguments) {
    Script s = parse("# a comment\n"
                     "\n"
                     "press 10 -20 ctrl shift   # trailing comment\n"
                     "drag 1 2 to 30 40 in 3 shift\n"
                     "drag 1 2 to 3 4\n"
                     "choose none\n"
                     "choose 4\n"
                     "answer yes\n"
                     "window \"Rebuilding scene\"\n"
                     "idle\n"
                     "snapshot a-1 \"what # it shows\"\n");
    ASSERT_EQ(s.steps.size(), 9u);
    const auto &press = s.steps[0];
    EXPECT_EQ(press.kind, StepKind::Press);
    EXPECT_EQ(press.line, 3);
    EXPECT_EQ(press.x, 10);
    EXPECT_EQ(press.y, -20);
    // Modifiers are bits added together: the drag below has shift alone and reads 2, so ctrl
    // brings the other 1 of this 3.
    EXPECT_EQ(press.modifiers, 3);
    // The source is the step's own text, cut before the trailing comment and the blanks in front
    // of it.
    EXPECT_EQ(press.source, "press 10 -20 ctrl shift");
    const auto &drag = s.steps[1];
    EXPECT_EQ(drag.kind, StepKind::Drag);
    EXPECT_EQ(drag.toX, 30);
    EXPECT_EQ(drag.toY, 40);
    EXPECT_EQ(drag.moves, 3);
    EXPECT_EQ(drag.modifiers, 2);
    EXPECT_EQ(s.steps[2].moves, 4);  // the default
    // No item is stored as -1. That cannot be mistaken for an item, because items count from 0 and
    // a negative number in a script is refused.
    EXPECT_EQ(s.steps[3].value, -1);
    EXPECT_EQ(s.steps[4].value, 4);
    EXPECT_EQ(s.steps[5].value, 1);
    EXPECT_EQ(s.steps[6].title, "Rebuilding scene");
    // An idle without a count is one idle; the formatter leaves the 1 out again.
    EXPECT_EQ(s.steps[7].value, 1);
    EXPECT_EQ(s.steps[8].name, "a-1");
    EXPECT_EQ(s.steps[8].caption, "what # it shows");  // a # inside quotes is text
}

TEST(SessionScript, ColorAndCommandStepsReadWhatTheyAnswer) {
    Script s = parse("color 1 0.5 -0.25\n"
                     "color cancel\n"
                     "command 0\n");
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].value, 1);
    // The components are copied into vectors because arrays would decay to pointers in a
    // comparison; a failure then prints all three values.
    EXPECT_EQ((std::vector<float>{s.steps[0].colour[0], s.steps[0].colour[1], s.steps[0].colour[2]}),
              (std::vector<float>{1, 0.5f, -0.25f}));  // outside 0..1 is allowed
    // The value tells a picked colour (1) from a cancelled picker (0), so it has to be looked at
    // before the components mean anything.
    EXPECT_EQ(s.steps[1].value, 0);
    EXPECT_EQ(s.steps[2].kind, StepKind::Command);
    EXPECT_EQ(s.steps[2].value, 0);
}

TEST(SessionScript, PointerStepsPressTheButtonTheyName) {
    struct Case {
        const char *line;
        int modifiers, button;
    };
    // Modifier and button words may stand in either order after the coordinates, and a line that
    // names no button presses the left one.
    const Case cases[] = {
        {"click 1 2", 0, MOUSE_LEFT},
        {"press 1 2 middle", 0, MOUSE_MID},
        {"click 1 2 right alt", IQ_ALT, MOUSE_RIGHT},
        {"drag 1 2 to 3 4 ctrl left", IQ_CTRL, MOUSE_LEFT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Script s = parse(c.line);
        ASSERT_EQ(s.steps.size(), 1u);
        EXPECT_EQ(s.steps[0].modifiers, c.modifiers);
        EXPECT_EQ(s.steps[0].button, c.button);
    }
}

TEST(SessionScript, TypeAndKeyStepsReadTheTextAndTheHostsKeyCodes) {
    Script s = parse("type \"Key light # 2\"\n"
                     "key return\n"
                     "key escape\n"
                     "key tab shift\n"
                     "key F12 ctrl alt\n"
                     "key left\n"
                     "key pagedown\n"
                     "key x\n");
    ASSERT_EQ(s.steps.size(), 8u);
    EXPECT_EQ(s.steps[0].kind, StepKind::Type);
    EXPECT_EQ(s.steps[0].text, "Key light # 2");
    struct Expected { int code, modifiers; };
    // One entry for each key line, in the order of the script. F12 is eleven codes after F1, and a
    // printable character is its own code.
    const Expected keys[] = {{LWDK_RETURN, 0},          {KEY_ESCAPE, 0}, {KEY_TAB, IQ_SHIFT},
                             {LWDK_F1 + 11, IQ_CTRL | IQ_ALT}, {LWDK_CURSOR_LEFT, 0}, {LWDK_PAGEDOWN, 0},
                             {'x', 0}};
    // The type step is steps[0], so entry i belongs to step i + 1: the seven entries cover steps 1
    // to 7.
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(s.steps[i + 1].source);
        EXPECT_EQ(s.steps[i + 1].kind, StepKind::Key);
        EXPECT_EQ(s.steps[i + 1].value, keys[i].code);
        EXPECT_EQ(s.steps[i + 1].modifiers, keys[i].modifiers);
    }
}

TEST(SessionScript, HeldKeysWheelAndFileStepsReadTheirArguments) {
    // In "key down down" the first word is the cursor key and the second is what is done with it,
    // so the parser has to take the key's name before it looks for an action.
    Script s = parse("key down down\n"
                     "key a up ctrl\n"
                     "wheel -2\n"
                     "wheel 3 at 40 -5\n"
                     "file \"/tmp/a b.lws\"\n"
                     "file cancel\n");
    ASSERT_EQ(s.steps.size(), 6u);
    EXPECT_EQ(s.steps[0].value, LWDK_CURSOR_DOWN);
    EXPECT_EQ(s.steps[0].keyAction, session::KeyAction::Down);
    EXPECT_EQ(s.steps[1].keyAction, session::KeyAction::Up);
    EXPECT_EQ(s.steps[1].modifiers, IQ_CTRL);
    EXPECT_EQ(s.steps[2].kind, StepKind::Wheel);
    EXPECT_EQ(s.steps[2].value, -2);
    // The flag says whether a position was given. Coordinates alone could not tell a wheel step
    // without one from a wheel step at 0 0.
    EXPECT_FALSE(s.steps[2].at);
    EXPECT_TRUE(s.steps[3].at);
    EXPECT_EQ(s.steps[3].x, 40);
    EXPECT_EQ(s.steps[3].y, -5);
    EXPECT_EQ(s.steps[4].kind, StepKind::File);
    EXPECT_EQ(s.steps[4].text, "/tmp/a b.lws");
    // As with colours, 1 is an answer and 0 is a cancelled requester.
    EXPECT_EQ(s.steps[4].value, 1);
    EXPECT_EQ(s.steps[5].value, 0);
}

TEST(SessionScript, ResizeStepsReadAnySizeForTheHostToClamp) {
    // The parser knows no window limits: zero, negative and extreme sizes all pass. Its only bound
    // is the range of int, and one past that is refused.
    Script s = parse("resize 400 300\n"
                     "resize -2147483648 2147483647\n"
                     "at handle 3 of \"Progress\": resize 0 10\n");
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].kind, StepKind::Resize);
    EXPECT_EQ(s.steps[0].x, 400);
    EXPECT_EQ(s.steps[0].y, 300);
    EXPECT_EQ(s.steps[1].x, INT_MIN);
    EXPECT_EQ(s.steps[1].y, INT_MAX);
    // The third line goes to the scheduled list and not to the steps, which is why three lines
    // give two steps.
    ASSERT_EQ(s.scheduled.size(), 1u);
    EXPECT_EQ(s.scheduled[0].step.kind, StepKind::Resize);
    EXPECT_EQ(s.scheduled[0].step.y, 10);
}

TEST(SessionScript, ScheduledStepsNameTheWindowAndTheCall) {
    // Blanks before the colon are optional: the first line has none and the second has one.
    Script s = parse("at handle 6 of \"Rebuilding scene\": close\n"
                     "at handle 7 of \"Rebuilding scene\" : snapshot mid \"half way\"\n");
    ASSERT_TRUE(s.steps.empty());
    ASSERT_EQ(s.scheduled.size(), 2u);
    EXPECT_EQ(s.scheduled[0].title, "Rebuilding scene");
    EXPECT_EQ(s.scheduled[0].handleCall, 6);
    EXPECT_EQ(s.scheduled[0].step.kind, StepKind::Close);
    // The inner step carries the number of the whole line, so an error about a scheduled step can
    // point to where it was written.
    EXPECT_EQ(s.scheduled[0].step.line, 1);
    EXPECT_EQ(s.scheduled[1].step.kind, StepKind::Snapshot);
    EXPECT_EQ(s.scheduled[1].step.caption, "half way");
}

// One line the parser must refuse, with a part of the message it must give. The part is looked for
// anywhere in the message, so the words around it may change freely.
struct BadLine {
    const char *text;
    const char *says;
};

class SessionScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(SessionScriptErrors, NameTheFileAndTheLine) {
    Script script;
    // The one step put in beforehand shows what a failed parse does to the caller's script:
    // emptying it would leave 0 steps, and appending the valid first line would leave 2.
    script.steps.resize(1);  // left as it was on failure
    std::string error;
    // The bad line is always the third, after a valid step and a comment, so the number in the
    // message shows that comments are counted. The first line also takes the frame name "ok",
    // which is what makes the row "snapshot ok" a duplicate.
    std::string text = std::string("snapshot ok\n# comment\n") + GetParam().text + "\nclick 1 1\n";
    ASSERT_FALSE(session::parseScript(text, "dir/my.session", script, error));
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begins with the file and the line.
    EXPECT_EQ(error.rfind("dir/my.session:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(script.steps.size(), 1u);
}

// Each row is a test of its own, so one wrong message does not hide the others. Some rows differ
// from a valid line in one detail only: 2147483648 is one past the largest int, and 3e2 is refused
// as a whole number although colour components may have an exponent.
INSTANTIATE_TEST_SUITE_P(
    Lines, SessionScriptErrors,
    ::testing::Values(BadLine{"jump 1 2", "unknown step 'jump'"},
                      BadLine{"press 10", "missing y"},
                      BadLine{"press 10 x", "y must be a whole number, not 'x'"},
                      BadLine{"press 10 99999999999", "whole number"},
                      BadLine{"press 10 20 meta", "qualifiers are ctrl, shift and alt; buttons left, middle and right"},
                      BadLine{"click 1 2 left right", "one button only"},
                      BadLine{"click 1 2 ctrl ctrl", "given twice"},
                      BadLine{"drag 1 2 3 4", "'to'"},
                      BadLine{"drag 1 2 to 3 4 in 0", "1 to"},
                      BadLine{"choose -2", "counts from 0"},
                      BadLine{"answer maybe", "yes or no"},
                      BadLine{"color 1 0.5", "missing blue"},
                      BadLine{"color red 0 0", "red must be a number, not 'red'"},
                      BadLine{"command yes", "must be a whole number"},
                      BadLine{"close now", "unexpected 'now'"},
                      BadLine{"window Progress", "in quotes"},
                      BadLine{"window \"Progress", "no closing quote"},
                      BadLine{"idle 0", "1 to"},
                      BadLine{"snapshot", "frame name"},
                      BadLine{"snapshot ../up", "frame name"},
                      BadLine{"snapshot ok", "already taken"},
                      BadLine{"at handle 0 of \"P\": close", "count from 1"},
                      BadLine{"at handle 3 \"P\": close", "at handle N of"},
                      BadLine{"at handle 3 of \"P\" close", "':'"},
                      BadLine{"at handle 3 of \"P\":", "must follow"},
                      BadLine{"at handle 3 of \"P\": window \"Q\"", "cannot be scheduled"},
                      BadLine{"at handle 3 of \"P\": press 1", "missing y"},
                      BadLine{"type hello", "in quotes"},
                      BadLine{"type \"\"", "at least one character"},
                      BadLine{"key F13", "key needs a key"},
                      BadLine{"key \"a\"", "key needs a key"},
                      BadLine{"key", "key needs a key"},
                      BadLine{"key \xE9", "key needs a key"},  // the host's key codes carry ASCII only
                      BadLine{"key return left", "a key's modifiers are ctrl, shift and alt"},
                      BadLine{"key tab shift shift", "given twice"},
                      BadLine{"wheel 0", "other than 0"},
                      BadLine{"wheel 2 at 5", "missing y"},
                      BadLine{"file /tmp/a", "in quotes"},
                      BadLine{"resize 400", "missing the height"},
                      BadLine{"resize 400 3e2", "the height must be a whole number"},
                      BadLine{"resize 400 2147483648", "whole number"},
                      BadLine{"resize 400 300 ctrl", "unexpected 'ctrl'"}));

TEST(SessionScript, QuotedTextsRoundTripThroughTheFormatter) {
    const char *const texts[] = {"Key light", "say \"hi\"", "\"", "\\", "C:\\scenes\\", "\\\\server\\share\\a.lws", "a \\\" b", "# not a comment", "\\n"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const std::string quoted = session::quoteText(text);
        // The same quoted text goes to each place that takes one: a window title, typed text, a
        // file name and the title of a scheduled step. The first three become steps and the last a
        // scheduled one.
        Script s = parse("window " + quoted + "\ntype " + quoted + "\nfile " + quoted + "\nat handle 2 of " + quoted +
                         ": close\n");
        ASSERT_EQ(s.steps.size(), 3u);
        EXPECT_EQ(s.steps[0].title, text);
        EXPECT_EQ(s.steps[1].text, text);
        EXPECT_EQ(s.steps[2].text, text);
        ASSERT_EQ(s.scheduled.size(), 1u);
        EXPECT_EQ(s.scheduled[0].title, text);
    }
}

// The step of a script that must have exactly one. ASSERT cannot be used in a function that
// returns a value, so a wrong count is recorded and an empty script answers a default step instead
// of being read out of range.
session::Step only(const Script &s) {
    EXPECT_EQ(s.steps.size(), 1u);
    return s.steps.empty() ? session::Step{} : s.steps[0];
}

// Every kind of step, each qualifier, button, key and escape: the canonical line reads as a
// step that is written back as that line.
TEST(SessionScript, TheFormatterWritesEveryStepAsTheLineThatReadsBackAsIt) {
    // Each line must already be in canonical form, since it is compared with the formatter's
    // output letter by letter. A new kind of step needs a line here, or the loop at the end of the
    // test fails.
    const char *const lines[] = {
        "press 10 -20",
        "press 1 2 ctrl shift alt middle",
        "move 3 4 shift right",
        "release 5 6 alt",
        "click 0 0 ctrl right",
        "drag 1 2 to 30 -40",
        "drag 1 2 to 3 4 in 9 shift middle",
        "choose none",
        "choose 0",
        "choose 12",
        "answer yes",
        "answer no",
        "color 1 0.5 -0.25",
        "color 0.1 0.33333334 1e-07",
        "color cancel",
        "command -3",
        "close",
        "resize 400 -3",
        R"(window "a \"quoted\" \\ title")",
        R"(window "")",
        "idle",
        "idle 7",
        "snapshot a-1_B",
        R"(snapshot x "what # it \"shows\"")",
        R"(type "say \"hi\" \\ # C:\\scenes\\")",
        "key return",
        "key enter",
        "key escape",
        "key tab shift",
        "key backspace",
        "key space",
        "key delete",
        "key help",
        "key left",
        "key right",
        "key up up",
        "key down down alt",
        "key home",
        "key end",
        "key pageup",
        "key pagedown",
        "key F1",
        "key F12 ctrl shift alt",
        "key a ctrl",
        "key A",
        "key F",
        "key ~ down",
        "wheel -2",
        "wheel 3 at 40 -5",
        R"(file "C:\\scenes\\a \"b\".lws")",
        "file cancel",
    };
    std::set<StepKind> kinds;
    for (const char *line : lines) {
        SCOPED_TRACE(line);
        const session::Step step = only(parse(line));
        kinds.insert(step.kind);
        EXPECT_EQ(session::formatStep(step), line);
        EXPECT_EQ(only(parse(session::formatStep(step))), step);
    }
    // Walks the kinds from 0 until stepName() answers "?", so the kinds have to be numbered
    // without a gap: one after a gap would not be reached.
    for (int k = 0; std::string(session::stepName(static_cast<StepKind>(k))) != "?"; ++k)
        EXPECT_TRUE(kinds.count(static_cast<StepKind>(k))) << "no line of kind " << session::stepName(static_cast<StepKind>(k));
}

TEST(SessionScript, TheFormatterWritesWhatIsReadInTheCanonicalWords) {
    struct Case {
        const char *written, *canonical;
    };
    // What the formatter leaves out is what the parser fills in by itself: the left button, 4
    // moves, one idle and an empty caption. Modifiers come out as ctrl, shift, alt whatever their
    // order was, with the button after them.
    const Case cases[] = {
        {"press 1 2 left", "press 1 2"},
        {"click 1 2 right alt shift ctrl", "click 1 2 ctrl shift alt right"},
        {"drag 1 2 to 3 4 in 4", "drag 1 2 to 3 4"},
        {"idle 1", "idle"},
        {"color 1.50 .5 0e3", "color 1.5 0.5 0"},
        {"key x up shift ctrl", "key x up ctrl shift"},
        {R"(snapshot a "")", "snapshot a"},
        {R"(type "C:\scenes\a.lws")", R"(type "C:\\scenes\\a.lws")"},  // a backslash before a letter is itself
        {"wheel +2", "wheel 2"},
        {"  close   # done", "close"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        const session::Step step = only(parse(c.written));
        EXPECT_EQ(session::formatStep(step), c.canonical);
        // The two steps come from different source texts, so comparing steps has to leave the
        // source out.
        EXPECT_EQ(only(parse(c.canonical)), step);
    }
}

TEST(SessionScript, FormattedStepsKeepEveryValueExactly) {
    session::Step colour;
    colour.kind = StepKind::Color;
    colour.value = 1;
    // Values that are hard to write in decimal: a third, the float just below 1, the smallest
    // normal float, a negative zero and both ends of the allowed range.
    const float values[][3] = {{1.0f / 3, 0.1f, 2e-7f}, {-1e6f, 1e6f, 0.999999940f}, {-0.0f, 1.17549435e-38f, 123456.789f}};
    for (const auto &rgb : values) {
        std::copy(std::begin(rgb), std::end(rgb), colour.colour);
        SCOPED_TRACE(session::formatStep(colour));
        const session::Step read = only(parse(session::formatStep(colour)));
        // Compared exactly and not within a tolerance: the formatter must write enough digits to
        // name the same float again.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(read.colour[i], rgb[i]);
    }
    session::Scheduled scheduled{"Rebuilding \"scene\"", 60, only(parse("key F5 down shift"))};
    const std::string line = session::formatScheduled(scheduled);
    // The title is quoted and escaped like any other text, and after the colon comes the inner
    // step's own canonical line.
    EXPECT_EQ(line, R"(at handle 60 of "Rebuilding \"scene\"": key F5 down shift)");
    Script s = parse(line);
    ASSERT_EQ(s.scheduled.size(), 1u);
    EXPECT_EQ(s.scheduled[0].title, scheduled.title);
    EXPECT_EQ(s.scheduled[0].handleCall, 60);
    EXPECT_EQ(s.scheduled[0].step, scheduled.step);
}

TEST(SessionScript, NoKeyWordNamesACharacterTheScriptCannotHold) {
    // A # would start a comment and a quote would start a text. 0x7F, 0xE9 and 0 are not printable
    // ASCII, and the last code would be F13, which the parser refuses. An empty word tells the
    // caller that the key cannot be written.
    for (int code : {int{'#'}, int{'"'}, 0x7F, 0xE9, 0, LWDK_F1 + 12}) EXPECT_EQ(session::keyWord(code), "") << code;
}

TEST(SessionScript, OnlyAQuoteOrABackslashIsEscaped) {
    struct Case {
        const char *written, *read;
    };
    // A backslash counts as an escape only before a quote or another backslash. Before any other
    // character both stay, so a path with single backslashes reads as it looks.
    const Case cases[] = {
        {R"(type "C:\scenes\a.lws")", R"(C:\scenes\a.lws)"},  // a path as written by hand
        {R"(type "a\\b")", R"(a\b)"},
        {R"(type "say \"hi\" # there")", R"(say "hi" # there)"},
        {R"(type "\\")", R"(\)"},
        {R"(type "\n\t")", R"(\n\t)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        Script s = parse(c.written);
        ASSERT_EQ(s.steps.size(), 1u);
        EXPECT_EQ(s.steps[0].text, c.read);
    }
    Script script;
    std::string error;
    // The script line is: type "ends in \". Its last quote is escaped and belongs to the text, so
    // nothing closes it.
    EXPECT_FALSE(session::parseScript("type \"ends in \\\"\n", "t.session", script, error));
    EXPECT_NE(error.find("no closing quote"), std::string::npos) << error;
}

TEST(SessionScript, FrameNamesTakeLettersDigitsDashAndUnderscoreUpTo64) {
    struct Case {
        std::string name;
        bool taken;
    };
    // The refused characters are the neighbours of the allowed ranges in ASCII: / and : around the
    // digits, @ and [ around the capitals, ` and { around the small letters. A range that is off
    // by one would take one of them. The lengths 64 and 65 do the same for the limit.
    const Case cases[] = {
        {"A", true},          {"Z", true},   {"a", true},   {"z", true},  {"0", true},  {"9", true},
        {"-", true},          {"_", true},   {"Menu-Open_2", true},       {std::string(64, 'x'), true},
        {std::string(65, 'x'), false},       {"a.b", false}, {"a/b", false}, {"@", false}, {"[", false},
        {"`", false},         {"{", false},  {":", false},  {"/", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        std::string error;
        EXPECT_EQ(session::parseScript("snapshot " + c.name + "\n", "t.session", script, error), c.taken) << error;
        if (c.taken) {
            ASSERT_EQ(script.steps.size(), 1u);
            EXPECT_EQ(script.steps[0].name, c.name);
        }
    }
}

TEST(SessionScript, AMissingFileIsNamed) {
    Script script;
    std::string error;
    EXPECT_FALSE(session::loadScript("/no/such/dir/x.session", script, error));
    // There is no line to name when the file cannot be opened, so the path is what the message
    // must carry.
    EXPECT_NE(error.find("/no/such/dir/x.session"), std::string::npos) << error;
}

// Whole numbers reach the ends of int and colour components ±10^6; one past is refused.
TEST(SessionScript, NumbersAreTakenUpToTheEndsOfTheirRanges) {
    Script s = parse("press -2147483648 2147483647\n"
                     "color 1000000 -1000000 0\n");
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].x, INT_MIN);
    EXPECT_EQ(s.steps[0].y, INT_MAX);
    EXPECT_EQ((std::vector<float>{s.steps[1].colour[0], s.steps[1].colour[1]}), (std::vector<float>{1e6f, -1e6f}));
    // One past each end. 1000000.5 has an exact float value, so it must be refused for its size
    // and cannot slip through by rounding to 1000000.
    for (const char *line : {"press 0 2147483648", "press -2147483649 0", "color 1000000.5 0 0", "color 0 -1000001 0"}) {
        SCOPED_TRACE(line);
        Script refused;
        std::string error;
        EXPECT_FALSE(session::parseScript(std::string(line) + "\n", "t.session", refused, error));
        // A number out of range gets the same kind of message as a word that is no number, with
        // the refused text quoted after "not".
        EXPECT_NE(error.find(" not '"), std::string::npos) << error;
    }
}

}  // namespace
