// A small client panel that mixes the host's own controls with the module's: a bevelled
// header painted through Vesk_PanelDraw, a "Name" field, a "Shadows" check box and a
// "Samples" slider of the host, a "Quality" menu button and a "Passes" tree list from
// Vesk_PanelControls, and the host's "Render" button. It is written the way a plug-in
// would write it, against the client header and the host's declarations only.
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "vesk_panels.h"

// The render passes the tree list shows: a pass and the ones under it.
struct Pass {
    const char *name;
    int parent;  // the index of the pass it is under, -1 for none
    bool selected, collapsed;
};

struct SettingsPanel {
    GlobalFunc global = nullptr;
    LWPanelFuncs *panels = nullptr;
    const VeskPanelDraw *draw = nullptr;
    const VeskPanelControls *controls = nullptr;
    const VeskPanelTools *tools = nullptr;
    LWPanelID panel = nullptr;
    LWControl *header = nullptr;
    LWControl *name = nullptr, *shadows = nullptr, *samples = nullptr, *render = nullptr;
    VeskMenuButton *quality = nullptr;
    VeskTreeList *passes = nullptr;
    void *captured = nullptr;  // what the tree list answered the last mouse event

    // What the user has set, as the controls' events report it.
    char sceneName[64] = "Untitled";
    int castShadows = 1;
    int sampleCount = 8;
    int chosenQuality = 0;  // index into the quality items
    int renders = 0;        // presses of Render
    Pass pass[5] = {{"Beauty", -1, false, false},
                    {"Diffuse", 0, false, false},
                    {"Specular", 0, false, false},
                    {"Depth", -1, false, false},
                    {"Normals", -1, false, false}};
};

// Builds the panel; on failure leaves nothing behind and answers false.
bool createSettings(SettingsPanel &s, GlobalFunc global);
void destroySettings(SettingsPanel &s);

// Opens the window as a dialog with Continue and Cancel; answers 1 when the user pressed
// Continue, 0 for Cancel or a closed window.
int runSettings(SettingsPanel &s);
