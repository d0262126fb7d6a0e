// The stored values of a progress object. Setting draws nothing: the next checkAbort or
// host repaint shows the change.
#include "progress/progress_panel.h"

namespace vesk::progress {

// checkAbort reads these once the host says the window is down: a stored title or line1 that is
// null falls back to its built-in question, while line2 goes to the host as it is, null or not.
void setAbortText(VeskProgressPanel *p, const char *title, const char *line1, const char *line2) {
    if (!p) return;
    p->abortTitle.set(title);
    p->abortLine1.set(line1);
    p->abortLine2.set(line2);
}

int getProgressTotal(VeskProgressPanel *p) { return p ? p->total : 0; }

void setProgressTotal(VeskProgressPanel *p, int total) {
    if (p) p->total = total;
}

int getProgressValue(VeskProgressPanel *p) { return p ? p->value : 0; }

void setProgressValue(VeskProgressPanel *p, int value) {
    if (p) p->value = value;
}

const char *getProgressText(VeskProgressPanel *p) { return p ? p->text.get() : nullptr; }

void setProgressText(VeskProgressPanel *p, const char *text) {
    if (p) p->text.set(text);
}

// The value is not held to total: at the starting total of 100, one more call stores 101.
void incrementProgress(VeskProgressPanel *p) {
    if (p) ++p->value;
}

void setProgressValueText(VeskProgressPanel *p, int value, const char *text) {
    if (!p) return;
    p->value = value;
    p->text.set(text);
}

// Null until openProgress has built a panel, and not to be kept across a reopening, which destroys
// the old panel first.
void *getHostPanel(VeskProgressPanel *p) { return p ? p->panel : nullptr; }

}  // namespace vesk::progress
