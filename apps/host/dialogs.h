// The live host's own windows, drawn on canvases like panels: a context menu's items, and
// the small window of a message or question with its buttons.
#pragma once

#include <string>
#include <vector>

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

// The buttons of a question of the given kind, with the host's answers: "msgYesNo" Yes 1,
// No 0; "msgOkCancel" OK 1, Cancel 0; "msgYesNoCancel" Yes 2, No 1, Cancel 0;
// "msgYesNoAll" also Yes to all 3. A message has one "OK" button.
DialogPicture questionPicture(const std::string &kind, const std::string &line1, const std::string &line2);
DialogPicture messagePicture(const std::string &line1, const std::string &line2);
// The host's file dialog, simply: the path as typed so far under the title, OK (1) and
// Cancel (0), as wide for every path so that its window keeps its size.
DialogPicture filePicture(const std::string &title, const std::string &path);

}  // namespace live
