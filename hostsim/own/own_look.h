// The look of the host's own controls on this host: its own, consistent and plain, not the
// host's pixels. Raised faces for what the user presses, sunken wells for what holds a
// value, a blue frame and caret on the field with the keyboard focus; a ghosted control
// (draw mode 2) keeps its shape with its text and marks greyed.
#pragma once

#include <string>

#include "hostsim/pixels/canvas.h"
#include "hostsim/own/own_control.h"

namespace hostsim::look {

// The colours, all of them the host's system colours (palette.h), so that the host's own
// controls and what the host draws elsewhere (fields, borders, its buttons) agree.
struct Style {
    Rgb face;           // buttons, knobs, tabs: the dialog shade of the host's buttons
    Rgb faceDown;       // a pressed or selected face: lowered
    Rgb light, dark;    // the lit and the shaded edge of a bevel
    Rgb edit;           // wells the user types into: edit background
    Rgb info;           // read-only wells: info background
    Rgb text;           // normal
    Rgb ghostText;      // info disabled
    Rgb selection;      // the selected row: edit selected
    Rgb selectionText;  // headline
    Rgb focus;          // frame and caret of the focused field: highlight
    Rgb mark;           // check mark, arrows: black
    Rgb track;          // slider grooves: shadow
};
const Style &style();

inline constexpr int kTextInset = 4;    // text from the left edge of a face or well
inline constexpr int kArrowZone = 16;   // the pop-up arrow's part of a pop-up face
inline constexpr int kScrollZone = 14;  // the scroll column of a list box
inline constexpr int kKnob = 9;         // the slider knob's length along the track

Rgb textColour(bool ghosted);

// Raised (lit top and left) or sunken one-pixel bevel around r, r's inside filled.
void bevel(Canvas &c, Rect r, bool raised, Rgb fill);
void face(Canvas &c, Rect r, bool down);                  // a raised (or pressed) face
void well(Canvas &c, Rect r, Rgb fill);                   // a sunken well
void focusFrame(Canvas &c, Rect r);                       // the focus mark, just inside r

// Text clipped to r: from r's left inset, or centred; vertically centred either way. Only
// the characters that fit are measured and drawn.
void textIn(Canvas &c, Rect r, const std::string &s, Rgb colour, int textHeight, bool centred = false);

void checkMark(Canvas &c, Rect box, Rgb colour);
void arrowDown(Canvas &c, int cx, int cy, Rgb colour);  // 7 wide, 4 high, centred on (cx, cy)
void arrowUp(Canvas &c, int cx, int cy, Rgb colour);
void arrowLeft(Canvas &c, int cx, int cy, Rgb colour);   // 4 wide, 7 high
void arrowRight(Canvas &c, int cx, int cy, Rgb colour);

}  // namespace hostsim::look
