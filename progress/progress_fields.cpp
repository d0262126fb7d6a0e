// The stored values of a progress object. Setting draws nothing: the next checkAbort or
// host repaint shows the change.
#include "progress/progress_panel.h"

namespace vesk::progress {

void setAbortText(ProgressPanel *p, const char *title, const char *line1, const char *line2) {
    if (!p) return;
    p->abortTitle.set(title);
    p->abortLine1.set(line1);
    p->abortLine2.set(line2);
}

int getProgressTotal(ProgressPanel *p) { return p ? p->total : 0; }

void setProgressTotal(ProgressPanel *p, int total) {
    if (p) p->total = total;
}

int getProgressValue(ProgressPanel *p) { return p ? p->value : 0; }

void setProgressValue(ProgressPanel *p, int value) {
    if (p) p->value = value;
}

const char *getProgressText(ProgressPanel *p) { return p ? p->text.get() : nullptr; }

void setProgressText(ProgressPanel *p, const char *text) {
    if (p) p->text.set(text);
}

void incrementProgress(ProgressPanel *p) {
    if (p) ++p->value;
}

void setProgressValueText(ProgressPanel *p, int value, const char *text) {
    if (!p) return;
    p->value = value;
    p->text.set(text);
}

void *getHostPanel(ProgressPanel *p) { return p ? p->panel : nullptr; }

}  // namespace vesk::progress
