#include "examples/showcase/browser.h"

#include <cstdio>

#include "client/control_values.h"
#include "host/control_kinds.h"

// ---- Look and size -------------------------------------------------------------------

namespace {

constexpr const char *kPanelTitle = "Scene Browser";
constexpr const char *kProgressTitle = "Rebuilding scene";

constexpr int kMenuWidth = 150;
constexpr int kListWidth = 400, kListHeight = 300;
constexpr int kColumnWidths[] = {200, 60, 120, 0};  // ended by a value below 1
constexpr int kTreeColumn = 0, kVisibleColumn = 1, kKindColumn = 2;
constexpr const char *kColumnTitles[] = {"Name", "Visible", "Kind"};
constexpr int kPreviewWidth = 200, kPreviewHeight = 180;
constexpr int kHueBarLength = 200;
constexpr int kHueSpan = 30;  // one page of the hue bar, in degrees
// The brightness bar runs beside the preview, 100 percent at the top. A bar's position
// stops one page short of its maximum, so the range reaches a page past 100 for the
// thumb to get down to 0 percent.
constexpr int kFullBrightness = 100;
constexpr int kBrightnessPage = 25;
constexpr int kButtonWidth = 110, kButtonHeight = 18;

constexpr int kBlack = hostColour(0, 0, 0);
constexpr int kWhite = hostColour(255, 255, 255);
constexpr int kBevelLight = hostColour(0xD8, 0xD8, 0xD8), kBevelDark = hostColour(0x50, 0x50, 0x50);
constexpr int kPreviewFill = hostColour(0x90, 0x90, 0x90), kInsetFill = hostColour(0xA8, 0xA8, 0xA8);
constexpr int kCheckerA = hostColour(0xB0, 0xB0, 0xB0), kCheckerB = hostColour(0x70, 0x70, 0x70);
constexpr int kCheckerBoth = 3;  // flags: paint the cells of both colours
constexpr int kIconSecond = hostColour(0x30, 0x30, 0x30);

// Kind icons and their colours, by ItemKind.
constexpr int kKindIcons[KIND_COUNT] = {VESK_ICON_TWO_FRAMES, VESK_ICON_MOVIE_CAMERA, VESK_ICON_SPOTLIGHT,
                                        VESK_ICON_CUBE, VESK_ICON_BONE};
constexpr int kKindColours[KIND_COUNT] = {hostColour(0xE0, 0xE0, 0xE0), hostColour(0x60, 0xA0, 0xFF),
                                          hostColour(0xFF, 0xE0, 0x60), hostColour(0x80, 0xE0, 0x80),
                                          hostColour(0xFF, 0xA0, 0xA0)};
constexpr int kIconRoom = 18;  // indent before the kind's name: the icon and a gap

// The filter menu: index 0 shows everything, the others one kind each.
const char *const kFilterItems[] = {"All kinds", "Cameras", "Lights", "Meshes", "Bones", nullptr};
constexpr int kFilterKinds[] = {Scene::kAllKinds, KIND_CAMERA, KIND_LIGHT, KIND_MESH, KIND_BONE};

// ---- Host control helpers --------------------------------------------------------------

LWControl *addArea(LWPanelFuncs *panels, LWPanelID panel, const char *kind, int width, int height) {
    LWPanControlDesc desc{};
    desc.type = LWT_AREA;
    desc.area.width = width;
    desc.area.height = height;
    return panels->addControl(panel, kind, &desc, "");
}

struct HotArea {
    int x, y, w, h;
};

HotArea hotArea(LWControl *control) {
    return {controlInt(control, CTL_HOTX), controlInt(control, CTL_HOTY), controlInt(control, CTL_HOTW),
            controlInt(control, CTL_HOTH)};
}

// A fully saturated colour around the hue circle, hue in degrees, at a brightness in
// percent.
void colourOf(int hue, int brightness, int &r, int &g, int &b) {
    hue = ((hue % 360) + 360) % 360;
    int rise = (hue % 60) * 255 / 60, fall = 255 - rise;
    switch (hue / 60) {
    case 0: r = 255, g = rise, b = 0; break;
    case 1: r = fall, g = 255, b = 0; break;
    case 2: r = 0, g = 255, b = rise; break;
    case 3: r = 0, g = fall, b = 255; break;
    case 4: r = rise, g = 0, b = 255; break;
    default: r = 255, g = 0, b = fall; break;
    }
    r = r * brightness / kFullBrightness;
    g = g * brightness / kFullBrightness;
    b = b * brightness / kFullBrightness;
}

Browser *self(void *data) { return static_cast<Browser *>(data); }
SceneItem *sceneItem(void *item) { return static_cast<SceneItem *>(item); }
bool isRow(void *item) { return item && item != reinterpret_cast<void *>(-1); }

}  // namespace

// ---- Building and taking down ------------------------------------------------------------

const char *Browser::build(GlobalFunc global, const Services &services) {
    global_ = global;
    s_ = services;
    if (s_.items)
        scene_.buildFrom(*s_.items, s_.interfaceInfo);
    else
        scene_.build();
    panel_ = s_.panels->create(kPanelTitle, s_.panels);
    if (!panel_) return "the host could not create the browser panel";
    if (const char *failure = addControls()) {
        destroy();
        return failure;
    }
    // The host calls the panel's mouse callbacks for a panel opened with PANF_MOUSETRAP.
    s_.panels->set(panel_, PAN_USERDATA, this);
    s_.panels->set(panel_, PAN_MOUSEBUTTON, reinterpret_cast<void *>(&Browser::onMouse));
    s_.panels->set(panel_, PAN_MOUSEMOVE, reinterpret_cast<void *>(&Browser::onMouse));
    s_.panels->set(panel_, PAN_USERDRAW, reinterpret_cast<void *>(&Browser::drawPanelExtras));
    arrange();
    s_.controls->listRefresh(list_);
    return nullptr;
}

const char *Browser::addControls() {
    const VeskPanelControls *c = s_.controls;
    setFilter(0);
    filterMenu_ = c->menuCreate(global_, panel_, kMenuWidth, filterLabel_, const_cast<const char **>(kFilterItems));
    if (!filterMenu_) return "the module could not create the filter menu";
    c->menuSetCallback(filterMenu_, &Browser::onFilterChosen, this);

    rebuild_ = addArea(s_.panels, panel_, control_kind::kArea, kButtonWidth, kButtonHeight);
    setControlPointer(rebuild_, CTL_USERDATA, this);
    setControlFunction(rebuild_, CTL_USEREVENT, &Browser::onRebuildPressed);
    setControlFunction(rebuild_, CTL_USERDRAW, &Browser::drawRebuildButton);

    list_ = c->listCreate(global_, panel_, kListWidth, kListHeight, kColumnWidths, kTreeColumn, 1, 1);
    if (!list_) return "the module could not create the scene list";
    c->listSetUserData(list_, this);
    c->listSetStateFunc(list_, &Browser::listState);
    c->listSetNextChildFunc(list_, &Browser::listNextChild);
    c->listSetCellDrawFunc(list_, &Browser::listCell);
    c->listSetClickFunc(list_, &Browser::listClick);
    c->listSetSelectFunc(list_, &Browser::listSelect);
    c->listSetDropFunc(list_, &Browser::listDrop);

    preview_ = addArea(s_.panels, panel_, control_kind::kCanvas, kPreviewWidth, kPreviewHeight);
    setControlPointer(preview_, CTL_USERDATA, this);
    setControlFunction(preview_, CTL_USERDRAW, &Browser::drawPreview);

    hueBar_ = c->scrollCreateHorizontal(global_, panel_, kHueBarLength);
    if (!hueBar_) return "the module could not create the hue bar";
    c->scrollSetRange(hueBar_, 0, 360);
    c->scrollSetSpan(hueBar_, kHueSpan);
    c->scrollSetPosition(hueBar_, 200);
    c->scrollSetCallback(hueBar_, &Browser::onColourChanged, this);

    brightnessBar_ = c->scrollCreateVertical(global_, panel_, kPreviewHeight);
    if (!brightnessBar_) return "the module could not create the brightness bar";
    c->scrollSetRange(brightnessBar_, 0, kFullBrightness + kBrightnessPage);
    c->scrollSetSpan(brightnessBar_, kBrightnessPage);
    c->scrollSetPosition(brightnessBar_, 0);
    c->scrollSetCallback(brightnessBar_, &Browser::onColourChanged, this);
    return nullptr;
}

// The host stacks controls in the order they were added; the layout tools then put them
// where the sketch in browser.h has them.
void Browser::arrange() {
    const VeskPanelTools *t = s_.tools;
    void *menu = s_.controls->menuControl(filterMenu_);
    void *list = s_.controls->listControl(list_);
    void *hue = s_.controls->scrollControl(hueBar_);
    void *brightness = s_.controls->scrollControl(brightnessBar_);
    t->placeRight(menu, rebuild_, 0);
    t->placeBelow(menu, list, 8);
    t->placeRight(list, preview_, 3);
    t->alignCenter(preview_, hue, 10);
    t->placeRight(preview_, brightness, 0);
    t->alignPanelRight(s_.panels, panel_, rebuild_, 3);
}

// The list detaches itself from its control; the menu button and the bars keep theirs,
// so they go only once the panel that calls them back has gone.
void Browser::destroy() {
    const VeskPanelControls *c = s_.controls;
    if (list_) c->listDestroy(list_);
    if (panel_) s_.panels->destroy(panel_);
    if (filterMenu_) c->menuDestroy(filterMenu_);
    if (hueBar_) c->scrollDestroy(hueBar_);
    if (brightnessBar_) c->scrollDestroy(brightnessBar_);
    list_ = nullptr;
    panel_ = nullptr;
    filterMenu_ = nullptr;
    hueBar_ = brightnessBar_ = nullptr;
    preview_ = rebuild_ = nullptr;
}

// ---- The panel's mouse and drawing ---------------------------------------------------------

// Every press, drag step and release goes through the list and then the bars, each with
// what the previous one answered, so that whichever has the mouse keeps it. The list
// comes first: it sees every press, also those meant for the bar, and so forgets the
// selection it would otherwise still make at the next release.
void Browser::onMouse(LWPanelID, void *data, int qualifiers, int x, int y) {
    Browser *b = self(data);
    const VeskPanelControls *c = b->s_.controls;
    void *captured = c->listEvent(b->list_, b->captured_, qualifiers, x, y);
    captured = c->scrollEvent(b->hueBar_, captured, qualifiers, x, y);
    b->captured_ = c->scrollEvent(b->brightnessBar_, captured, qualifiers, x, y);
    if (qualifiers & MOUSE_DOWN) b->s_.panelDraw->drawSizeGrip(b->s_.panels, b->panel_, 1);
}

void Browser::drawPanelExtras(LWPanelID, void *data, int) {
    Browser *b = self(data);
    b->s_.panelDraw->drawSizeGrip(b->s_.panels, b->panel_, 1);
}

void Browser::redrawPreview() { preview_->draw(preview_, DR_REFRESH); }

// The preview: a bevelled well with a checkerboard, the colour of the two bars as gradients,
// and the first selected item with its kind's icon and a row of arrows.
void Browser::drawPreview(LWControl *control, void *data, int mode) {
    Browser *b = self(data);
    const VeskPanelDraw *d = b->s_.panelDraw;
    void *panel = b->panel_;
    const DrawFuncs *f = b->s_.panels->drawFuncs;
    HotArea a = hotArea(control);
    if (mode == DR_ERASE) {
        f->drawBox(panel, LWP_BACKGROUND, a.x, a.y, a.w, a.h);
        return;
    }
    d->drawBevelBox(panel, f, a.x, a.y, a.w, a.h, 1, 1, kBevelDark, kBevelLight, kPreviewFill);
    d->drawChecker(panel, f, a.x + 8, a.y + 8, 48, 48, 8, 8, kCheckerA, kCheckerB, kCheckerBoth);

    int r, g, bl;
    colourOf(b->s_.controls->scrollGetPosition(b->hueBar_), b->brightness(), r, g, bl);
    d->drawHorzGradient(panel, f, a.x + 64, a.y + 8, a.w - 72, 22, r, g, bl, 255, 255, 255);
    d->drawVertGradient(panel, f, a.x + 64, a.y + 34, a.w - 72, 22, r, g, bl, 0, 0, 0);
    d->drawHorzGroove(panel, f, a.x + 8, a.y + 64, a.w - 16, 2);

    SceneItem *item = b->scene_.firstSelected();
    char line[48];
    d->drawOutlinedBevelBox(panel, f, a.x + 8, a.y + 72, a.w - 16, 44, 1, 1, kBevelLight, kBevelDark,
                            kInsetFill);
    if (item) {
        d->drawIcon(panel, f, a.x + 14, a.y + 78, kKindIcons[item->kind], kKindColours[item->kind],
                    kIconSecond);
        f->drawText(panel, item->name, kBlack, a.x + 34, a.y + 77);
        std::snprintf(line, sizeof line, "%d selected", b->scene_.selectedCount());
        f->drawText(panel, line, kBlack, a.x + 34, a.y + 95);
        if (!item->visible) d->drawIcon(panel, f, a.x + a.w - 28, a.y + 78, VESK_ICON_CROSS_SQUARE, kBlack, kWhite);
    } else {
        f->drawText(panel, "Nothing selected", kBlack, a.x + 14, a.y + 86);
    }

    d->drawVertGroove(panel, f, a.x + 100, a.y + 124, 22, 2);
    static constexpr int arrows[] = {VESK_ARROW_LEFT, VESK_ARROW_UP, VESK_ARROW_DOWN, VESK_ARROW_RIGHT};
    for (int i = 0; i < 4; ++i) {
        d->drawArrow(panel, f, a.x + 18 + 20 * i, a.y + 135, arrows[i], i % 3, kBlack);
        d->drawArrow(panel, f, a.x + 118 + 20 * i, a.y + 135, VESK_ARROW_DOUBLE_LEFT + i, VESK_ARROW_STYLE_SOLID,
                     kKindColours[i + 1]);
    }
    if (b->rebuildTotal_ > 0) {
        if (b->rebuilt_ == b->rebuildTotal_)
            std::snprintf(line, sizeof line, "Rebuilt all %d items", b->rebuildTotal_);
        else
            std::snprintf(line, sizeof line, "Rebuild stopped: %d of %d", b->rebuilt_, b->rebuildTotal_);
        f->drawText(panel, line, kBlack, a.x + 14, a.y + a.h - 24);
    }
}

void Browser::drawRebuildButton(LWControl *control, void *data, int mode) {
    Browser *b = self(data);
    const DrawFuncs *f = b->s_.panels->drawFuncs;
    HotArea a = hotArea(control);
    if (mode == DR_ERASE) {
        f->drawBox(b->panel_, LWP_BACKGROUND, a.x - 1, a.y - 1, a.w + 2, a.h + 2);
        return;
    }
    b->s_.panelDraw->drawGradientButton(b->panel_, f, a.x - 1, a.y - 1, a.w + 2, a.h + 2, 170, 184, 210, 0);
    f->drawText(b->panel_, "Rebuild scene", kBlack, a.x + 12, a.y + 2);
}

// ---- Menu, bar and button ----------------------------------------------------------------

void Browser::setFilter(int index) {
    std::snprintf(filterLabel_, sizeof filterLabel_, "Show: %s", kFilterItems[index]);
    scene_.setFilter(kFilterKinds[index]);
}

void Browser::onFilterChosen(VeskMenuButton *button, void *data, int index) {
    Browser *b = self(data);
    if (index < 0 || index >= static_cast<int>(sizeof kFilterKinds / sizeof *kFilterKinds)) return;
    b->setFilter(index);
    // The button shows our label text: repaint it now that the text changed.
    auto *control = static_cast<LWControl *>(b->s_.controls->menuControl(button));
    control->draw(control, DR_REFRESH);
    b->s_.controls->listRefresh(b->list_);
}

// Positions count from the top, brightness from the bottom.
int Browser::brightness() const {
    return kFullBrightness - s_.controls->scrollGetPosition(brightnessBar_);
}

// Both bars report here: a bar repaints itself once it has reported, so only the
// preview that shows the colour needs painting.
void Browser::onColourChanged(void *data, int) { self(data)->redrawPreview(); }

void Browser::onRebuildPressed(LWControl *, void *data) { self(data)->rebuildScene(); }

// A long operation: one step per scene item, reported through a progress window. When
// the user closes the window, updateProgress asks whether to stop; "no" carries on.
void Browser::rebuildScene() {
    const VeskPanelProgress *p = s_.progress;
    VeskProgressPanel *progress = p->newProgress(global_);
    if (!progress) return;
    p->setAbortText(progress, "Rebuild scene", "Stop rebuilding the scene?",
                    "Items already rebuilt stay rebuilt.");
    p->setProgressTotal(progress, scene_.count());
    rebuildTotal_ = scene_.count();
    rebuilt_ = 0;
    if (p->openProgress(progress, kProgressTitle) >= 0) {
        char text[64];
        for (int i = 0; i < scene_.count(); ++i) {
            std::snprintf(text, sizeof text, "Item %d of %d", i + 1, scene_.count());
            if (!p->updateProgress(progress, i + 1, text)) break;  // the user chose to stop
            rebuilt_ = i + 1;
        }
    }
    p->freeProgress(progress);
    redrawPreview();
}

// ---- The tree list's callbacks -------------------------------------------------------------

int Browser::listState(VeskTreeList *, void *data, void *item, int query) {
    SceneItem *i = sceneItem(item);
    switch (query) {
    case VESK_LIST_SELECTED: return i->selected;
    case VESK_LIST_HAS_CHILDREN: return self(data)->scene_.hasShownChildren(i);
    case VESK_LIST_COLLAPSED: return i->collapsed;
    default: return 0;
    }
}

void *Browser::listNextChild(VeskTreeList *, void *data, void *parent, void *previous) {
    return self(data)->scene_.nextShownChild(sceneItem(parent), sceneItem(previous));
}

// Names in the tree column, a check mark for visible items, and the kind's icon (painted
// here into the column's raster, in the room that phase 1 asks for) before its name.
intptr_t Browser::listCell(VeskTreeList *, void *data, void *item, int column, void *raster, int phase,
                           int x, int y, int, int) {
    Browser *b = self(data);
    if (!item) return phase == VESK_LIST_CELL_TEXT ? reinterpret_cast<intptr_t>(kColumnTitles[column]) : 0;
    SceneItem *i = sceneItem(item);
    switch (phase) {
    case VESK_LIST_CELL_INDENT:
        if (column != kKindColumn) return 0;
        b->s_.rasterDraw->drawIcon(raster, b->s_.rasters, x, y + 1, kKindIcons[i->kind],
                                   kKindColours[i->kind], kIconSecond);
        return kIconRoom;
    case VESK_LIST_CELL_TEXT:
        if (column == kTreeColumn) return reinterpret_cast<intptr_t>(i->name);
        if (column == kVisibleColumn) return i->visible ? VESK_LIST_CELL_CHECK : 0;
        return reinterpret_cast<intptr_t>(Scene::kindName(i->kind));
    default: return 0;
    }
}

// A click in the check column toggles visibility and ends the press; a click below the
// last row clears the selection.
int Browser::listClick(VeskTreeList *, void *data, void *item, int column, int, int, int, int) {
    Browser *b = self(data);
    if (item == reinterpret_cast<void *>(-1)) {
        b->scene_.selectOnly(nullptr);
        b->redrawPreview();
        return 3;
    }
    if (isRow(item) && column == kVisibleColumn) {
        sceneItem(item)->visible = !sceneItem(item)->visible;
        b->redrawPreview();
        return 3;
    }
    return 0;
}

int Browser::listSelect(VeskTreeList *, void *data, void *item, int, int action) {
    Browser *b = self(data);
    SceneItem *i = sceneItem(item);
    switch (action) {
    case VESK_LIST_SELECT_ONLY: b->scene_.selectOnly(i); break;
    case VESK_LIST_SELECT_ADD: i->selected = true; break;
    case VESK_LIST_DESELECT: i->selected = false; break;
    case VESK_LIST_COLLAPSE: i->collapsed = true; break;
    case VESK_LIST_EXPAND: i->collapsed = false; break;
    case VESK_LIST_BATCH_END: b->redrawPreview(); break;
    default: break;
    }
    return 0;
}

// While dragging: accept a sound target (turning "into" an item that takes no children
// into "after" it); at the release: move the item.
void *Browser::listDrop(VeskTreeList *, void *data, void *dragged, void *target, int *position, int commit) {
    Scene &scene = self(data)->scene_;
    SceneItem *from = sceneItem(dragged), *to = sceneItem(target);
    if (*position == DROP_INTO && !scene.canDrop(from, to, DROP_INTO)) *position = DROP_AFTER;
    if (!scene.canDrop(from, to, *position)) return nullptr;
    if (commit) scene.move(from, to, *position);
    return target;
}
