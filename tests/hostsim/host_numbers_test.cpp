// The host's numbers as declared in host/: tags, flags, qualifiers, palette codes, and
// on Windows the sizes and offsets of its records.
#include <gtest/gtest.h>

#include <cstddef>

#include "host/drawing_tables.h"
#include "host/generic_server.h"
#include "host/panel_services.h"

namespace {

// Holds the constants and record layouts declared under host/ against literal numbers, so that an
// edit to a declaration that would no longer match the host shows up as a failing row. The tests
// are driven by tables: a row carries a name, the value this build gets from the declaration and
// the value expected, and a loop compares the two. Which layout test is built depends on the
// platform: Windows gets a table with a column for each pointer size, other builds a handful of
// direct checks. No simulated host is started and the tests share no state, so they can run in any
// order.
struct Number {
    const char *name;
    // The first is what the header gives, the second the literal it must equal. One wide signed
    // type takes enumerators, flags and packed colours alike, so the comparison never mixes signed
    // and unsigned operands.
    long long declared, host;
};

// The right-hand numbers are spelled out and not taken from the header, since a row that used the
// same name twice would pass whatever its value. Changing a constant therefore means changing it
// in both places, on purpose.
TEST(HostNumbers, AsTheHostDocumentsThem) {
    // Some rows show how a value is built. The shade codes count from LWP_NONE: 4136 + 17 is 4153,
    // or 0x1039. MOUSE_RIGHT is 96, which is MOUSE_LEFT (32) and MOUSE_MID (64) together, so
    // testing the left bit alone is also true for the right button. The packed colour puts 1 in
    // the top byte, then red 0x12, blue 0x56 and green 0x34, which reads 0x01125634.
    const Number numbers[] = {
        // Panel tags.
        {"PAN_W", PAN_W, 2}, {"PAN_MOUSEX", PAN_MOUSEX, 4}, {"PAN_FLAGS", PAN_FLAGS, 6},
        {"PAN_USERDRAW", PAN_USERDRAW, 7}, {"PAN_USERCLOSE", PAN_USERCLOSE, 10},
        {"PAN_USERDATA", PAN_USERDATA, 12}, {"PAN_MOUSEBUTTON", PAN_MOUSEBUTTON, 15},
        {"PAN_MOUSEMOVE", PAN_MOUSEMOVE, 16}, {"PAN_RESULT", PAN_RESULT, 19},
        {"PAN_USERKEYUPS", PAN_USERKEYUPS, 21}, {"PAN_QUALIFIERS", PAN_QUALIFIERS, 22},
        {"PAN_MOUSEWHEEL", PAN_MOUSEWHEEL, 24},
        // Control tags.
        {"CTL_VALUE", CTL_VALUE, 4}, {"CTL_LABELWIDTH", CTL_LABELWIDTH, 9}, {"CTL_FLAGS", CTL_FLAGS, 12},
        {"CTL_USERDRAW", CTL_USERDRAW, 13}, {"CTL_USEREVENT", CTL_USEREVENT, 14},
        {"CTL_USERDATA", CTL_USERDATA, 16}, {"CTL_ACTIVATE", CTL_ACTIVATE, 21},
        {"CTL_MOUSEBUTTON", CTL_MOUSEBUTTON, 22}, {"MOUSEBUTTON_RIGHT", MOUSEBUTTON_RIGHT, 3},
        // Draw modes and control flags.
        {"DR_ERASE", DR_ERASE, 0}, {"DR_RENDER", DR_RENDER, 1}, {"DR_GHOST", DR_GHOST, 2},
        {"DR_REFRESH", DR_REFRESH, 3}, {"CTLF_DISABLE", CTLF_DISABLE, 0x100},
        {"CTLF_INVISIBLE", CTLF_INVISIBLE, 0x200},
        // Open and handle flags.
        {"PANF_BLOCKING", PANF_BLOCKING, 1}, {"PANF_CANCEL", PANF_CANCEL, 2}, {"PANF_FRAME", PANF_FRAME, 4},
        {"PANF_MOUSETRAP", PANF_MOUSETRAP, 8}, {"PANF_PASSALLKEYS", PANF_PASSALLKEYS, 16},
        {"PANF_ABORT", PANF_ABORT, 32}, {"PANF_NOBUTT", PANF_NOBUTT, 64}, {"PANF_RESIZE", PANF_RESIZE, 128},
        {"EVNT_BLOCKING", EVNT_BLOCKING, 1}, {"EVNT_ALL", EVNT_ALL, 2},
        // Qualifiers.
        {"IQ_CTRL", IQ_CTRL, 1}, {"IQ_SHIFT", IQ_SHIFT, 2}, {"IQ_ALT", IQ_ALT, 4},
        {"IQ_CONSTRAIN", IQ_CONSTRAIN, 8}, {"IQ_ADJUST", IQ_ADJUST, 16}, {"MOUSE_LEFT", MOUSE_LEFT, 32},
        {"MOUSE_MID", MOUSE_MID, 64}, {"MOUSE_RIGHT", MOUSE_RIGHT, 96}, {"MOUSE_DOWN", MOUSE_DOWN, 128},
        // Keys.
        {"LWDK_F1", LWDK_F1, 0x1001}, {"LWDK_RETURN", LWDK_RETURN, 0x1022}, {"LWDK_PAD_ENTER", LWDK_PAD_ENTER, 0x1057},
        {"LWDK_HOME", LWDK_HOME, 0x108F}, {"LWDK_PAGEDOWN", LWDK_PAGEDOWN, 0x1092},
        // Palette codes.
        {"LWP_NONE", LWP_NONE, 4136}, {"LWP_BACKGROUND", LWP_BACKGROUND, 0x102A},
        {"LWP_HEADLINE", LWP_HEADLINE, 0x102C}, {"LWP_BLACK", LWP_BLACK, 0x1034},
        {"LWP_HIGHLIGHT", LWP_HIGHLIGHT, 0x1038}, {"LWP_STATUS_SHADE_FIRST", LWP_STATUS_SHADE_FIRST, 4136 + 17},
        {"LWP_BACKGROUND_SHADE_FIRST", LWP_BACKGROUND_SHADE_FIRST, 4136 + 41}, {"kPaletteCount", kPaletteCount, 44},
        // Value types.
        {"LWT_STRING", LWT_STRING, 1}, {"LWT_INTEGER", LWT_INTEGER, 2}, {"LWT_VFLOAT", LWT_VFLOAT, 6},
        {"LWT_CHOICE", LWT_CHOICE, 9}, {"LWT_RANGE", LWT_RANGE, 15}, {"LWT_POPUP", LWT_POPUP, 18},
        {"LWT_AREA", LWT_AREA, 19}, {"LWT_TREE", LWT_TREE, 21}, {"LWT_MLIST", LWT_MLIST, 22},
        {"LWT_POINTER", LWT_POINTER, 23},
        // Tree node flags.
        {"kTreeNodeExpanded", kTreeNodeExpanded, 1}, {"kTreeNodeWritable", kTreeNodeWritable, 1024},
        // Activation.
        {"AFUNC_BADVERSION", AFUNC_BADVERSION, 1}, {"AFUNC_BADGLOBAL", AFUNC_BADGLOBAL, 2},
        {"AFUNC_BADLOCAL", AFUNC_BADLOCAL, 3}, {"AFUNC_BADAPP", AFUNC_BADAPP, 4},
        {"kGlobalVersion", kGlobalVersion, 1}, {"kLayoutGenericVersion", kLayoutGenericVersion, 2},
        // Packed colours: red, blue, green.
        {"hostColour(0x12, 0x34, 0x56)", hostColour(0x12, 0x34, 0x56), 0x01125634},
    };
    // EXPECT and not ASSERT, so one wrong number does not hide the rows after it; the streamed
    // name tells which row failed.
    for (const Number &n : numbers) EXPECT_EQ(n.declared, n.host) << n.name;
}

#if defined(_WIN32)
// The host's records as each Windows host lays them out: 4-byte pointers on 32-bit, 8-byte
// ones on 64-bit, where the descriptor's three 4-byte numbers leave a gap before startup.
struct Layout {
    const char *name;
    // The first is worked out by the compiler for the build at hand, so a given build can check
    // just one of the other two. Both are kept in the row so that the same table serves 32-bit and
    // 64-bit builds.
    std::size_t declared, win32, win64;
};

// A wrong offset here would make one side read a field where the other wrote a different one, with
// no compile error. Adding, removing or reordering a field moves the ones after it, which is why
// fields late in a record are checked: they catch a change in what stands before them.
TEST(HostNumbers, RecordLayoutsOfTheWindowsHosts) {
    // In the tables of functions an offset is the slot's index times the pointer size: nextControl
    // is at index 9, so 36 or 72. Fields behind 4-byte numbers alone do not move between the
    // columns, such as area.height at 8. A double needs 8-byte alignment, so flt.value stays at 8
    // in both, while ptr.ptr goes from 4 to 8 with the size of the pointer.
    const Layout layouts[] = {
        {"ModuleDescriptor sysMachine", offsetof(ModuleDescriptor, sysMachine), 8, 8},
        {"ModuleDescriptor startup", offsetof(ModuleDescriptor, startup), 12, 16},
        {"ModuleDescriptor serverDefs", offsetof(ModuleDescriptor, serverDefs), 20, 32},
        {"sizeof ModuleDescriptor", sizeof(ModuleDescriptor), 24, 40},
        {"ServerRecord activate", offsetof(ServerRecord, activate), 8, 16},
        {"sizeof ServerRecord", sizeof(ServerRecord), 16, 32},
        {"GlobalService data", offsetof(GlobalService, data), 4, 8},
        {"sizeof LWValue", sizeof(LWValue), 40, 40},
        {"alignof LWValue", alignof(LWValue), 8, 8},
        {"LWValue str.bufLen", offsetof(LWValue, str.bufLen), 8, 16},
        {"LWValue intv.value", offsetof(LWValue, intv.value), 4, 4},
        {"LWValue ptr.ptr", offsetof(LWValue, ptr.ptr), 4, 8},
        {"LWValue flt.value", offsetof(LWValue, flt.value), 8, 8},
        {"LWValue fvec.defVal", offsetof(LWValue, fvec.defVal), 32, 32},
        {"sizeof LWPanControlDesc", sizeof(LWPanControlDesc), 28, 48},
        {"LWPanControlDesc area.height", offsetof(LWPanControlDesc, area.height), 8, 8},
        {"LWPanControlDesc popup.nameFn", offsetof(LWPanControlDesc, popup.nameFn), 12, 16},
        {"LWPanControlDesc listbox.countFn", offsetof(LWPanControlDesc, listbox.countFn), 16, 16},
        {"LWPanControlDesc multiList.colWidth", offsetof(LWPanControlDesc, multiList.colWidth), 24, 32},
        {"LWPanControlDesc tree.moveFn", offsetof(LWPanControlDesc, tree.moveFn), 24, 40},
        {"LWPanelFuncs nextControl", offsetof(LWPanelFuncs, nextControl), 36, 72},
        {"LWPanelFuncs drawFuncs", offsetof(LWPanelFuncs, drawFuncs), 40, 80},
        {"LWPanelFuncs user_data", offsetof(LWPanelFuncs, user_data), 44, 88},
        {"LWPanelFuncs globalFun", offsetof(LWPanelFuncs, globalFun), 48, 96},
        {"DrawFuncs drawBorder", offsetof(DrawFuncs, drawBorder), 20, 40},
        {"DrawFuncs textWidth", offsetof(DrawFuncs, textWidth), 24, 48},
        {"DrawFuncs dispMetrics", offsetof(DrawFuncs, dispMetrics), 32, 64},
        {"LWRasterFuncs eraseBox", offsetof(LWRasterFuncs, eraseBox), 20, 40},
        {"LWRasterFuncs create", offsetof(LWRasterFuncs, create), 32, 64},
        {"LWRasterFuncs blitRaster", offsetof(LWRasterFuncs, blitRaster), 44, 88},
        {"LWDisplayMetrics textHeight", offsetof(LWDisplayMetrics, textHeight), 24, 24},
        {"LWMessageFuncs yesNoAll", offsetof(LWMessageFuncs, yesNoAll), 24, 48},
        {"ContextMenuFuncs destroy", offsetof(ContextMenuFuncs, destroy), 8, 16},
        {"LWControl set", offsetof(LWControl, set), 8, 16},
        {"LWControl priv", offsetof(LWControl, priv), 12, 24},
        {"sizeof LWLayoutGeneric", sizeof(LWLayoutGeneric), 24, 48},
        {"LWLayoutGeneric evaluate", offsetof(LWLayoutGeneric, evaluate), 20, 40},
    };
    // The pointer size picks the column, because the platform macro is defined for 32-bit and
    // 64-bit Windows alike.
    const bool win64 = sizeof(void *) == 8;
    for (const Layout &l : layouts) EXPECT_EQ(l.declared, win64 ? l.win64 : l.win32) << l.name;
}
#else
// On the native 64-bit builds the unions keep the host's natural alignment: the integer value
// right after the type word, the area's width and height at +4 and +8.
TEST(HostNumbers, RecordLayoutsKeepTheHostsShapesOn64Bit) {
    // An int needs 4-byte alignment only, so no padding may appear between the type word and the
    // value.
    EXPECT_EQ(offsetof(LWValue, intv.value), 4u);
    EXPECT_EQ(offsetof(LWPanControlDesc, area.width), 4u);
    EXPECT_EQ(offsetof(LWPanControlDesc, area.height), 8u);
    // The pointer needs 8-byte alignment, so bytes 4 to 7 after the type word are a gap, unlike
    // the integer above.
    EXPECT_EQ(offsetof(LWValue, ptr.ptr), 8u);
    // The size counts as well as the offsets: in an array of values a wrong size would shift each
    // element after the first.
    EXPECT_EQ(sizeof(LWValue), 40u);
}
#endif

}  // namespace
