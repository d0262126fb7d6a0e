// The window system under the live host: top-level windows that show canvases at their
// own pixels, and the person's input in them. SDL2 on Linux (desktop_sdl.cpp), plain
// Win32 windows on Windows (desktop_win32.cpp); everything above this is the same code.
#pragma once

#include <memory>
#include <string>

#include "host/key_characters.h"
#include "host/panel_services.h"
#include "hostsim/pixels/canvas.h"

namespace live {

using WindowId = int;  // from 1; 0 is no window

enum class WindowKind {
    Panel,      // a framed window with a title and a close box
    Resizable,  // the same, with a frame the person may drag to resize it
    Popup,   // a context menu: no frame, at a screen position, above the others
    Dialog,  // a message or question: framed, above the others
};

// Key: a key that is not a character, or a character with Ctrl or Alt held; Type: a
// character typed (the keyboard's layout and Shift already applied), any character the
// window system gives, whether or not the host's key codes can carry it. Focus: the
// window got the input focus. Quit: the program is asked to end (SIGINT, SIGTERM; on
// Windows the console's Ctrl+C), in no window. Resize: the window's size changed (the
// person's doing, or an echo of resize()); the window shows nothing until presented again.
enum class EventKind { Press, Move, Release, Key, Type, Wheel, Close, Expose, Focus, Quit, Resize };

// Mouse buttons and keyboard modifiers in the desktop's own terms; the live host turns
// them into the host's qualifiers.
enum MouseButton : int { kLeftButton = 1, kMiddleButton = 2, kRightButton = 3 };
enum Modifier : int { kCtrl = 1, kShift = 2, kAlt = 4 };


struct DesktopEvent {
    EventKind kind = EventKind::Expose;
    WindowId window = 0;
    int x = 0, y = 0;    // window pixels (mouse events); resize: the new width and height
                         // (with a scale, the canvas pixels it holds whole)
    int button = 0;      // MouseButton (press, release)
    int modifiers = 0;   // Modifier bits held at the event
    int key = 0;         // the host's key code (host/panel_services.h, host/key_characters.h);
                         // type: the character; wheel: +1 away from the user, -1 towards
};

struct ScreenPoint {
    int x = 0, y = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // A window showing a canvas of w x h; Panel and Dialog windows go where the window
    // system puts them unless at is given, Popup windows always at `at`.
    virtual WindowId open(WindowKind kind, const std::string &title, int w, int h, const ScreenPoint *at) = 0;
    virtual void close(WindowId window) = 0;
    virtual void resize(WindowId window, int w, int h) = 0;
    // Shows the given area of canvas (as large as the window) in the window, at once.
    virtual void present(WindowId window, const hostsim::Canvas &canvas, hostsim::Canvas::Area area) = 0;
    virtual ScreenPoint origin(WindowId window) = 0;  // the screen position of window pixel (0, 0)

    // Waits at most timeoutMs (0: only what is pending) for the next event.
    virtual bool next(DesktopEvent &event, int timeoutMs) = 0;
};

// The platform's desktop, or null with a reason (no display, no window system). With a
// scale above 1 every window shows its canvas that many times larger; everything said
// through Desktop (sizes, positions, the input) stays in canvas pixels.
std::unique_ptr<Desktop> openDesktop(int scale, std::string &error);

}  // namespace live
