// Life cycle of a progress object and the check that lets the panel handle its events.
//
// One step of a client's loop: updateProgress -> checkAbort -> canvas draw (the host
// calls drawProgress) -> panel handle; when handle reports the window closed, the abort
// question, then either the open flag cleared (abort) or the window shown again.
#include "base/life_cycle.h"
#include "base/shared_records.h"
#include "base/heap.h"
#include "progress/progress_panel.h"

namespace vesk::progress {
namespace {

constexpr char kCreationError[] = "Error creating progress panel, aborting";
constexpr char kAbortQuestion[] = "Abort Processing?";

constexpr int kCanvasWidth = 400;
constexpr int kCanvasHeight = 20;
constexpr int kNoPanel = -1;       // openProgress: nothing could be shown
constexpr int kWindowClosed = -1;  // the panel's handle: the window is down

void showPanel(VeskProgressPanel *p) { p->panelFuncs->open(p->panel, PANF_PASSALLKEYS); }

void destroyPanel(VeskProgressPanel *p) {
    p->panelFuncs->destroy(p->panel);
    p->panel = nullptr;
    p->canvas = nullptr;
}

void reportCreationFailure(VeskProgressPanel *p) {
    if (p->messages) p->messages->error(kCreationError, nullptr);
}

void finishProgress(VeskProgressPanel *p) { destroy(p); }
using ProgressCall = CallScope<VeskProgressPanel, finishProgress>;

}  // namespace

// The two services are taken without a later release.
VeskProgressPanel *newProgress(VeskGlobalFunc global) {
    if (!global) return nullptr;
    VeskProgressPanel *p = create<VeskProgressPanel>();
    if (!p) return nullptr;
    p->messages = transientService<LWMessageFuncs>(global, kMessageServiceName);
    p->panelFuncs = transientService<LWPanelFuncs>(global, kPanelServiceName);
    return p;
}

// An open object (even with its window closed by closeProgress) is left as it is;
// otherwise any old panel is replaced by a new one.
int openProgress(VeskProgressPanel *p, const char *title) {
    if (!p) return 0;
    if (p->open) return 1;
    if (!p->panelFuncs) {
        reportCreationFailure(p);
        return kNoPanel;
    }
    if (p->panel) destroyPanel(p);
    p->panel = p->panelFuncs->create(title, p->panelFuncs);
    if (p->panel)
        p->canvas = addArea(p->panelFuncs, p->panel, control_kind::kCanvas, kCanvasWidth, kCanvasHeight);
    if (!p->canvas) {
        if (p->panel) destroyPanel(p);
        reportCreationFailure(p);
        return kNoPanel;
    }
    setPointer(p->canvas, CTL_USERDATA, p);
    setCallback(p->canvas, CTL_USEREVENT, nullptr);
    setCallback(p->canvas, CTL_USERDRAW, reinterpret_cast<void (*)(void)>(drawProgress));
    p->open = true;
    return p->panelFuncs->open(p->panel, PANF_PASSALLKEYS);
}

void closeProgress(VeskProgressPanel *p) {
    if (p && p->panel) p->panelFuncs->close(p->panel);
}

int isProgressOpen(VeskProgressPanel *p) { return p && p->open ? 1 : 0; }

int checkAbort(VeskProgressPanel *p) {
    if (!p) return 0;
    if (!p->open) return 1;
    ProgressCall call(p);
    p->canvas->draw(p->canvas, DR_REFRESH);
    const int handled = p->panelFuncs->handle(p->panel, 0);
    if (p->destroyed) return 0;  // freed by the client meanwhile: the loop stops
    if (handled != kWindowClosed) return 1;
    // Without message services nobody can be asked: carry on as after a no.
    if (p->messages) {
        const char *title = p->abortTitle.get() ? p->abortTitle.get() : kAbortQuestion;
        const char *line1 = p->abortLine1.get() ? p->abortLine1.get() : kAbortQuestion;
        if (p->messages->yesNo(title, line1, p->abortLine2.get()) == MSG_YES) {
            p->open = false;
            return 0;
        }
    }
    showPanel(p);
    return 1;
}

int updateProgress(VeskProgressPanel *p, int value, const char *text) {
    if (!p) return 0;
    p->value = value;
    p->text.set(text);
    return checkAbort(p);
}

void freeProgress(VeskProgressPanel *p) {
    if (!p || p->destroyed) return;
    if (p->panel) {
        p->panelFuncs->close(p->panel);
        destroyPanel(p);
    }
    if (p->activeCalls > 0)
        p->destroyed = true;
    else
        destroy(p);
}

}  // namespace vesk::progress
