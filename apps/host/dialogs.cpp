/*
 * Measures and paints a pop-up menu and small button windows onto canvases, and tells which item
 * or button lies under a pixel; opening windows and reading events is left to the caller. A menu's
 * size, hit test and painting are worked out anew from its items at each call. A dialog stores its
 * geometry instead: layOut() must run once its lines and buttons are set, since hit test and
 * painting read the stored places. The builders for questions, messages and file paths share one
 * helper that does this.
 */
#include "apps/host/dialogs.h"

#include <algorithm>

#include "host/drawing_tables.h"
#include "host/panel_services.h"
#include "hostsim/pixels/palette.h"
#include "hostsim/pixels/font.h"

namespace live {
namespace {

// The host's system colours, as the simulated host paints its own controls.
const hostsim::Rgb kMenuFace = hostsim::systemColour(LWP_EDIT_BG);
const hostsim::Rgb kButtonFace = hostsim::systemColour(LWP_DIALOG_SHADE_FIRST + 5);
const hostsim::Rgb kButtonDown = hostsim::systemColour(LWP_LOWERED);
const hostsim::Rgb kDialogFace = hostsim::systemColour(LWP_BACKGROUND);
const hostsim::Rgb kEdge = hostsim::systemColour(LWP_SHADOW);
const hostsim::Rgb kText = hostsim::systemColour(LWP_NORMAL);
const hostsim::Rgb kHighlight = hostsim::systemColour(LWP_EDIT_SEL);
const hostsim::Rgb kHighlightText = hostsim::systemColour(LWP_HEADLINE);

// A line of text with two pixels above and below.
constexpr int kItemHeight = hostsim::kDefaultTextHeight + 4;
constexpr int kItemPad = 8;
constexpr int kMargin = 12, kLineHeight = kItemHeight, kButtonW = 80, kButtonH = 22, kButtonGap = 10;
constexpr int kMinDialogWidth = 240;
constexpr int kFileDialogWidth = 420;

// The strips lie inside the rectangle, hence the - 1 on the far sides: with y = 0 and h = 22 the
// bottom one is row 21.
void outline(hostsim::Canvas &c, hostsim::Rgb colour, int x, int y, int w, int h) {
    c.box(colour, x, y, w, 1);
    c.box(colour, x, y + h - 1, w, 1);
    c.box(colour, x, y, 1, h);
    c.box(colour, x + w - 1, y, 1, h);
}

}  // namespace

// ---- Context menus -----------------------------------------------------------------------

int MenuPicture::width() const {
    int w = minWidth;
    for (const std::string &item : items) w = std::max(w, hostsim::textWidth(item) + 2 * kItemPad);
    // An empty menu without a width of its own still gets 16 pixels, the two pads.
    return std::max(w, 2 * kItemPad);
}

// The 2 is the edge's top and bottom row. An empty menu is one item high.
int MenuPicture::height() const { return static_cast<int>(std::max<size_t>(items.size(), 1)) * kItemHeight + 2; }

int MenuPicture::itemAt(int x, int y) const {
    // Row 0 belongs to the edge. Without the test on y, integer division would round (0 - 1) /
    // kItemHeight to 0 and take the edge for the first item.
    if (x < 0 || x >= width() || y < 1) return -1;
    int i = (y - 1) / kItemHeight;
    return i < static_cast<int>(items.size()) ? i : -1;
}

int MenuPicture::itemOffsetX() const { return -kItemPad; }
// Passes the top edge, the items above and half a row, so that the pointer meets the item's
// middle; negative because the corner lies above the pointer.
int MenuPicture::itemOffsetY(int item) const { return -(1 + item * kItemHeight + kItemHeight / 2); }

hostsim::Canvas MenuPicture::draw(int highlighted) const {
    hostsim::Canvas c(width(), height(), kMenuFace);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        int y = 1 + i * kItemHeight;
        // An index that no row has, such as -1, highlights nothing.
        if (i == highlighted) c.box(kHighlight, 1, y, c.width() - 2, kItemHeight);
        c.text(i == highlighted ? kHighlightText : kText, kItemPad, y + (kItemHeight - hostsim::kDefaultTextHeight) / 2,
               items[i]);
    }
    outline(c, kEdge, 0, 0, c.width(), c.height());
    return c;
}

// ---- Messages and questions --------------------------------------------------------------

void DialogPicture::layOut() {
    int textW = 0;
    for (const std::string &line : lines) textW = std::max(textW, hostsim::textWidth(line));
    // The last button has no gap after it: two buttons need 2 * 90 - 10 = 170. With short lines
    // the window is 240 wide and they start at x = 35 and 125.
    int buttonsW = static_cast<int>(buttons.size()) * (kButtonW + kButtonGap) - kButtonGap;
    w = std::max({kMinDialogWidth, textW + 2 * kMargin, buttonsW + 2 * kMargin});
    int by = kMargin + static_cast<int>(lines.size()) * kLineHeight + kMargin;
    h = by + kButtonH + kMargin;
    int bx = (w - buttonsW) / 2;
    for (DialogButton &b : buttons) {
        b.x = bx, b.y = by, b.w = kButtonW, b.h = kButtonH;
        bx += kButtonW + kButtonGap;
    }
}

int DialogPicture::buttonAt(int x, int y) const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const DialogButton &b = buttons[i];
        // The far sides are excluded: a button at x = 35 covers 35 to 114, and the gap after it
        // answers -1.
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return static_cast<int>(i);
    }
    return -1;
}

hostsim::Canvas DialogPicture::draw(int pressed) const {
    hostsim::Canvas c(w, h, kDialogFace);
    for (size_t i = 0; i < lines.size(); ++i) c.text(kText, kMargin, kMargin + static_cast<int>(i) * kLineHeight, lines[i]);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const DialogButton &b = buttons[i];
        c.box(static_cast<int>(i) == pressed ? kButtonDown : kButtonFace, b.x, b.y, b.w, b.h);
        outline(c, kEdge, b.x, b.y, b.w, b.h);
        c.text(kText, b.x + (b.w - hostsim::textWidth(b.label)) / 2, b.y + (b.h - hostsim::kDefaultTextHeight) / 2,
               b.label);
    }
    return c;
}

namespace {
DialogPicture picture(const std::string &line1, const std::string &line2, std::vector<DialogButton> buttons) {
    DialogPicture d;
    d.lines.push_back(line1);
    // An empty second line is dropped, which makes the window one line less tall.
    if (!line2.empty()) d.lines.push_back(line2);
    d.buttons = std::move(buttons);
    d.layOut();
    return d;
}
}  // namespace

// The first button matters: the live host gives its answer on Return. Yes and No carry MSG3_*
// answers when Cancel stands beside them and MSG_* when they stand alone, so a caller must compare
// with the set of the kind it asked for.
DialogPicture questionPicture(hostsim::MessageKind kind, const std::string &line1, const std::string &line2) {
    using hostsim::MessageKind;
    switch (kind) {
    case MessageKind::OkCancel: return picture(line1, line2, {{"OK", MSG_OK}, {"Cancel", MSG_CANCEL}});
    case MessageKind::YesNoCancel:
        return picture(line1, line2, {{"Yes", MSG3_YES}, {"No", MSG3_NO}, {"Cancel", MSG_CANCEL}});
    case MessageKind::YesNoAll:
        return picture(line1, line2,
                       {{"Yes", MSG3_YES}, {"Yes to all", MSG4_ALL}, {"No", MSG3_NO}, {"Cancel", MSG_CANCEL}});
    default: return picture(line1, line2, {{"Yes", MSG_YES}, {"No", MSG_NO}});
    }
}

DialogPicture messagePicture(const std::string &line1, const std::string &line2) {
    return picture(line1, line2, {{"OK", MSG_OK}});
}

const char *messageTitle(hostsim::MessageKind kind) {
    return kind == hostsim::MessageKind::Error ? "Error" : kind == hostsim::MessageKind::Warning ? "Warning" : "Info";
}

const char *messageWord(hostsim::MessageKind kind) {
    return kind == hostsim::MessageKind::Error ? "error" : kind == hostsim::MessageKind::Warning ? "warning" : "info";
}

DialogPicture filePicture(const std::string &title, const std::string &path) {
    // The "_" shows where typing goes on, and keeps the second line from being empty, so the
    // height stays the same without a path.
    DialogPicture d = picture(title.empty() ? "File" : title, path + "_", {{"OK", MSG_OK}, {"Cancel", MSG_CANCEL}});
    const int shift = (kFileDialogWidth - d.w) / 2;
    if (shift <= 0) return d;
    d.w = kFileDialogWidth;
    // Half the added width keeps the buttons centred: a 240 wide layout shifts by 90, and the
    // button at 35 moves to 125.
    for (DialogButton &b : d.buttons) b.x += shift;
    return d;
}

}  // namespace live
