// VeskMenuButton: a one-line button with a label and a drop-down arrow that pops up a host
// context menu. Its items are fixed texts or come from two client callbacks; the index
// chosen becomes the menu's initial item next time and is reported to the client.
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"

struct VeskMenuButton {
    LWPanelFuncs *panelFuncs = nullptr;
    LWRasterFuncs *rasterFuncs = nullptr;
    ContextMenuFuncs *contextMenuFuncs = nullptr;
    LWPanelID panel = nullptr;
    LWControl *control = nullptr;  // the button's area control
    void *menu = nullptr;          // the host context menu
    const char *label = nullptr;   // the client's; null shows "(unknown)"
    VeskMenuSelectFunc select = nullptr;
    void *callbackData = nullptr;  // handed to all three client callbacks
    VeskMenuCountFunc countFunc = nullptr;  // menuCreateFunc only
    VeskMenuNameFunc nameFunc = nullptr;    // menuCreateFunc only
    int itemCount = 0;                      // menuCreate only
    const char **items = nullptr;           // the client's; menuCreate only
    int currentItem = 0;           // last index chosen, the menu's initial item
    GlobalFunc global = nullptr;
    int activeCalls = 0;           // deploys and menu callbacks under way
    unsigned char destroyed = 0;   // by a callback under way; freed when the last call returns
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
