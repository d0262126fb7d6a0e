// The live host's own windows, drawn on canvases like panels: a context menu's items, and
// the small window of a message or question with its buttons.
#pragma once

#include <string>
#include <vector>

#include "hostsim/core/message_kinds.h"
#include "hostsim/pixels/canvas.h"

namespace live {

// ---- Context menus -----------------------------------------------------------------------

struct MenuPicture {
    std::vector<std::string> items;
    int minWidth = 0;  // the menu's own width, when it gives one
    int width() const;
    int height() const;
    int itemAt(int x, int y) const;  // -1 outside the items
    // Where the menu's corner goes, from the pointer, for the item to open under it.
    int itemOffsetX() const;
    int itemOffsetY(int item) const;
    hostsim::Canvas draw(int highlighted) const;
};

// ---- Messages and questions --------------------------------------------------------------

struct DialogButton {
    std::string label;
    int answer = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

struct DialogPicture {
    std::vector<std::string> lines;
    std::vector<DialogButton> buttons;  // laid out by layOut()
    int w = 0, h = 0;

    void layOut();
    int buttonAt(int x, int y) const;  // an index into buttons, or -1
    hostsim::Canvas draw(int pressed) const;
};

// The buttons of a question of the given kind, each with the host's answer (MSG_*); a
// message has one "OK" button.
DialogPicture questionPicture(hostsim::MessageKind kind, const std::string &line1, const std::string &line2);
DialogPicture messagePicture(const std::string &line1, const std::string &line2);
// A message's window title ("Info", "Error", "Warning"), and the word the live host says
// it with ("info" ...).
const char *messageTitle(hostsim::MessageKind kind);
const char *messageWord(hostsim::MessageKind kind);
// The host's file dialog, simply: the path as typed so far under the title, OK (1) and
// Cancel (0), as wide for every path so that its window keeps its size.
DialogPicture filePicture(const std::string &title, const std::string &path);

}  // namespace live
