// The scene browser: one panel that puts every service of the module to work.
//
//   +------------------------------------------------------------------------+
//   | [Show: All kinds v]                                     [ Rebuild... ] |
//   | +- Name --------+ Visible + Kind -----+   +- preview canvas -+  +-+    |
//   | | > Set 1       |   v     | [] Group  |   |  bevel, gradient,|  |=|    |
//   | |   Camera 1    |   v     | [] Camera |   |  icons, arrows   |  | |    |
//   | |   ...         |         |           |   +------------------+  +-+    |
//   | +-------------------------------------+   [==== hue bar ====]          |
//   |                                                                     // |
//   +------------------------------------------------------------------------+
//
// The menu button filters the kinds, the tree list shows the scene (select, expand,
// drag and drop, visibility by clicking the check column), two standalone scroll bars
// set the colour of the preview (the hue bar below it, the brightness bar beside it,
// brightest at the top), the preview is painted with Vesk_PanelDraw, the panel's
// corner carries the size grip, and Rebuild runs a long operation under a progress
// window.
#pragma once

#include "examples/showcase/scene.h"
#include "host/module_record.h"
#include "host/panel_services.h"
#include "host/scene_info.h"
#include "include/vesk_panels.h"

struct Services {
    LWPanelFuncs *panels;
    LWRasterFuncs *rasters;
    const VeskPanelControls *controls;
    const VeskPanelTools *tools;
    const VeskPanelProgress *progress;
    const VeskPanelDraw *panelDraw;
    const VeskRasterDraw *rasterDraw;
    // The host's scene, for the browser that shows it (both null: the synthetic scene).
    const LWItemInfo *items;
    const LWInterfaceInfo *interfaceInfo;
};

class Browser {
public:
    // Builds the panel; on failure everything made so far is taken down again and the
    // answer is a text saying what failed.
    const char *build(GlobalFunc global, const Services &services);
    LWPanelID panel() const { return panel_; }
    void destroy();

private:
    const char *addControls();
    void arrange();
    void rebuildScene();  // the long operation
    void redrawPreview();
    void setFilter(int index);
    int brightness() const;  // percent, from the brightness bar

    // Host and module callbacks: each gets the browser back as its user data.
    static void onMouse(LWPanelID panel, void *data, int qualifiers, int x, int y);
    static void drawPanelExtras(LWPanelID panel, void *data, int mode);
    static void drawPreview(LWControl *control, void *data, int mode);
    static void drawRebuildButton(LWControl *control, void *data, int mode);
    static void onRebuildPressed(LWControl *control, void *data);
    static void onFilterChosen(VeskMenuButton *button, void *data, int index);
    static void onColourChanged(void *data, int position);

    static int listState(VeskTreeList *list, void *data, void *item, int query);
    static void *listNextChild(VeskTreeList *list, void *data, void *parent, void *previous);
    static intptr_t listCell(VeskTreeList *list, void *data, void *item, int column, void *raster,
                             int phase, int x, int y, int width, int height);
    static int listClick(VeskTreeList *list, void *data, void *item, int column, int qualifiers,
                         int x, int y, int reserved);
    static int listSelect(VeskTreeList *list, void *data, void *item, int column, int action);
    static void *listDrop(VeskTreeList *list, void *data, void *dragged, void *target, int *position,
                          int commit);

    GlobalFunc global_ = nullptr;
    Services s_{};
    Scene scene_;
    LWPanelID panel_ = nullptr;
    VeskMenuButton *filterMenu_ = nullptr;
    VeskTreeList *list_ = nullptr;
    VeskScrollBar *hueBar_ = nullptr;
    VeskScrollBar *brightnessBar_ = nullptr;
    LWControl *preview_ = nullptr;
    LWControl *rebuild_ = nullptr;
    void *captured_ = nullptr;  // what the last listEvent / scrollEvent answered
    char filterLabel_[32] = "";
    int rebuilt_ = 0, rebuildTotal_ = 0;  // items done by the last rebuild, of how many
};
