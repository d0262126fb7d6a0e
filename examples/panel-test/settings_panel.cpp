#include "settings_panel.h"

#include "host/control_kinds.h"

namespace {

constexpr int kHeaderWidth = 200;
constexpr int kHeaderHeight = 24;
constexpr int kMenuWidth = 120;
constexpr int kHeaderFill = hostColour(70, 90, 120);
constexpr int kHeaderLight = hostColour(150, 170, 200);
constexpr int kHeaderDark = hostColour(30, 40, 60);
constexpr int kHeaderText = hostColour(255, 255, 255);
constexpr int kTextInset = 6;
constexpr const char *kTitle = "Render settings";

const char *kQualityItems[] = {"Draft", "Good", "Best", nullptr};

// The host may write any shape of its value record: always hand it a whole one.
int getInt(LWControl *control, int attribute) {
    LWValue value{};
    value.intv.type = LWT_INTEGER;
    control->get(control, attribute, &value);
    return value.intv.value;
}

void setPointer(LWControl *control, int attribute, void *pointer) {
    LWValue value{};
    value.ptr = {LWT_POINTER, pointer};
    control->set(control, attribute, &value);
}

// The header paints its hot area: the host hands the draw callback its user data.
void drawHeader(LWControl *control, void *data, int mode) {
    auto &s = *static_cast<SettingsPanel *>(data);
    const DrawFuncs *f = s.panels->drawFuncs;
    int x = getInt(control, CTL_HOTX), y = getInt(control, CTL_HOTY);
    int w = getInt(control, CTL_HOTW), h = getInt(control, CTL_HOTH);
    if (mode == DR_ERASE) {
        f->drawBox(s.panel, LWP_BACKGROUND, x, y, w, h);
        return;
    }
    s.draw->drawBevelBox(s.panel, f, x, y, w, h, 1, 1, kHeaderLight, kHeaderDark, kHeaderFill);
    int textY = y + (h - f->dispMetrics()->textHeight) / 2;
    f->drawText(s.panel, kTitle, kHeaderText, x + kTextInset, textY);
}

void qualityChosen(VeskMenuButton *, void *data, int index) {
    static_cast<SettingsPanel *>(data)->chosenQuality = index;
}

}  // namespace

bool createSettings(SettingsPanel &s, GlobalFunc global) {
    s.global = global;
    s.panels = static_cast<LWPanelFuncs *>(global(kPanelServiceName, GFUSE_ACQUIRE));
    s.draw = static_cast<const VeskPanelDraw *>(global(VESK_PANEL_DRAW, GFUSE_ACQUIRE));
    s.controls = static_cast<const VeskPanelControls *>(global(VESK_PANEL_CONTROLS, GFUSE_ACQUIRE));
    if (s.panels && s.draw && s.controls) s.panel = s.panels->create("Settings", s.panels);
    if (!s.panel) {
        destroySettings(s);
        return false;
    }

    LWPanControlDesc area{};
    area.type = LWT_AREA;
    area.area.width = kHeaderWidth;
    area.area.height = kHeaderHeight;
    s.header = s.panels->addControl(s.panel, control_kind::kCanvas, &area, "");
    setPointer(s.header, CTL_USERDATA, &s);
    setPointer(s.header, CTL_USERDRAW, reinterpret_cast<void *>(&drawHeader));

    s.quality = s.controls->menuCreate(global, s.panel, kMenuWidth,
                                       "Quality", kQualityItems);
    if (!s.quality) {
        destroySettings(s);
        return false;
    }
    s.controls->menuSetCallback(s.quality, &qualityChosen, &s);
    return true;
}

void destroySettings(SettingsPanel &s) {
    if (s.quality) s.controls->menuDestroy(s.quality);
    if (s.panel) s.panels->destroy(s.panel);
    if (s.controls) s.global(VESK_PANEL_CONTROLS, GFUSE_RELEASE);
    if (s.draw) s.global(VESK_PANEL_DRAW, GFUSE_RELEASE);
    if (s.panels) s.global(kPanelServiceName, GFUSE_RELEASE);
    s = SettingsPanel{};
}

int runSettings(SettingsPanel &s) {
    // Blocking: open returns once the user has closed the panel, with the button pressed.
    return s.panels->open(s.panel, PANF_BLOCKING | PANF_CANCEL);
}
