// VeskScrollBar: a proportional scroll bar 17 pixels thick, standalone on its own canvas
// control or embedded in another control's area (the tree list's two bars).
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

namespace vesk {

// What the mouse is doing with a bar, from one event to the next.
enum class ScrollState : int {
    Idle,
    Stepped,   // paged by a press beside the thumb; deaf until the release
    Dragging,  // the thumb follows the pointer
};

}  // namespace vesk

struct VeskScrollBar {
    LWPanelFuncs *panelFuncs = nullptr;
    LWRasterFuncs *rasterFuncs = nullptr;
    LWPanelID panel = nullptr;
    LWControl *control = nullptr;  // own canvas control; null when embedded
    VeskScrollChangeFunc change = nullptr;
    void *changeData = nullptr;
    unsigned char horizontal = 0;
    int minimum = 0;               // a new bar: range 0 to 100, at 0, a span of 1
    int maximum = 100;
    int position = 0;
    int span = 1;
    LWControl *parent = nullptr;   // holds an embedded bar; null when standalone
    int offsetX = 0, offsetY = 0;  // of an embedded bar, from the parent's hot area
    int width = 0, height = 0;
    vesk::ScrollState state = vesk::ScrollState::Idle;
    GlobalFunc global = nullptr;
    int activeCalls = 0;           // events under way
    unsigned char destroyed = 0;   // by a callback under way, or with its list; see base/life_cycle.h
};

namespace vesk {

inline constexpr int kScrollThickness = 17;

// The slots of the PanelControls table (6 to 20).
VeskScrollBar *scrollCreateHorizontal(VeskGlobalFunc global, void *panel, int length);
VeskScrollBar *scrollCreateVertical(VeskGlobalFunc global, void *panel, int length);
void scrollSetCallback(VeskScrollBar *bar, VeskScrollChangeFunc change, void *data);
int scrollGetPosition(VeskScrollBar *bar);
void scrollSetPosition(VeskScrollBar *bar, int position);
int scrollGetSpan(VeskScrollBar *bar);
void scrollSetSpan(VeskScrollBar *bar, int span);
int scrollGetMin(VeskScrollBar *bar);
int scrollGetMax(VeskScrollBar *bar);
void scrollSetMin(VeskScrollBar *bar, int value);
void scrollSetMax(VeskScrollBar *bar, int value);
void scrollSetRange(VeskScrollBar *bar, int minimum, int maximum);
void *scrollEvent(VeskScrollBar *bar, void *captured, int qualifiers, int x, int y);
void *scrollControl(VeskScrollBar *bar);
void scrollDestroy(VeskScrollBar *bar);

// Frees a bar destroyed during one of its events; an embedded bar is its list's to free.
void finishScrollBar(VeskScrollBar *bar);

// An embedded bar, drawn at (offsetX, offsetY) from the parent's hot area; null when
// the heap is exhausted or the host refuses a service.
VeskScrollBar *scrollCreateEmbedded(GlobalFunc global, LWPanelID panel, int length, bool horizontal,
                                LWControl *parent, int offsetX, int offsetY);

// The draw callback, also called by the owning list with the list's draw mode.
void scrollDraw(LWControl *control, void *bar, int mode);

}  // namespace vesk
