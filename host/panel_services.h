// The host's panel system as the module calls it: panels, controls, value records,
// control descriptions, context menus and messages.
#pragma once

#include <cstddef>

#include "host/drawing_tables.h"

// A value record: type word, then one word that carries an int or a pointer either way.
struct LWValue {
    int type;
    union {
        int intValue;
        void *ptrValue;
        void (*funcValue)(void);
    } value;
};

enum ValueType : int { LWT_INTEGER = 2 };

struct LWControl {
    void (*draw)(LWControl *control, int mode);                    // +0
    void (*get)(LWControl *control, int attribute, LWValue *out);  // +4
    void (*set)(LWControl *control, int attribute, LWValue *in);   // +8
    void *priv;
};

// Control attributes.
enum ControlAttribute : int {
    CTL_X = 0,
    CTL_Y = 1,
    CTL_W = 2,
    CTL_H = 3,
    CTL_HOTX = 5,
    CTL_HOTY = 6,
    CTL_HOTW = 7,
    CTL_HOTH = 8,
    CTL_LABELWIDTH = 9,
    CTL_FLAGS = 12,
    CTL_USERDRAW = 13,
    CTL_USEREVENT = 14,
    CTL_USERDATA = 16,
};

enum ControlFlags : int {
    CTLF_DISABLE = 0x100,
    CTLF_INVISIBLE = 0x200,
};

enum DrawMode : int {
    DR_ERASE = 0,
    DR_REFRESH = 3,
};

// The host's draw and event callbacks, as the module registers them.
using ControlDrawFunc = void (*)(LWControl *control, void *userData, int mode);
using ControlEventFunc = void (*)(LWControl *control, void *userData);

using PopupCountFunc = int (*)(void *userData);
using PopupNameFunc = const char *(*)(void *userData, int index);

struct LWPanControlDesc {
    int type;
    union {
        struct {
            int width;
            int height;
        } area;
        struct {
            int width;
            PopupCountFunc countFn;
            PopupNameFunc nameFn;
        } popup;
    };
};

enum ControlDescType : int {
    LWT_POPUP = 18,
    LWT_AREA = 19,
};

// Panel attributes read through LWPanelFuncs::get.
enum PanelAttribute : int {
    PAN_W = 2,
    PAN_H = 3,
    PAN_MOUSEX = 4,
    PAN_MOUSEY = 5,
};

enum PanelOpenFlags : int { PANF_NOBUTT_NONBLOCKING = 16 };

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
    void *unused36;                                                                           // +36
    DrawFuncs *drawFuncs;                                                                     // +40
};

struct ContextMenuFuncs {
    void *(*create)(LWPanControlDesc *popup, void *userData);       // +0
    int (*deploy)(void *menu, LWPanelID panel, int currentItem);    // +4
    void (*destroy)(void *menu);                                    // +8
};

struct LWMessageFuncs {
    void (*info)(const char *line1, const char *line2);                       // +0
    void (*error)(const char *line1, const char *line2);                      // +4
    void (*warning)(const char *line1, const char *line2);                    // +8
    int (*okCancel)(const char *title, const char *line1, const char *line2); // +12
    int (*yesNo)(const char *title, const char *line1, const char *line2);    // +16
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(LWValue, value) == 4);
static_assert(offsetof(LWControl, get) == 4);
static_assert(offsetof(LWControl, set) == 8);
static_assert(offsetof(LWPanelFuncs, open) == 8);
static_assert(offsetof(LWPanelFuncs, handle) == 12);
static_assert(offsetof(LWPanelFuncs, close) == 20);
static_assert(offsetof(LWPanelFuncs, get) == 24);
static_assert(offsetof(LWPanelFuncs, addControl) == 32);
static_assert(offsetof(LWPanelFuncs, drawFuncs) == 40);
static_assert(offsetof(LWPanControlDesc, area.width) == 4);
static_assert(offsetof(LWPanControlDesc, popup.countFn) == 8);
static_assert(offsetof(LWPanControlDesc, popup.nameFn) == 12);
static_assert(offsetof(ContextMenuFuncs, deploy) == 4);
static_assert(offsetof(ContextMenuFuncs, destroy) == 8);
static_assert(offsetof(LWMessageFuncs, error) == 4);
static_assert(offsetof(LWMessageFuncs, yesNo) == 16);
#endif
