// VeskScrollBar: a proportional scroll bar 17 pixels thick, standalone on its own canvas
// control or embedded in another control's area (the tree list's two bars).
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

namespace vesk {

// What the mouse is doing with a bar, from one event to the next.
enum class ScrollState : int {
    kIdle,
    kStepped,   // paged by a press beside the thumb; deaf until the release
    kDragging,  // the thumb follows the pointer
};

}  // namespace vesk

struct VeskScrollBar {
    LWPanelFuncs *panelFuncs;
    LWRasterFuncs *rasterFuncs;
    LWPanelID panel;
    LWControl *control;          // own canvas control; null when embedded
    VeskScrollChangeFunc change;
    void *changeData;
    unsigned char horizontal;
    int minimum;
    int maximum;
    int position;
    int span;
    LWControl *parent;           // holds an embedded bar; null when standalone
    int offsetX, offsetY;        // of an embedded bar, from the parent's hot area
    int width, height;
    vesk::ScrollState state;
    GlobalFunc global;
    int activeCalls;             // events under way
    unsigned char destroyed;     // by a callback under way, or with its list; see host/life_cycle.h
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
