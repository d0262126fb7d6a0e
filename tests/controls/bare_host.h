// A bare host that only remembers what it was given and answers what a test sets: for
// sizes and positions at the ends of the int range, which the simulated host would try
// to hold in memory. One control, one raster handle, no pixels.
#pragma once

#include <cstring>
#include <vector>

#include "host/module_record.h"
#include "host/panel_services.h"

namespace vesk::testing::bare {

struct Box {
    int x, y, w, h;
    bool operator==(const Box &) const = default;
};

struct State {
    LWPanControlDesc added{};
    int rasterW = 0, rasterH = 0;
    int blitX = 0, blitY = 0, blitW = 0, blitH = 0;
    int hot[4] = {};  // x, y, width, height
    int flags = 0;
    bool refuseRasters = false;
    LWDisplayMetrics metrics{};
    std::vector<Box> panelBoxes;  // drawBox straight onto the panel
};
inline State state;

inline int rasterObject, panelObject, menuObject;

inline void noPixel(void *, int, int, int) {}
inline void noRgbPixel(void *, int, int, int, int, int) {}
inline void noLine(void *, int, int, int, int, int) {}
inline void noRgbBox(void *, int, int, int, int, int, int, int) {}
inline void noText(void *, const char *, int, int, int) {}
inline void rasterBox(void *, int, int, int, int, int) {}
inline void panelBox(void *, int, int x, int y, int w, int h) { state.panelBoxes.push_back({x, y, w, h}); }

inline LWRasterFuncs rasterFuncs = {
    noPixel, noRgbPixel, noLine, rasterBox, noRgbBox, nullptr, nullptr, noText,
    [](int w, int h, int) -> LWRasterID {
        state.rasterW = w;
        state.rasterH = h;
        return state.refuseRasters ? nullptr : reinterpret_cast<LWRasterID>(&rasterObject);
    },
    [](LWRasterID) {},
    [](LWRasterID, int, int, LWPanelID, int x, int y, int w, int h) {
        state.blitX = x;
        state.blitY = y;
        state.blitW = w;
        state.blitH = h;
    },
    nullptr,
};
inline DrawFuncs drawFuncs = {noPixel, noRgbPixel, noLine, panelBox, noRgbBox, nullptr, nullptr, noText,
                              []() -> const LWDisplayMetrics * { return &state.metrics; }};

// Answers the hot area and the flags set in the state.
inline LWControl control = {
    nullptr,
    [](LWControl *, int attribute, LWValue *out) {
        out->intv.value = attribute >= CTL_HOTX && attribute <= CTL_HOTH ? state.hot[attribute - CTL_HOTX]
                              : attribute == CTL_FLAGS                      ? state.flags
                                                                            : 0;
    },
    [](LWControl *, int, LWValue *) {},
    nullptr,
};

inline LWPanelFuncs panelFuncs = [] {
    LWPanelFuncs f{};
    f.addControl = [](LWPanelID, const char *, LWPanControlDesc *desc, const char *) {
        state.added = *desc;
        return &control;
    };
    f.drawFuncs = &drawFuncs;
    return f;
}();

inline ContextMenuFuncs menuFuncs = {[](LWPanControlDesc *, void *) -> void * { return &menuObject; },
                                     [](void *, LWPanelID, int) { return -1; }, [](void *) {}};

inline void *global(const char *name, int) {
    if (!std::strcmp(name, "LWPanelServices")) return &panelFuncs;
    if (!std::strcmp(name, "RasterServices")) return &rasterFuncs;
    return &menuFuncs;
}

inline LWPanelID panel() { return &panelObject; }

}  // namespace vesk::testing::bare
