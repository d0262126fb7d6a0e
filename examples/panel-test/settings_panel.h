// A small client panel: a bevelled header painted through Vesk_PanelDraw and a
// "Quality" menu button from Vesk_PanelControls. It is written the way a plug-in would
// write it, against the client header and the host's declarations only.
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "vesk_panels.h"

struct SettingsPanel {
    GlobalFunc global = nullptr;
    LWPanelFuncs *panels = nullptr;
    const VeskPanelDraw *draw = nullptr;
    const VeskPanelControls *controls = nullptr;
    LWPanelID panel = nullptr;
    LWControl *header = nullptr;
    VeskMenuButton *quality = nullptr;
    int chosenQuality = 0;  // index into the quality items
};

// Builds the panel; on failure leaves nothing behind and answers false.
bool createSettings(SettingsPanel &s, GlobalFunc global);
void destroySettings(SettingsPanel &s);

// Opens the window as a dialog with Continue and Cancel; answers 1 when the user pressed
// Continue, 0 for Cancel or a closed window.
int runSettings(SettingsPanel &s);
