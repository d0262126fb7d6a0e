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

struct ProgressPanel {
    explicit ProgressPanel(GlobalFunc g) : global(g) {}

    GlobalFunc global;
    LWMessageFuncs *messages = nullptr;   // null when the host has none
    LWPanelFuncs *panelFuncs = nullptr;   // null when the host has none
    LWPanelID panel = nullptr;
    LWControl *canvas = nullptr;
    int total = 100;
    int value = 0;
    vesk::progress::OwnedText text;
    bool open = false;
    vesk::progress::OwnedText abortTitle, abortLine1, abortLine2;
};

namespace vesk::progress {

// progress_panel.cpp: life cycle and the abort check.
ProgressPanel *newProgress(VeskGlobalFunc global);
int openProgress(ProgressPanel *progress, const char *title);
void closeProgress(ProgressPanel *progress);
int isProgressOpen(ProgressPanel *progress);
int checkAbort(ProgressPanel *progress);
int updateProgress(ProgressPanel *progress, int value, const char *text);
void freeProgress(ProgressPanel *progress);

// progress_fields.cpp: stored values; none of these redraws.
void setAbortText(ProgressPanel *progress, const char *title, const char *line1, const char *line2);
int getProgressTotal(ProgressPanel *progress);
void setProgressTotal(ProgressPanel *progress, int total);
int getProgressValue(ProgressPanel *progress);
void setProgressValue(ProgressPanel *progress, int value);
const char *getProgressText(ProgressPanel *progress);
void setProgressText(ProgressPanel *progress, const char *text);
void incrementProgress(ProgressPanel *progress);
void setProgressValueText(ProgressPanel *progress, int value, const char *text);
void *getHostPanel(ProgressPanel *progress);

// draw_progress.cpp: the canvas's draw callback; user data is the ProgressPanel.
void drawProgress(LWControl *control, void *userData, int mode);

}  // namespace vesk::progress
