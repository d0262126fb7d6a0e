/*
 * Builds, runs and tears down a dialog whose whole state is one SettingsPanel. Its address is
 * handed to the host and the module as user data, so the object must stay in place from
 * createSettings to destroySettings. createSettings acquires the services, creates the panel and
 * fills it, and a failed step undoes the earlier ones through destroySettings. While runSettings
 * blocks, control events store the user's values in the object, and the tree list asks for its
 * passes through callbacks. Callers read the values before destroySettings, which resets them.
 */
#include "settings_panel.h"

#include "client/control_values.h"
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
constexpr int kNameCharacters = 16;
constexpr int kSliderWidth = 80, kMinSamples = 1, kMaxSamples = 64;
constexpr int kColumnGap = 12;
constexpr int kListWidth = 200, kListHeight = 100;
constexpr int kListColumns[] = {200, 0};  // one column, the tree's
// Must equal the length of SettingsPanel::pass, since nextPass uses it as the bound of its search.
constexpr int kPassCount = 5;

// The null pointer ends the list. chosenQuality is an index into these items, and the plug-in's
// kQualityNames follows the same order.
const char *kQualityItems[] = {"Draft", "Good", "Best", nullptr};

// The header paints its hot area: the host hands the draw callback its user data.
void drawHeader(LWControl *control, void *data, int mode) {
    auto &s = *static_cast<SettingsPanel *>(data);
    const DrawFuncs *f = s.panels->drawFuncs;
    int x = controlInt(control, CTL_HOTX), y = controlInt(control, CTL_HOTY);
    int w = controlInt(control, CTL_HOTW), h = controlInt(control, CTL_HOTH);
    // An erase paints the background over the hot area and stops, so no bevel or title is left.
    if (mode == DR_ERASE) {
        f->drawBox(s.panel, LWP_BACKGROUND, x, y, w, h);
        return;
    }
    s.draw->drawBevelBox(s.panel, f, x, y, w, h, 1, 1, kHeaderLight, kHeaderDark, kHeaderFill);
    // Centres the title: with a height of 24 and a text height of 14 it starts 5 rows below y. It
    // is drawn after the bevel box, whose fill would otherwise cover it.
    int textY = y + (h - f->dispMetrics()->textHeight) / 2;
    f->drawText(s.panel, kTitle, kHeaderText, x + kTextInset, textY);
}

SettingsPanel &settingsOf(void *data) { return *static_cast<SettingsPanel *>(data); }

// index counts from 0 in kQualityItems.
void qualityChosen(VeskMenuButton *, void *data, int index) { settingsOf(data).chosenQuality = index; }

// ---- The host's controls: each event reads the value the user set ----------------------

void nameChanged(LWControl *control, void *data) {
    SettingsPanel &s = settingsOf(data);
    LWValue v{};
    // The value points at sceneName itself and gives its size, so the get below writes straight
    // into the settings with no copy afterwards.
    v.str = {LWT_STRING, s.sceneName, static_cast<int>(sizeof s.sceneName)};
    control->get(control, CTL_VALUE, &v);
}
void shadowsChanged(LWControl *control, void *data) { settingsOf(data).castShadows = controlInt(control, CTL_VALUE); }
void samplesChanged(LWControl *control, void *data) { settingsOf(data).sampleCount = controlInt(control, CTL_VALUE); }
void renderPressed(LWControl *, void *data) { ++settingsOf(data).renders; }

// desc comes by value, so addHostControls can go on changing its own descriptor between calls. The
// user data is set before the event function, which casts it without a test.
LWControl *addHostControl(SettingsPanel &s, const char *kind, LWPanControlDesc desc, const char *label,
                          ControlEventFunc event) {
    LWControl *c = s.panels->addControl(s.panel, kind, &desc, label);
    setControlPointer(c, CTL_USERDATA, &s);
    setControlFunction(c, CTL_USEREVENT, event);
    return c;
}

void addHostControls(SettingsPanel &s) {
    LWPanControlDesc d{};
    d.string = {LWT_STRING, kNameCharacters};
    s.name = addHostControl(s, control_kind::kEdit, d, "Name", &nameChanged);
    LWValue text{};
    text.str = {LWT_STRING, s.sceneName, static_cast<int>(sizeof s.sceneName)};
    // Shows the name the settings start with. The shadows and samples controls are loaded the same
    // way, so a control the user leaves alone agrees with its field.
    s.name->set(s.name, CTL_VALUE, &text);

    // Clears the edit field's description before the descriptor is used for another kind of
    // control.
    d = {};
    d.type = LWT_BOOLEAN;
    s.shadows = addHostControl(s, control_kind::kBool, d, "Shadows", &shadowsChanged);
    setControlInt(s.shadows, CTL_VALUE, s.castShadows);

    d.range = {LWT_RANGE, kSliderWidth, kMinSamples, kMaxSamples};
    s.samples = addHostControl(s, control_kind::kSlider, d, "Samples", &samplesChanged);
    setControlInt(s.samples, CTL_VALUE, s.sampleCount);
}

// ---- The passes, in the module's tree list ------------------------------------------------

Pass *passOf(void *item) { return static_cast<Pass *>(item); }

// Declared ahead because passState uses it to look for children.
void *nextPass(VeskTreeList *, void *data, void *parent, void *previous);

int passState(VeskTreeList *, void *data, void *item, int query) {
    switch (query) {
    case VESK_LIST_SELECTED: return passOf(item)->selected;
    // A pass has children when a search from the start, with no previous pass, finds one: Beauty
    // finds Diffuse, Depth finds nothing. The list argument can be null because nextPass ignores
    // it.
    case VESK_LIST_HAS_CHILDREN: return nextPass(nullptr, data, item, nullptr) != nullptr;
    case VESK_LIST_COLLAPSED: return passOf(item)->collapsed;
    default: return 0;
    }
}

// The passes in their order, each after the one before it under the same parent.
void *nextPass(VeskTreeList *, void *data, void *parent, void *previous) {
    SettingsPanel &s = settingsOf(data);
    // Pointer differences turn passes into indices. A null parent becomes -1, the value that
    // top-level passes carry in their parent field.
    int under = parent ? static_cast<int>(passOf(parent) - s.pass) : -1;
    int from = previous ? static_cast<int>(passOf(previous) - s.pass) + 1 : 0;
    // Under Beauty (index 0) the first search returns pass 1, the next starts at 2 and returns it,
    // and the third starts at 3 and ends with null. At the top level the order is 0, 3, 4.
    for (int i = from; i < kPassCount; ++i)
        if (s.pass[i].parent == under) return &s.pass[i];
    return nullptr;
}

// Answers a string's address in the text phase and 0 in the others. A null item stands for the
// heading, so it gets the column's title.
intptr_t passCell(VeskTreeList *, void *, void *item, int, void *, int phase, int, int, int, int) {
    if (phase != VESK_LIST_CELL_TEXT) return 0;
    return reinterpret_cast<intptr_t>(item ? passOf(item)->name : "Passes");
}

int passSelect(VeskTreeList *, void *data, void *item, int, int action) {
    SettingsPanel &s = settingsOf(data);
    switch (action) {
    case VESK_LIST_SELECT_ONLY:
        // Comparing every pass with item sets the chosen one and clears the rest in a single
        // sweep.
        for (Pass &p : s.pass) p.selected = &p == item;
        break;
    case VESK_LIST_SELECT_ADD: passOf(item)->selected = true; break;
    case VESK_LIST_DESELECT: passOf(item)->selected = false; break;
    case VESK_LIST_COLLAPSE: passOf(item)->collapsed = true; break;
    case VESK_LIST_EXPAND: passOf(item)->collapsed = false; break;
    default: break;
    }
    return 0;
}

// The panel's mouse goes to the list, which keeps it while it has it.
void onMouse(LWPanelID, void *data, int qualifiers, int x, int y) {
    SettingsPanel &s = settingsOf(data);
    // The answer is kept and handed back with the next event; that is how the list recognises a
    // drag it has already begun.
    s.captured = s.controls->listEvent(s.passes, s.captured, qualifiers, x, y);
}

bool addPasses(SettingsPanel &s) {
    s.passes = s.controls->listCreate(s.global, s.panel, kListWidth, kListHeight, kListColumns, 0, 0, 1);
    if (!s.passes) return false;
    // The user data and the callbacks go in before listRefresh, because they are the list's only
    // way to the passes.
    s.controls->listSetUserData(s.passes, &s);
    s.controls->listSetStateFunc(s.passes, &passState);
    s.controls->listSetNextChildFunc(s.passes, &nextPass);
    s.controls->listSetCellDrawFunc(s.passes, &passCell);
    s.controls->listSetSelectFunc(s.passes, &passSelect);
    s.panels->set(s.panel, PAN_USERDATA, &s);
    // Presses and moves share one handler, so both pass through the same captured value.
    s.panels->set(s.panel, PAN_MOUSEBUTTON, reinterpret_cast<void *>(&onMouse));
    s.panels->set(s.panel, PAN_MOUSEMOVE, reinterpret_cast<void *>(&onMouse));
    s.controls->listRefresh(s.passes);
    return true;
}

}  // namespace

// s must be fresh or reset by destroySettings: the test of s.panel below relies on it having
// started out null.
bool createSettings(SettingsPanel &s, GlobalFunc global) {
    s.global = global;
    s.panels = static_cast<LWPanelFuncs *>(global(kPanelServiceName, GFUSE_ACQUIRE));
    s.draw = static_cast<const VeskPanelDraw *>(global(VESK_PANEL_DRAW, GFUSE_ACQUIRE));
    s.controls = static_cast<const VeskPanelControls *>(global(VESK_PANEL_CONTROLS, GFUSE_ACQUIRE));
    s.tools = static_cast<const VeskPanelTools *>(global(VESK_PANEL_TOOLS, GFUSE_ACQUIRE));
    // With a service missing, the panel is not created and s.panel stays null, so one test covers
    // both a refused service and a failed create.
    if (s.panels && s.draw && s.controls && s.tools) s.panel = s.panels->create("Settings", s.panels);
    if (!s.panel) {
        destroySettings(s);
        return false;
    }

    LWPanControlDesc area{};
    area.type = LWT_AREA;
    area.area.width = kHeaderWidth;
    area.area.height = kHeaderHeight;
    s.header = s.panels->addControl(s.panel, control_kind::kCanvas, &area, "");
    setControlPointer(s.header, CTL_USERDATA, &s);
    setControlFunction(s.header, CTL_USERDRAW, &drawHeader);

    s.quality = s.controls->menuCreate(global, s.panel, kMenuWidth,
                                       "Quality", kQualityItems);
    if (!s.quality) {
        destroySettings(s);
        return false;
    }
    s.controls->menuSetCallback(s.quality, &qualityChosen, &s);
    addHostControls(s);
    if (!addPasses(s)) {
        destroySettings(s);
        return false;
    }
    LWPanControlDesc button{};
    button.type = LWT_INTEGER;
    s.render = addHostControl(s, control_kind::kButton, button, "Render", &renderPressed);
    // The host stacks the controls as they come; the passes go beside the rest.
    s.tools->placeRight(s.header, s.controls->listControl(s.passes), kColumnGap);
    // Render was added after the list and stacked below it. With the list moved to the side, the
    // button is brought up under the slider.
    s.tools->placeBelow(s.samples, s.render, 4);
    return true;
}

// The list lets go of its control first; the menu button keeps its own until the panel
// that calls it back has gone.
void destroySettings(SettingsPanel &s) {
    if (s.passes) s.controls->listDestroy(s.passes);
    if (s.quality) s.controls->menuDestroy(s.quality);
    if (s.panel) s.panels->destroy(s.panel);
    // Services go back after the objects made through them are gone, and only those that were
    // acquired, which lets a half-built panel be undone here too.
    if (s.tools) s.global(VESK_PANEL_TOOLS, GFUSE_RELEASE);
    if (s.controls) s.global(VESK_PANEL_CONTROLS, GFUSE_RELEASE);
    if (s.draw) s.global(VESK_PANEL_DRAW, GFUSE_RELEASE);
    if (s.panels) s.global(kPanelServiceName, GFUSE_RELEASE);
    // Null pointers make a second call do nothing. The user's values return to their defaults as
    // well.
    s = SettingsPanel{};
}

int runSettings(SettingsPanel &s) {
    // Blocking: open returns once the user has closed the panel, with the button pressed.
    // The mouse trap lets the panel's mouse callbacks (the tree list's) see the clicks.
    return s.panels->open(s.panel, PANF_BLOCKING | PANF_CANCEL | PANF_MOUSETRAP);
}
