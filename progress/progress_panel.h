// The progress object behind Vesk_PanelProgress: a non-blocking host panel with one
// canvas control showing a bar and a line of text, and the abort question asked when the
// user has closed the window.
//
// States: created (no panel) -> open (openProgress) -> closed (closeProgress: the window
// is down, the open flag stays) or aborted (the user closed it and answered yes: the
// flag is cleared, the panel kept until the next openProgress builds a new one).
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"
#include "include/vesk_panels.h"
#include "progress/owned_text.h"

struct VeskProgressPanel {
    LWMessageFuncs *messages = nullptr;   // null when the host has none
    LWPanelFuncs *panelFuncs = nullptr;   // null when the host has none
    LWPanelID panel = nullptr;
    LWControl *canvas = nullptr;
    int total = 100;
    int value = 0;
    vesk::progress::OwnedText text;
    bool open = false;
    vesk::progress::OwnedText abortTitle, abortLine1, abortLine2;
    // A client may free the object from a callback the host makes inside the panel's
    // handle(): the check under way then stops, and the object is freed when it returns.
    int activeCalls = 0;
    bool destroyed = false;
};

namespace vesk::progress {

// progress_panel.cpp: life cycle and the abort check.
VeskProgressPanel *newProgress(VeskGlobalFunc global);
int openProgress(VeskProgressPanel *progress, const char *title);
void closeProgress(VeskProgressPanel *progress);
int isProgressOpen(VeskProgressPanel *progress);
int checkAbort(VeskProgressPanel *progress);
int updateProgress(VeskProgressPanel *progress, int value, const char *text);
void freeProgress(VeskProgressPanel *progress);

// progress_fields.cpp: stored values; none of these redraws.
void setAbortText(VeskProgressPanel *progress, const char *title, const char *line1, const char *line2);
int getProgressTotal(VeskProgressPanel *progress);
void setProgressTotal(VeskProgressPanel *progress, int total);
int getProgressValue(VeskProgressPanel *progress);
void setProgressValue(VeskProgressPanel *progress, int value);
const char *getProgressText(VeskProgressPanel *progress);
void setProgressText(VeskProgressPanel *progress, const char *text);
void incrementProgress(VeskProgressPanel *progress);
void setProgressValueText(VeskProgressPanel *progress, int value, const char *text);
void *getHostPanel(VeskProgressPanel *progress);

// draw_progress.cpp: the canvas's draw callback; user data is the VeskProgressPanel.
void drawProgress(LWControl *control, void *userData, int mode);

}  // namespace vesk::progress
