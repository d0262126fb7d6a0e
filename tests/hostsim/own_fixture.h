// A panel of the host's own controls, built the way a client builds one: a description
// per kind, values through the value record in the kind's shape.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/control_values.h"
#include "host/control_kinds.h"
#include "host/key_characters.h"
#include "hostsim/testing/expect_calls.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace vesk::testing {

namespace k = control_kind;

// The items of the choices and the lines of a text control.
inline const char *kItems[] = {"Low", "Medium", "High", nullptr};
// The closing null pointer marks the end, as in kItems; no count is passed along with either
// array.
inline const char *kLines[] = {"Two lines", "of text", nullptr};

// Items of pop-ups, list boxes and the tree, from the client's callbacks.
struct Items {
    // Six names against the list box's four visible rows leave something to scroll: the top row
    // can go no further than item 2.
    std::vector<std::string> names{"Key", "Fill", "Rim", "Back", "Bounce", "Sky"};
    // The tree: nodes 1 and 2 under the root, 3 under node 1, which is expanded.
    int treeFlags[4] = {0, kTreeNodeExpanded, 0, 0};
};
// The data pointer of these callbacks is the control's user data, cast without a check, so it must
// point to an Items, as OwnPanel::add arranges.
inline int itemCount(void *data) { return static_cast<int>(static_cast<Items *>(data)->names.size()); }
inline const char *itemName(void *data, int index) {
    auto &names = static_cast<Items *>(data)->names;
    // An index outside the list gives null. The pointer otherwise belongs to the string in names
    // and lasts until that is changed.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index].c_str() : nullptr;
}
inline const char *itemCell(void *data, int index, int column) {
    if (index < 0) return column ? "Number" : "Light";  // the column titles
    // Static so that the returned pointer outlives the call, but the next call overwrites it: use
    // or copy one cell before asking for another. Item 1 gives "Fill" in column 0 and "Fill #1" in
    // column 1.
    static std::string cell;
    cell = std::string(itemName(data, index) ? itemName(data, index) : "") + (column ? " #" + std::to_string(index) : "");
    return cell.c_str();
}
inline int columnWidth(void *, int column) { return column < 2 ? 70 : 0; }
// Nodes are small numbers carried in pointers and must never be dereferenced; the root is 0, the
// null pointer.
inline intptr_t nodeNumber(void *node) { return reinterpret_cast<intptr_t>(node); }
inline int treeCount(void *, void *node) { return nodeNumber(node) == 0 ? 2 : nodeNumber(node) == 1 ? 1 : 0; }
inline void *treeChild(void *, void *node, int index) {
    // The root's children are index + 1, so nodes 1 and 2. Node 1 has a single child, node 3, so
    // the index does not matter there.
    return reinterpret_cast<void *>(nodeNumber(node) == 0 ? index + 1 : 3);
}
// The flags go both ways: a nonzero value is stored for the node, a zero is replaced by what was
// stored. A caller therefore cannot clear a node's flags by passing zero.
inline const char *treeInfo(void *data, void *node, int *flags) {
    static const char *names[] = {"root", "Lights", "Cameras", "Key light"};
    // The mask keeps the index inside the four entries of both arrays.
    int &kept = static_cast<Items *>(data)->treeFlags[nodeNumber(node) & 3];
    if (*flags)
        kept = *flags;
    else
        *flags = kept;
    return names[nodeNumber(node) & 3];
}

// Fills the part of the description that belongs to the kind and leaves the rest zero. Input tests
// depend on these sizes and ranges for their pixel positions and expected values, so changing one
// means recalculating them.
inline LWPanControlDesc descriptionOf(const char *kind) {
    LWPanControlDesc d{};
    // A std::string makes the comparisons below go by text, not by the address of the kind's name.
    std::string n = kind;
    auto is = [&](std::initializer_list<const char *> kinds) {
        for (const char *x : kinds)
            if (n == x) return true;
        return false;
    };
    if (is({k::kButton, k::kNum, k::kNumInfo})) {
        d.type = LWT_INTEGER;
    } else if (is({k::kBool, k::kBoolButton})) {
        d.type = LWT_BOOLEAN;
    } else if (is({k::kFloat, k::kFloatInfo})) {
        d.type = LWT_FLOAT;
    } else if (is({k::kVec, k::kVecInfo, k::kRGB, k::kMiniRGB, k::kMiniHSV, k::kRGBVec})) {
        d.type = LWT_VINT;
    } else if (is({k::kFVec, k::kFVecInfo})) {
        d.type = LWT_VFLOAT;
    } else if (is({k::kSlider, k::kHSlide, k::kVSlide, k::kUnboundSlide, k::kMiniSlider, k::kPercent, k::kAngle,
                   k::kMiniDistance})) {
        d.type = LWT_RANGE;
        d.range.width = 100;
        d.range.min = 0;
        // The angle's range is in degrees although its value is read back in radians: typing 90
        // gives 1.5707963267948966.
        d.range.max = n == k::kAngle ? 360 : 100;
    } else if (is({k::kText})) {
        d.type = LWT_TEXT;
        d.text.text = kLines;
    } else if (is({k::kChoice, k::kTabChoice, k::kPopup, k::kPopDown})) {
        d.type = LWT_CHOICE;
        d.choice.items = kItems;
        // The field means different things by kind: a width of 90 for the pop-up, a layout
        // constant for the others.
        d.choice.vertical = n == k::kPopup ? 90 : n == k::kPopDown ? k::CHOICE_POPDOWN : k::CHOICE_ACROSS;
    } else if (is({k::kCustomPopup})) {
        d.type = LWT_POPUP;
        d.popup.width = 90;
        d.popup.countFn = itemCount;
        d.popup.nameFn = itemName;
    } else if (is({k::kListBox})) {
        // Shares its type with the custom pop-up but fills the listbox record, so the type alone
        // does not tell the two apart.
        d.type = LWT_POPUP;
        d.listbox.width = 150;
        d.listbox.visItems = 4;
        d.listbox.countFn = itemCount;
        d.listbox.nameFn = itemName;
    } else if (is({k::kMultiListBox})) {
        d.type = LWT_MLIST;
        d.multiList.width = 170;
        d.multiList.visItems = 3;
        d.multiList.countFn = itemCount;
        d.multiList.nameFn = itemCell;
        // Two columns of 70 take 140 of the 170 width; columnWidth answers 0 from column 2 on.
        d.multiList.colWidth = columnWidth;
    } else if (is({k::kTree})) {
        d.type = LWT_TREE;
        d.tree.width = 150;
        d.tree.height = 70;
        d.tree.countFn = treeCount;
        d.tree.leafFn = treeChild;
        d.tree.infoFn = treeInfo;
    } else if (is({k::kArea, k::kCanvas, k::kBorder, k::kDragArea, k::kDragButton, k::kOpenGL})) {
        d.type = LWT_AREA;
        d.area.width = 60;
        d.area.height = 20;
    } else {
        // Any kind not named above ends here, a misspelt one too, so a new kind that is not a
        // string needs its own branch.
        d.type = LWT_STRING;
        // The Button kinds' width is in pixels, the fields' in characters.
        d.string.width = std::string(n).find("ButtonControl") != std::string::npos ? 90 : 12;
    }
    return d;
}

// Every kind with a value, as the client types its record's shape.
inline const char *const kValueKinds[] = {
    k::kButton, k::kBool, k::kBoolButton, k::kNum, k::kNumInfo, k::kFloat, k::kFloatInfo, k::kVec, k::kVecInfo,
    k::kRGB, k::kMiniRGB, k::kMiniHSV, k::kRGBVec, k::kFVec, k::kFVecInfo, k::kSlider, k::kHSlide, k::kVSlide,
    k::kUnboundSlide, k::kMiniSlider, k::kPercent, k::kAngle, k::kMiniDistance, k::kEdit, k::kInfo, k::kFile,
    k::kFileButton, k::kLoad, k::kLoadButton, k::kSave, k::kSaveButton, k::kDir, k::kDirButton, k::kChoice,
    k::kTabChoice, k::kPopup, k::kPopDown, k::kCustomPopup, k::kListBox, k::kMultiListBox, k::kTree,
    k::kDragArea, k::kDragButton,
};
// Those with a range (attributes 19 and 20).
inline const char *const kRangeKinds[] = {k::kSlider, k::kHSlide, k::kVSlide, k::kUnboundSlide, k::kMiniSlider,
                                          k::kPercent, k::kAngle, k::kMiniDistance};
// And those without a value.
inline const char *const kPlainKinds[] = {k::kText, k::kArea, k::kCanvas, k::kBorder, k::kOpenGL};

// A test adds controls through add, aims at them with hx and hy, and acts through user; host then
// shows what was logged and drawn.
class OwnPanel : public ::testing::Test {
protected:
    void SetUp() override {
        pf = host.panelFuncs();
        // The panel is created but not opened; a test that needs an open one calls pf->open
        // itself.
        panel = pf->create("Own controls", pf);
    }

    LWControl *add(const char *kind, const char *label = "Label") {
        LWPanControlDesc d = descriptionOf(kind);
        LWControl *c = pf->addControl(panel, kind, &d, label);
        // One Items serves all controls of the panel, as the data of the item callbacks and of
        // event functions. The tree flags are therefore shared too if a test adds two trees.
        setControlPointer(c, CTL_USERDATA, &items);
        return c;
    }
    static void onEvent(LWControl *c, ControlEventFunc fn) { setControlFunction(c, CTL_USEREVENT, fn); }
    hostsim::Control *sim(LWControl *c) { return SimHostControl(c); }
    static hostsim::Control *SimHostControl(LWControl *c) { return hostsim::SimHost::control(c); }
    // A point inside the hot area, from its top-left corner.
    int hx(LWControl *c, int dx) { return controlInt(c, CTL_HOTX) + dx; }
    // The position is asked of the control at each call, so tests need not know the layout: hy(c,
    // 4) is four pixels below the top of the hot area.
    int hy(LWControl *c, int dy) { return controlInt(c, CTL_HOTY) + dy; }

    // Must stay declared before user, which is constructed from it and, as members go in reverse
    // order, destroyed first.
    hostsim::SimHost host;
    hostsim::SimUser user{host};
    LWPanelFuncs *pf = nullptr;
    LWPanelID panel = nullptr;
    Items items;
};

}  // namespace vesk::testing
