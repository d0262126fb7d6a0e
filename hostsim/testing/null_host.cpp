/*
 * Supplies host tables whose functions do no work beyond an optional call count and fixed or
 * remembered answers. The global lookup hands out the panel and raster tables by name, and the
 * panel table leads on to the drawing table. Handles are addresses of static objects, so nothing
 * is allocated or released. The counter and the control values are shared by the whole program and
 * carry over from one use to the next.
 */
#include "hostsim/testing/null_host.h"

#include <cstring>

#include "hostsim/pixels/font.h"

namespace hostsim::null_host {
namespace {

// Plain variables without locking: the tables are meant to be called from one thread at a time.
bool counting = false;
long callCount = 0;
inline void touch() {
    if (counting) ++callCount;
}

// Only the addresses matter, as distinct non-null handles; the integers are not read.
int rasterObject, panelObject;

// Every slot of every table does nothing but count; the handle type is the table's.
template <typename T> void pixel(T, int, int, int) { touch(); }
template <typename T> void rgbPixel(T, int, int, int, int, int) { touch(); }
template <typename T> void line(T, int, int, int, int, int) { touch(); }
template <typename T> void box(T, int, int, int, int, int) { touch(); }
template <typename T> void rgbBox(T, int, int, int, int, int, int, int) { touch(); }
template <typename T> void border(T, int, int, int, int, int) { touch(); }
template <typename T> void text(T, const char *, int, int, int) { touch(); }

LWDisplayMetrics metrics = {0, 0, 0, 0, 0, 0, kDefaultTextHeight, textAscent(kDefaultTextHeight)};
const LWDisplayMetrics *dispMetrics() {
    touch();
    return &metrics;
}

// Slots are filled by position, so the order must follow the struct's declaration. The template
// argument of each entry gives the handle type that its slot declares.
LWRasterFuncs rasterTable = {
    pixel<void *>, rgbPixel<void *>, line<void *>, box<void *>, rgbBox<void *>,
    [](LWRasterID, int, int, int, int) { touch(); },
    border<LWRasterID>, text<void *>,
    [](int, int, int) {
        touch();
        return reinterpret_cast<LWRasterID>(&rasterObject);
    },
    [](LWRasterID) { touch(); },
    [](LWRasterID, int, int, LWPanelID, int, int, int, int) { touch(); },
    [](LWRasterID, int, int, LWRasterID, int, int, int, int) { touch(); },
};
DrawFuncs drawTable = {
    pixel<LWPanelID>, rgbPixel<LWPanelID>, line<LWPanelID>, box<LWPanelID>, rgbBox<LWPanelID>,
    border<LWPanelID>,
    [](LWPanelID, const char *) {
        touch();
        return 0;
    },
    text<LWPanelID>, dispMetrics,
};

// The integer attributes of every control; callbacks and user data are dropped.
constexpr int kAttributes = CTL_MOUSEBUTTON + 1;
int controlValues[kAttributes];
// Guards the array index as well as the type: an attribute outside the range, or one holding a
// callback or user data, reads as 0 and is dropped when set.
bool isInteger(int attribute) {
    return attribute >= 0 && attribute < kAttributes && attribute != CTL_USERDRAW &&
           attribute != CTL_USEREVENT && attribute != CTL_USERDATA;
}
void controlDraw(LWControl *, int) { touch(); }
void controlGet(LWControl *, int attribute, LWValue *v) {
    touch();
    v->intv.value = isInteger(attribute) ? controlValues[attribute] : 0;
}
void controlSet(LWControl *, int attribute, LWValue *v) {
    touch();
    if (isInteger(attribute)) controlValues[attribute] = v->intv.value;
}
LWControl controls[8];

// Answers the same control for each call, so two added controls are one pointer with one position.
LWControl *addControl(LWPanelID, const char *, LWPanControlDesc *, const char *) {
    touch();
    return &controls[0];
}
void panelGet(LWPanelID, int attribute, void *out) {
    touch();
    // Any attribute other than the width, height and mouse x gets 470, the mouse y. An int is
    // written whatever was asked for, so out must have room for one.
    int v = attribute == PAN_W ? 640 : attribute == PAN_H ? 480 : attribute == PAN_MOUSEX ? 630 : 470;
    std::memcpy(out, &v, sizeof v);
}

LWPanelFuncs panelTable = {
    [](const char *, LWPanelFuncs *) {
        touch();
        return static_cast<LWPanelID>(&panelObject);
    },
    [](LWPanelID) { touch(); },
    [](LWPanelID, int) { touch(); return 1; },
    [](LWPanelID, int) { touch(); return 0; },
    [](LWPanelID, int) { touch(); },
    [](LWPanelID) { touch(); },
    panelGet,
    [](LWPanelID, int, void *) { touch(); },
    addControl,
    [](LWPanelID, LWControl *) -> LWControl * {
        touch();
        return nullptr;
    },
    &drawTable,
    nullptr,
    nullptr,
};

void *globalLookup(const char *name, int) {
    touch();
    // Tested first because strcmp must not be given null. The use argument is ignored: acquiring
    // and releasing keep no balance here.
    if (!name) return nullptr;
    if (!std::strcmp(name, kPanelServiceName)) return &panelTable;
    if (!std::strcmp(name, kRasterServiceName)) return &rasterTable;
    return nullptr;
}

// Fills the controls during static initialisation, so another file's static initialiser may run
// before they have their functions. The hot area set here is only a starting value: a set replaces
// it for all controls, and resetCalls does not restore it.
struct Init {
    Init() {
        for (LWControl &c : controls) c = {controlDraw, controlGet, controlSet, nullptr};
        controlValues[CTL_HOTX] = controlValues[CTL_HOTY] = 10;
        controlValues[CTL_HOTW] = 200;
        controlValues[CTL_HOTH] = 100;
    }
} init;

}  // namespace

LWRasterFuncs *rasterFuncs() { return &rasterTable; }
DrawFuncs *drawFuncs() { return &drawTable; }
LWPanelFuncs *panelFuncs() { return &panelTable; }
GlobalFunc global() { return globalLookup; }
LWRasterID raster() { return reinterpret_cast<LWRasterID>(&rasterObject); }
LWPanelID panel() { return &panelObject; }
// The mask wraps any index into the eight controls: 8 gives 0, 9 gives 1 and -1 gives 7. It has to
// change along with the array's size.
LWControl *control(int index) { return &controls[index & 7]; }
// Switching off keeps the count, so it can be read afterwards.
void setCounting(bool on) { counting = on; }
long calls() { return callCount; }
void resetCalls() { callCount = 0; }

}  // namespace hostsim::null_host
