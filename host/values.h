// The host's value record (control get and set) and control description (addControl
// and context menus). Both are unions of shapes that begin with the type word: the host
// may read or write any shape, so a record must be as large as the whole union, and each
// shape keeps its natural alignment (on 64-bit builds too).
#pragma once

#include <cstddef>

#include "host/module_record.h"

enum ValueType : int {
    LWT_NULL = 0,
    LWT_STRING = 1,
    LWT_INTEGER = 2,
    LWT_FLOAT = 3,
    LWT_DISTANCE = 4,
    LWT_VINT = 5,
    LWT_VFLOAT = 6,
    LWT_VDIST = 7,
    LWT_BOOLEAN = 8,
    LWT_CHOICE = 9,
    LWT_SURFACE = 10,
    LWT_FONT = 11,
    LWT_TEXT = 12,
    LWT_LAYERS = 13,
    LWT_CUSTOM = 14,
    LWT_RANGE = 15,
    LWT_LWITEM = 16,
    LWT_PERCENT = 17,
    LWT_POPUP = 18,
    LWT_AREA = 19,
    LWT_XPANEL = 20,
    LWT_TREE = 21,
    LWT_MLIST = 22,
    LWT_POINTER = 23,
};

// ---- The value record --------------------------------------------------------------

struct LWValString {
    int type;
    char *buf;
    int bufLen;
};
struct LWValInt {
    int type;
    int value;
    int defVal;
};
struct LWValFloat {
    int type;
    double value;
    double defVal;
};
struct LWValIVector {
    int type;
    int val[3];
    int defVal;
};
struct LWValFVector {
    int type;
    double val[3];
    double defVal;
};
struct LWValPointer {
    int type;
    void *ptr;
};
struct LWValCustom {
    int type;
    int val[4];
};

union LWValue {
    int type;
    LWValString str;
    LWValInt intv;
    LWValFloat flt;
    LWValIVector ivec;
    LWValFVector fvec;
    LWValPointer ptr;
    LWValCustom cust;
};

// ---- The control description -------------------------------------------------------

using PopupCountFunc = int (*)(void *userData);
using PopupNameFunc = const char *(*)(void *userData, int index);
// The name callback of a multi-list answers the column's title for item -1.
using MultiListNameFunc = const char *(*)(void *userData, int item, int column);
using MultiListColumnWidthFunc = int (*)(void *userData, int column);  // 0 ends
// The host's header allows 8 columns and its documentation 10; 8 holds in both readings.
inline constexpr int kMultiListMaxColumns = 8;
using TreeCountFunc = int (*)(void *userData, void *node);
using TreeChildFunc = void *(*)(void *userData, void *node, int index);
// Called with *flags 0, the client writes the node's flags there; called with flags, it
// stores them for the node.
using TreeInfoFunc = const char *(*)(void *userData, void *node, int *flags);
// The user dragged node to a new place: under parent, at index among its children.
using TreeMoveFunc = void (*)(void *userData, void *node, void *parent, int index);
// A tree node's flags: only an expanded node shows its children.
inline constexpr int kTreeNodeExpanded = 1;
inline constexpr int kTreeNodeWritable = 1024;

struct LWDescString {
    int type;
    int width;  // in characters
};
struct LWDescChoice {
    int type;
    const char **items;  // ended by null
    int vertical;
};
struct LWDescText {
    int type;
    const char **text;  // lines, ended by null
};
struct LWDescRange {
    int type;
    int width, min, max;
};
struct LWDescArea {
    int type;
    int width, height;
};
struct LWDescPopup {
    int type;
    int width;
    PopupCountFunc countFn;
    PopupNameFunc nameFn;
};
struct LWDescListBox {
    int type;
    int width;  // in pixels
    int visItems, top;
    PopupCountFunc countFn;
    PopupNameFunc nameFn;
};
struct LWDescMultiList {
    int type;
    int width;
    int visItems, top;
    PopupCountFunc countFn;
    MultiListNameFunc nameFn;
    MultiListColumnWidthFunc colWidth;
};
struct LWDescTree {
    int type;
    int width, height;
    TreeCountFunc countFn;
    TreeChildFunc leafFn;
    TreeInfoFunc infoFn;
    TreeMoveFunc moveFn;
};

// The item-list kinds: the host walks the scene through the client's global function.
struct LWDescItem {
    int type;
    GlobalFunc global;  // the client's
    int itemType;       // LWI_*, with LWI_IMAGE and LWI_ANY
    void *list, *count; // the host's own bookkeeping; not read here
    int width;
};
// An embedded panel of the host's other panel system.
struct LWDescXPanel {
    int type;
    int width, height;
    void *xpanel;
};

union LWPanControlDesc {
    int type;
    LWDescString string;
    LWDescChoice choice;
    LWDescText text;
    LWDescRange range;
    LWDescArea area;
    LWDescPopup popup;
    LWDescListBox listbox;
    LWDescMultiList multiList;
    LWDescTree tree;
    LWDescItem item;
    LWDescXPanel xpanel;
};

// The integer sits right after the type word on every build; pointers and doubles at
// their natural alignment.
static_assert(offsetof(LWValue, intv.value) == sizeof(int));
static_assert(offsetof(LWValue, ptr.ptr) == alignof(void *));
static_assert(offsetof(LWValue, flt.value) == alignof(double));
static_assert(offsetof(LWPanControlDesc, area.width) == sizeof(int));
static_assert(offsetof(LWPanControlDesc, area.height) == 2 * sizeof(int));

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(LWValue) == 40 && alignof(LWValue) == 8);
static_assert(offsetof(LWValue, str.buf) == 4 && offsetof(LWValue, str.bufLen) == 8);
static_assert(offsetof(LWValue, intv.value) == 4 && offsetof(LWValue, intv.defVal) == 8);
static_assert(offsetof(LWValue, flt.value) == 8 && offsetof(LWValue, flt.defVal) == 16);
static_assert(offsetof(LWValue, ivec.val) == 4 && offsetof(LWValue, ivec.defVal) == 16);
static_assert(offsetof(LWValue, fvec.val) == 8 && offsetof(LWValue, fvec.defVal) == 32);
static_assert(offsetof(LWValue, ptr.ptr) == 4);
static_assert(offsetof(LWValue, cust.val) == 4 && sizeof(LWValCustom) == 20);
static_assert(sizeof(LWPanControlDesc) == 28);
static_assert(offsetof(LWPanControlDesc, string.width) == 4);
static_assert(offsetof(LWPanControlDesc, choice.items) == 4 && offsetof(LWPanControlDesc, choice.vertical) == 8);
static_assert(offsetof(LWPanControlDesc, text.text) == 4);
static_assert(offsetof(LWPanControlDesc, range.width) == 4 && offsetof(LWPanControlDesc, range.min) == 8 &&
              offsetof(LWPanControlDesc, range.max) == 12);
static_assert(offsetof(LWPanControlDesc, area.width) == 4 && offsetof(LWPanControlDesc, area.height) == 8);
static_assert(offsetof(LWPanControlDesc, popup.width) == 4 && offsetof(LWPanControlDesc, popup.countFn) == 8 &&
              offsetof(LWPanControlDesc, popup.nameFn) == 12);
static_assert(offsetof(LWPanControlDesc, listbox.visItems) == 8 && offsetof(LWPanControlDesc, listbox.top) == 12 &&
              offsetof(LWPanControlDesc, listbox.countFn) == 16 && offsetof(LWPanControlDesc, listbox.nameFn) == 20);
static_assert(offsetof(LWPanControlDesc, multiList.nameFn) == 20 &&
              offsetof(LWPanControlDesc, multiList.colWidth) == 24);
static_assert(offsetof(LWPanControlDesc, tree.height) == 8 && offsetof(LWPanControlDesc, tree.countFn) == 12 &&
              offsetof(LWPanControlDesc, tree.leafFn) == 16 && offsetof(LWPanControlDesc, tree.infoFn) == 20 &&
              offsetof(LWPanControlDesc, tree.moveFn) == 24);
static_assert(offsetof(LWPanControlDesc, item.global) == 4 && offsetof(LWPanControlDesc, item.itemType) == 8 &&
              offsetof(LWPanControlDesc, item.width) == 20);
static_assert(offsetof(LWPanControlDesc, xpanel.height) == 8 && offsetof(LWPanControlDesc, xpanel.xpanel) == 12);
#elif defined(_WIN64)
static_assert(sizeof(LWValue) == 40 && alignof(LWValue) == 8);
static_assert(offsetof(LWValue, str.buf) == 8 && offsetof(LWValue, str.bufLen) == 16);
static_assert(offsetof(LWValue, intv.value) == 4 && offsetof(LWValue, intv.defVal) == 8);
static_assert(offsetof(LWValue, flt.value) == 8 && offsetof(LWValue, flt.defVal) == 16);
static_assert(offsetof(LWValue, ivec.val) == 4 && offsetof(LWValue, ivec.defVal) == 16);
static_assert(offsetof(LWValue, fvec.val) == 8 && offsetof(LWValue, fvec.defVal) == 32);
static_assert(offsetof(LWValue, ptr.ptr) == 8);
static_assert(offsetof(LWValue, cust.val) == 4 && sizeof(LWValCustom) == 20);
// The tree shape is the largest here.
static_assert(sizeof(LWPanControlDesc) == 48 && sizeof(LWDescTree) == 48);
static_assert(offsetof(LWPanControlDesc, string.width) == 4);
static_assert(offsetof(LWPanControlDesc, choice.items) == 8 && offsetof(LWPanControlDesc, choice.vertical) == 16);
static_assert(offsetof(LWPanControlDesc, text.text) == 8);
static_assert(offsetof(LWPanControlDesc, range.width) == 4 && offsetof(LWPanControlDesc, range.min) == 8 &&
              offsetof(LWPanControlDesc, range.max) == 12);
static_assert(offsetof(LWPanControlDesc, area.width) == 4 && offsetof(LWPanControlDesc, area.height) == 8);
static_assert(offsetof(LWPanControlDesc, popup.width) == 4 && offsetof(LWPanControlDesc, popup.countFn) == 8 &&
              offsetof(LWPanControlDesc, popup.nameFn) == 16);
static_assert(offsetof(LWPanControlDesc, listbox.visItems) == 8 && offsetof(LWPanControlDesc, listbox.top) == 12 &&
              offsetof(LWPanControlDesc, listbox.countFn) == 16 && offsetof(LWPanControlDesc, listbox.nameFn) == 24);
static_assert(offsetof(LWPanControlDesc, multiList.nameFn) == 24 &&
              offsetof(LWPanControlDesc, multiList.colWidth) == 32);
static_assert(offsetof(LWPanControlDesc, tree.height) == 8 && offsetof(LWPanControlDesc, tree.countFn) == 16 &&
              offsetof(LWPanControlDesc, tree.leafFn) == 24 && offsetof(LWPanControlDesc, tree.infoFn) == 32 &&
              offsetof(LWPanControlDesc, tree.moveFn) == 40);
static_assert(offsetof(LWPanControlDesc, item.global) == 8 && offsetof(LWPanControlDesc, item.itemType) == 16 &&
              offsetof(LWPanControlDesc, item.width) == 40 && sizeof(LWDescItem) == 48);
static_assert(offsetof(LWPanControlDesc, xpanel.height) == 8 && offsetof(LWPanControlDesc, xpanel.xpanel) == 16);
#endif
