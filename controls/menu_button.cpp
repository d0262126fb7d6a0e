#include "controls/menu_button.h"

#include "draw/colours.h"
#include "draw/fills.h"
#include "draw/glyphs/arrows.h"
#include "base/life_cycle.h"
#include "base/shared_records.h"
#include "base/heap.h"

namespace vesk {
namespace {

constexpr int kFaceRed = 184, kFaceGreen = 196, kFaceBlue = 184;
constexpr int kTextColour = colour::kBlack;
constexpr int kEmbossLight = colour::kTintedLight;  // the highlight of a disabled button
constexpr int kEmbossDark = colour::kTintedDark;
constexpr int kTextX = 5, kTextY = 3;
constexpr int kArrowInset = 12;        // from the right edge to the arrow's centre
constexpr int kHighlightArrowInset = 9;
constexpr int kBorder = 1;              // the picture covers the hot area and one more pixel
constexpr int kWidthTrim = 2;           // the hot area is the requested width less this
constexpr int kHeightPad = 4;           // over the host's text height
constexpr const char kUnknownLabel[] = "(unknown)";

VeskMenuButton *self(void *button) { return static_cast<VeskMenuButton *>(button); }

// Gives back what the button was granted: the menu, then each service in order; and the
// record.
void freeButton(VeskMenuButton *button) {
    if (button->menu) button->contextMenuFuncs->destroy(button->menu);
    releaseServices(*button);
    destroy(button);
}
using MenuCall = CallScope<VeskMenuButton, freeButton>;

int countTexts(const char **items) {
    int count = 0;
    if (items)
        while (items[count]) ++count;
    return count;
}

template <class F>
void (*erased(F callback))(void) {
    return reinterpret_cast<void (*)(void)>(callback);
}

void drawFace(VeskMenuButton *button, LWRasterID raster, int w, int h, int flags) {
    const DrawTarget target(raster, button->rasterFuncs);
    const LWRasterFuncs &draw = *button->rasterFuncs;
    const char *text = button->label ? button->label : kUnknownLabel;
    const int arrowX = w - kArrowInset;
    const int arrowY = h / 2 - 1;

    drawGradientButton(target, 0, 0, w, h, kFaceRed, kFaceGreen, kFaceBlue, false);
    if (flags == CTLF_DISABLE) {
        // Disabled and nothing else: a light copy behind a dark one reads as embossed.
        drawArrow(target, w - kHighlightArrowInset, h / 2, VESK_ARROW_DROP_DOWN,
                  VESK_ARROW_STYLE_SOLID, kEmbossLight);
        draw.drawText(raster, text, kEmbossLight, kTextX + 1, kTextY + 1);
        drawArrow(target, arrowX, arrowY, VESK_ARROW_DROP_DOWN, VESK_ARROW_STYLE_SOLID, kEmbossDark);
        draw.drawText(raster, text, kEmbossDark, kTextX, kTextY);
    } else {
        drawArrow(target, arrowX, arrowY, VESK_ARROW_DROP_DOWN, VESK_ARROW_STYLE_SOLID, kTextColour);
        draw.drawText(raster, text, kTextColour, kTextX, kTextY);
    }
}

// ---- Life cycle -------------------------------------------------------------------------

// Takes the control's draw and event callbacks off the button.
void detach(VeskMenuButton *button) {
    setCallback(button->control, CTL_USERDRAW, nullptr);
    setCallback(button->control, CTL_USEREVENT, nullptr);
}

// Acquires the services, adds the area control and creates the menu; false at the first
// of them that the host refuses.
bool attach(VeskMenuButton *button, int width) {
    if (!acquireServices(*button)) return false;
    LWPanelFuncs *panelFuncs = button->panelFuncs;
    button->control = addArea(panelFuncs, button->panel, control_kind::kArea, width - kWidthTrim,
                              textHeight(panelFuncs) + kHeightPad);
    if (!button->control) return false;
    setPointer(button->control, CTL_USERDATA, button);
    setCallback(button->control, CTL_USEREVENT, erased(&menuEventHandler));
    setCallback(button->control, CTL_USERDRAW, erased(&menuDraw));

    // The description still holds the area's width, which the pop-up keeps as its own.
    controlDesc.type = LWT_POPUP;
    controlDesc.popup.countFn = menuCountItems;
    controlDesc.popup.nameFn = menuItemName;
    button->menu = button->contextMenuFuncs->create(&controlDesc, button);
    if (!button->menu) {
        // The control stays on the panel; it must not call back into a freed button.
        detach(button);
        return false;
    }
    return true;
}

VeskMenuButton *newButton(GlobalFunc global, LWPanelID panel, int width, const char *label,
                      const char **items, VeskMenuNameFunc nameFunc, VeskMenuCountFunc countFunc) {
    if (!global || !panel) return nullptr;
    VeskMenuButton *button = create<VeskMenuButton>();
    if (!button) return nullptr;
    button->global = global;
    button->panel = panel;
    button->label = label;
    button->items = items;
    button->itemCount = countTexts(items);
    button->nameFunc = nameFunc;
    button->countFunc = countFunc;
    if (!attach(button, width)) {
        freeButton(button);
        return nullptr;
    }
    return button;
}

}  // namespace

VeskMenuButton *menuCreate(VeskGlobalFunc global, void *panel, int width, const char *label,
                       const char **items) {
    return newButton(global, panel, width, label, items, nullptr, nullptr);
}

VeskMenuButton *menuCreateFunc(VeskGlobalFunc global, void *panel, int width, const char *label,
                           VeskMenuNameFunc nameFunc, VeskMenuCountFunc countFunc) {
    return newButton(global, panel, width, label, nullptr, nameFunc, countFunc);
}

// From inside a deploy or a menu callback the host may still be showing the menu: it is
// destroyed with the button when the outermost call returns.
void menuDestroy(VeskMenuButton *button) {
    if (!button) return;
    if (!button->activeCalls) {
        freeButton(button);
        return;
    }
    if (!button->destroyed) detach(button);
    button->destroyed = 1;
}

// ---- Client entries -----------------------------------------------------------------------

void menuSetCallback(VeskMenuButton *button, VeskMenuSelectFunc select, void *data) {
    if (!button) return;
    button->select = select;
    button->callbackData = data;
}

int menuDeploy(VeskMenuButton *button, int force) {
    if (!button) return -1;
    MenuCall call(button);
    if (!force && getInt(button->control, CTL_FLAGS) != 0) return -1;
    int chosen = button->contextMenuFuncs->deploy(button->menu, button->panel, button->currentItem);
    if (button->destroyed) return -1;  // by a count or name callback: nothing is chosen
    if (chosen != -1) {
        button->currentItem = chosen;
        if (button->select) button->select(button, button->callbackData, chosen);
    }
    return chosen;
}

void *menuControl(VeskMenuButton *button) { return button ? button->control : nullptr; }

// ---- Host callbacks -------------------------------------------------------------------------

// A destroyed button, still shown by the host, has no items to ask the client about.
int menuCountItems(void *userData) {
    VeskMenuButton *button = self(userData);
    MenuCall call(button);
    if (button->destroyed) return 0;
    return button->countFunc ? button->countFunc(button, button->callbackData) : button->itemCount;
}

const char *menuItemName(void *userData, int index) {
    VeskMenuButton *button = self(userData);
    MenuCall call(button);
    if (button->destroyed) return emptyString;
    if (button->nameFunc) return button->nameFunc(button, button->callbackData, index);
    if (index >= 0 && index < button->itemCount) return button->items[index];
    return emptyString;
}

void menuEventHandler(LWControl *, void *button) { menuDeploy(self(button), 0); }

void menuDraw(LWControl *control, void *userData, int mode) {
    VeskMenuButton *button = self(userData);
    const int x = getInt(control, CTL_HOTX) - kBorder;
    const int y = getInt(control, CTL_HOTY) - kBorder;
    const int w = getInt(control, CTL_HOTW) + 2 * kBorder;
    const int h = getInt(control, CTL_HOTH) + 2 * kBorder;
    LWRasterFuncs *rasters = button->rasterFuncs;
    LWRasterID raster = rasters->create(w, h, 0);
    if (!raster) return;  // nothing to paint into: the button is not drawn
    const int flags = getInt(control, CTL_FLAGS);

    if (mode == DR_ERASE) {
        // Hidden and nothing else: leave the panel as it is (the raster still goes back).
        if (flags == CTLF_INVISIBLE) {
            rasters->destroy(raster);
            return;
        }
        rasters->drawBox(raster, LWP_BACKGROUND, 0, 0, w, h);
    } else {
        drawFace(button, raster, w, h, flags);
    }
    rasters->blitPanel(raster, 0, 0, button->panel, x, y, w, h);
    rasters->destroy(raster);
}

}  // namespace vesk
