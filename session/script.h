// Session scripts: what the simulated user does, one step per line.
//
//     # comments run to the end of the line
//     window "Scene Browser"          pointer steps and snapshots go to this window
//     click 60 20                     press and release at panel pixel (60, 20)
//     press 40 100 ctrl right         also: move, release; ctrl, shift, alt; left, middle, right
//     drag 40 100 to 40 180 in 6      press, 6 moves, release
//     choose 2                        the next context menu answers item 2 (none: -1)
//     answer no                       the next question is answered no (or yes)
//     file "Scenes/shot.lws"          the next file dialog answers this file (more for a
//                                     multi-load); file cancel cancels it
//     color 1 0.5 0                   the next colour picker answers this colour; color cancel
//     command 0                       the next command the client runs (evaluate, execute)
//                                     answers 0 (commands not prepared answer 1, done)
//     type "Key light"                these characters typed, one key each; \" and \\ in a
//                                     quoted text are a quote and a backslash
//     key return                      one key: return, escape, tab, cursor keys, F1 to F12...
//     key F5 ctrl shift               ... with modifiers held (ctrl, shift, alt)
//     key shift down                  a key pressed and held; later: key shift up
//     wheel -2                        two wheel clicks towards the user, at the pointer
//     wheel 1 at 60 20                one click away from the user, the pointer at (60, 20)
//     file "/tmp/scene.lws"           the next file dialog answers this path (file cancel: cancelled)
//     resize 400 300                  the window's frame dragged to 400 x 300 (a panel
//                                     opened with PANF_RESIZE; the host clamps the size)
//     close                           the window is closed by the user
//     idle 3                          three event rounds with nothing done
//     snapshot menu-open "caption"    a PNG frame of the window
//     at handle 6 of "Title": close   a step played at the 6th handle() of that window
//
// The full description is docs/sessions.md.
#pragma once

#include <string>
#include <vector>

namespace session {

enum class StepKind {
    Press, Move, Release, Click, Drag, Choose, Answer, Close, Window, Idle, Snapshot, Type, Key, Wheel, File, Color,
    Command, Resize
};

// A key step presses and releases its key, or only presses (down) or releases (up) it.
enum class KeyAction { PressAndRelease, Down, Up };

struct Step {
    StepKind kind = StepKind::Idle;
    int line = 0;           // in the script file, from 1
    std::string source;     // the line as written, without its comment
    int x = 0, y = 0;       // pointer steps; the start of a drag; resize: the width and height
    int toX = 0, toY = 0;   // the end of a drag
    int moves = 0;          // drag: moves between press and release
    int modifiers = 0;      // IQ_CTRL, IQ_SHIFT, IQ_ALT
    int button = 0;         // pointer steps: MOUSE_LEFT (the default), MOUSE_MID or MOUSE_RIGHT
    int value = 0;          // choose: the item (-1 none); answer: MSG_YES or MSG_NO; idle: rounds; key: its code;
                            // wheel: the clicks; file: 1 a path, 0 cancelled; color: 1 a colour,
                            // 0 cancelled; command: the answer
    KeyAction keyAction = KeyAction::PressAndRelease;
    bool at = false;        // wheel: at (x, y) rather than at the pointer
    std::string text;       // type: the characters; file: the path
    float colour[3] = {};   // color: red, green, blue
    std::string name;       // snapshot: the frame's name
    std::string caption;    // snapshot: optional text under the frame
    std::string title;      // window: the window's title
};

// A step played when the window with that title has had handle() called the n-th time.
struct Scheduled {
    std::string title;
    int handleCall = 0;  // from 1
    Step step;
};

struct Script {
    std::string file;
    std::vector<Step> steps;
    std::vector<Scheduled> scheduled;
};

// On failure answers false with error "file:line: what is wrong".
bool parseScript(const std::string &text, const std::string &file, Script &script, std::string &error);
bool loadScript(const std::string &file, Script &script, std::string &error);

const char *stepName(StepKind kind);

// A text as a script writes it: in quotes, with its quotes and backslashes escaped, so
// that the parser reads back exactly the text.
std::string quoteText(const std::string &text);

// The word of a key step for a key code ("return", "F12", "a"); empty for a code that no
// key step can name.
std::string keyWord(int code);

}  // namespace session
