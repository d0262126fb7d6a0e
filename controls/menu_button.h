// VeskMenuButton: a one-line button with a label and a drop-down arrow that pops up a host
// context menu. Its items are fixed texts or come from two client callbacks; the index
// chosen becomes the menu's initial item next time and is reported to the client.
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

struct VeskMenuButton {
    LWPanelFuncs *panelFuncs;
    LWRasterFuncs *rasterFuncs;
    ContextMenuFuncs *contextMenuFuncs;
    LWPanelID panel;
    LWControl *control;       // the button's area control
    void *menu;               // the host context menu
    const char *label;        // the client's; null shows "(unknown)"
    VeskMenuSelectFunc select;
    void *callbackData;       // handed to all three client callbacks
    VeskMenuCountFunc countFunc;  // menuCreateFunc only
    VeskMenuNameFunc nameFunc;    // menuCreateFunc only
    int itemCount;            // menuCreate only
    const char **items;       // the client's; menuCreate only
    int currentItem;          // last index chosen, the menu's initial item
    GlobalFunc global;
    int activeCalls;          // deploys and menu callbacks under way
    unsigned char destroyed;  // by a callback under way; freed when the last call returns

    VeskMenuButton(GlobalFunc global, LWPanelID panel, const char *label, const char **items,
               VeskMenuNameFunc nameFunc, VeskMenuCountFunc countFunc);
    // Releases what the button was granted: the menu, then each service in order.
    ~VeskMenuButton();
    // Acquires the services, adds the area control and creates the menu; false at the
    // first of them that the host refuses.
    bool attach(int width);
    // Takes the control's draw and event callbacks off the button.
    void detach();
    VeskMenuButton(const VeskMenuButton &) = delete;
    VeskMenuButton &operator=(const VeskMenuButton &) = delete;
};

namespace vesk {

// The slots of the PanelControls table (0 to 5).
VeskMenuButton *menuCreate(VeskGlobalFunc global, void *panel, int width, const char *label,
                       const char **items);
VeskMenuButton *menuCreateFunc(VeskGlobalFunc global, void *panel, int width, const char *label,
                           VeskMenuNameFunc nameFunc, VeskMenuCountFunc countFunc);
void menuSetCallback(VeskMenuButton *button, VeskMenuSelectFunc select, void *data);
int menuDeploy(VeskMenuButton *button, int force);
void *menuControl(VeskMenuButton *button);
void menuDestroy(VeskMenuButton *button);

// What the host calls back: the control's draw and event callbacks, and the context
// menu's item count and item names. The user data is always the button.
void menuDraw(LWControl *control, void *button, int mode);
void menuEventHandler(LWControl *control, void *button);
int menuCountItems(void *button);
const char *menuItemName(void *button, int index);

}  // namespace vesk
