// The host's panel system: panels, controls, context menus and messages, with the tags,
// flags, qualifiers and key codes that travel through them.
#pragma once

#include <cstddef>

#include "host/drawing_tables.h"
#include "host/module_record.h"
#include "host/values.h"

struct LWControl {
    void (*draw)(LWControl *control, int mode);                    // +0
    void (*get)(LWControl *control, int attribute, LWValue *out);  // +4
    void (*set)(LWControl *control, int attribute, LWValue *in);   // +8
    void *priv;                                                    // +12, the host's
};

// Control attributes (get/set through a value record).
enum ControlAttribute : int {
    CTL_X = 0,
    CTL_Y = 1,
    CTL_W = 2,
    CTL_H = 3,
    CTL_VALUE = 4,
    CTL_HOTX = 5,
    CTL_HOTY = 6,
    CTL_HOTW = 7,
    CTL_HOTH = 8,
    CTL_LABELWIDTH = 9,
    CTL_MOUSEX = 10,
    CTL_MOUSEY = 11,
    CTL_FLAGS = 12,        // read only: the host keeps them from the last draw
    CTL_USERDRAW = 13,     // ControlDrawFunc
    CTL_USEREVENT = 14,    // ControlEventFunc
    CTL_LABEL = 15,
    CTL_USERDATA = 16,
    CTL_PANEL = 17,
    CTL_PANFUN = 18,
    CTL_RANGEMIN = 19,
    CTL_RANGEMAX = 20,
    CTL_ACTIVATE = 21,     // set only
    CTL_MOUSEBUTTON = 22,  // read only: MOUSEBUTTON_*
};

enum ControlMouseButton : int { MOUSEBUTTON_LEFT = 1, MOUSEBUTTON_MIDDLE = 2, MOUSEBUTTON_RIGHT = 3 };

enum ControlFlags : int {
    CTLF_DISABLE = 0x100,    // after a ghost draw
    CTLF_INVISIBLE = 0x200,  // after an erase draw
};

enum DrawMode : int {
    DR_ERASE = 0,
    DR_RENDER = 1,   // clears the control's flags
    DR_GHOST = 2,
    DR_REFRESH = 3,
};

// Callbacks of controls and panels.
using ControlDrawFunc = void (*)(LWControl *control, void *userData, int mode);
using ControlEventFunc = void (*)(LWControl *control, void *userData);
using PanelMouseFunc = void (*)(LWPanelID panel, void *userData, int qualifiers, int x, int y);
using PanelDrawFunc = void (*)(LWPanelID panel, void *userData, int mode);
using PanelHookFunc = void (*)(LWPanelID panel, void *userData);  // open, close, activate
// Answers 1 when it used the key, 0 to leave it to the host. The key is a 16-bit code:
// only the parameter's low 16 bits are the key.
using PanelKeyFunc = int (*)(LWPanelID panel, void *userData, int key);
constexpr int kKeyCodeBits = 0xFFFF;

// Panel attributes. get writes an int through `out` and set reads one from `in`;
// callbacks and user data pass as the pointer itself.
enum PanelAttribute : int {
    PAN_X = 0,
    PAN_Y = 1,
    PAN_W = 2,
    PAN_H = 3,
    PAN_MOUSEX = 4,
    PAN_MOUSEY = 5,
    PAN_FLAGS = 6,
    PAN_USERDRAW = 7,      // PanelDrawFunc
    PAN_USERACTIVATE = 8,  // PanelHookFunc
    PAN_USEROPEN = 9,      // PanelHookFunc
    PAN_USERCLOSE = 10,    // PanelHookFunc
    PAN_TITLE = 11,
    PAN_USERDATA = 12,
    PAN_USERKEYS = 13,     // PanelKeyFunc
    PAN_INSTANCE = 14,
    PAN_MOUSEBUTTON = 15,  // PanelMouseFunc, with PANF_MOUSETRAP only
    PAN_MOUSEMOVE = 16,    // PanelMouseFunc, with PANF_MOUSETRAP only
    PAN_PANFUN = 17,
    PAN_VERSION = 18,
    PAN_RESULT = 19,
    PAN_HOSTDISPLAY = 20,
    PAN_USERKEYUPS = 21,   // PanelKeyFunc
    PAN_QUALIFIERS = 22,
    PAN_TO_FRONT = 23,
    PAN_MOUSEWHEEL = 24,   // PanelMouseFunc: its qualifiers are the signed wheel clicks
};

// What PAN_VERSION answers: the panel API these declarations describe.
constexpr int kPanelsVersion = 20;

// What PAN_HOSTDISPLAY answers a pointer to: the window system's handles (on Windows the
// instance and the panel's window).
struct HostDisplayInfo {
    void *instance;
    void *window;
};

// open() flags.
enum PanelOpenFlags : int {
    PANF_BLOCKING = 1,     // open returns when the panel closes: 1 Continue, 0 Cancel
    PANF_CANCEL = 2,       // Continue and Cancel buttons
    PANF_FRAME = 4,        // a title bar
    PANF_MOUSETRAP = 8,    // the panel's mouse callbacks are called
    PANF_PASSALLKEYS = 16, // Enter and Esc go to the panel instead of closing it
    PANF_ABORT = 32,       // Abort instead of Continue, with PANF_CANCEL
    PANF_NOBUTT = 64,      // no buttons
    PANF_RESIZE = 128,     // the user may resize the panel; the open panel takes PAN_W, PAN_H
};

// handle() flags; handle answers 0 while the panel is up and -1 once it has closed.
enum PanelHandleFlags : int {
    EVNT_BLOCKING = 1,  // wait until the panel closes
    EVNT_ALL = 2,
};

// Mouse qualifiers: a button (left, middle, or right as both bits), the modifiers, and
// MOUSE_DOWN while the button is held.
enum Qualifier : int {
    IQ_CTRL = 1,
    IQ_SHIFT = 2,
    IQ_ALT = 4,
    IQ_CONSTRAIN = 8,
    IQ_ADJUST = 16,
    MOUSE_LEFT = 32,
    MOUSE_MID = 64,
    MOUSE_RIGHT = 96,
    MOUSE_DOWN = 128,
};
constexpr int kMouseButtonBits = MOUSE_RIGHT;

// Key codes handed to the key callbacks; characters are their own code.
enum KeyCode : int {
    LWDK_F1 = 0x1001,  // to LWDK_F1 + 11 for F12
    LWDK_CURSOR_LEFT = 0x1010,
    LWDK_CURSOR_RIGHT = 0x1011,
    LWDK_CURSOR_UP = 0x1012,
    LWDK_CURSOR_DOWN = 0x1013,
    LWDK_DELETE = 0x1020,
    LWDK_HELP = 0x1021,
    LWDK_RETURN = 0x1022,
    LWDK_TOP_0 = 0x1030,  // top-row digits to 0x1039
    LWDK_PAD_0 = 0x1040,  // keypad digits to 0x1049
    LWDK_PAD_OPAREN = 0x1050,
    LWDK_PAD_CPAREN = 0x1051,
    LWDK_PAD_SLASH = 0x1052,
    LWDK_PAD_STAR = 0x1053,
    LWDK_PAD_MINUS = 0x1054,
    LWDK_PAD_PLUS = 0x1055,
    LWDK_PAD_DECIMAL = 0x1056,
    LWDK_PAD_ENTER = 0x1057,
    LWDK_ALT = 0x1060,
    LWDK_SHIFT = 0x1061,
    LWDK_CTRL = 0x1062,
    LWDK_HOME = 0x108F,
    LWDK_END = 0x1090,
    LWDK_PAGEUP = 0x1091,
    LWDK_PAGEDOWN = 0x1092,
};

// The name the global function gives each service table under.
inline constexpr char kPanelServiceName[] = "LWPanelServices";              // LWPanelFuncs
inline constexpr char kContextMenuServiceName[] = "ContextMenuServices";  // ContextMenuFuncs
inline constexpr char kMessageServiceName[] = "Info Messages 2";            // LWMessageFuncs

struct LWPanelFuncs {
    LWPanelID (*create)(const char *title, LWPanelFuncs *self);                              // +0
    void (*destroy)(LWPanelID panel);                                                         // +4
    int (*open)(LWPanelID panel, int flags);                                                  // +8
    int (*handle)(LWPanelID panel, int flags);                                                // +12
    void (*draw)(LWPanelID panel, int mode);                                                  // +16
    void (*close)(LWPanelID panel);                                                           // +20
    void (*get)(LWPanelID panel, int attribute, void *out);                                   // +24
    void (*set)(LWPanelID panel, int attribute, void *in);                                    // +28
    LWControl *(*addControl)(LWPanelID panel, const char *kind, LWPanControlDesc *desc,
                             const char *label);                                             // +32
    LWControl *(*nextControl)(LWPanelID panel, LWControl *control);  // +36, null: the first
    DrawFuncs *drawFuncs;                                                                     // +40
    void *user_data;                                                                          // +44, the client's
    GlobalFunc globalFun;  // +48, stored by the client
};

struct ContextMenuFuncs {
    void *(*create)(LWPanControlDesc *popup, void *userData);       // +0
    int (*deploy)(void *menu, LWPanelID panel, int currentItem);    // +4, -1: none chosen
    void (*destroy)(void *menu);                                    // +8
};

struct LWMessageFuncs {
    void (*info)(const char *line1, const char *line2);                          // +0
    void (*error)(const char *line1, const char *line2);                         // +4
    void (*warning)(const char *line1, const char *line2);                       // +8
    int (*okCancel)(const char *title, const char *line1, const char *line2);    // +12
    int (*yesNo)(const char *title, const char *line1, const char *line2);       // +16
    int (*yesNoCancel)(const char *title, const char *line1, const char *line2); // +20
    int (*yesNoAll)(const char *title, const char *line1, const char *line2);    // +24
};

// Answers of the questions.
enum MessageAnswer : int {
    MSG_CANCEL = 0,
    MSG_NO = 0,    // okCancel, yesNo
    MSG_OK = 1,
    MSG_YES = 1,
    MSG3_NO = 1,   // yesNoCancel, yesNoAll
    MSG3_YES = 2,
    MSG4_ALL = 3,  // yesNoAll
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(LWControl, get) == 4);
static_assert(offsetof(LWControl, set) == 8);
static_assert(offsetof(LWControl, priv) == 12);
static_assert(offsetof(LWPanelFuncs, destroy) == 4);
static_assert(offsetof(LWPanelFuncs, open) == 8);
static_assert(offsetof(LWPanelFuncs, handle) == 12);
static_assert(offsetof(LWPanelFuncs, draw) == 16);
static_assert(offsetof(LWPanelFuncs, close) == 20);
static_assert(offsetof(LWPanelFuncs, get) == 24);
static_assert(offsetof(LWPanelFuncs, set) == 28);
static_assert(offsetof(LWPanelFuncs, addControl) == 32);
static_assert(offsetof(LWPanelFuncs, nextControl) == 36);
static_assert(offsetof(LWPanelFuncs, drawFuncs) == 40);
static_assert(offsetof(LWPanelFuncs, user_data) == 44);
static_assert(offsetof(LWPanelFuncs, globalFun) == 48);
static_assert(sizeof(LWPanelFuncs) == 52);
static_assert(offsetof(ContextMenuFuncs, deploy) == 4);
static_assert(offsetof(ContextMenuFuncs, destroy) == 8);
static_assert(offsetof(LWMessageFuncs, error) == 4);
static_assert(offsetof(LWMessageFuncs, warning) == 8);
static_assert(offsetof(LWMessageFuncs, okCancel) == 12);
static_assert(offsetof(LWMessageFuncs, yesNo) == 16);
static_assert(offsetof(LWMessageFuncs, yesNoCancel) == 20);
static_assert(offsetof(LWMessageFuncs, yesNoAll) == 24);
#elif defined(_WIN64)
static_assert(offsetof(LWControl, get) == 8);
static_assert(offsetof(LWControl, set) == 16);
static_assert(offsetof(LWControl, priv) == 24);
static_assert(offsetof(LWPanelFuncs, destroy) == 8);
static_assert(offsetof(LWPanelFuncs, open) == 16);
static_assert(offsetof(LWPanelFuncs, handle) == 24);
static_assert(offsetof(LWPanelFuncs, draw) == 32);
static_assert(offsetof(LWPanelFuncs, close) == 40);
static_assert(offsetof(LWPanelFuncs, get) == 48);
static_assert(offsetof(LWPanelFuncs, set) == 56);
static_assert(offsetof(LWPanelFuncs, addControl) == 64);
static_assert(offsetof(LWPanelFuncs, nextControl) == 72);
static_assert(offsetof(LWPanelFuncs, drawFuncs) == 80);
static_assert(offsetof(LWPanelFuncs, user_data) == 88);
static_assert(offsetof(LWPanelFuncs, globalFun) == 96);
static_assert(sizeof(LWPanelFuncs) == 104);
static_assert(offsetof(ContextMenuFuncs, deploy) == 8);
static_assert(offsetof(ContextMenuFuncs, destroy) == 16);
static_assert(offsetof(LWMessageFuncs, error) == 8);
static_assert(offsetof(LWMessageFuncs, warning) == 16);
static_assert(offsetof(LWMessageFuncs, okCancel) == 24);
static_assert(offsetof(LWMessageFuncs, yesNo) == 32);
static_assert(offsetof(LWMessageFuncs, yesNoCancel) == 40);
static_assert(offsetof(LWMessageFuncs, yesNoAll) == 48);
#endif
