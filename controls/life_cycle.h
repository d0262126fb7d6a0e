// The steps every control shares: its host services acquired at creation and released
// at destruction, and its one host control added through the static description.
#pragma once

#include "host/module_record.h"
#include "host/panel_services.h"

namespace vesk {

inline constexpr const char kPanelServices[] = "LWPanelServices";
inline constexpr const char kRasterServices[] = "RasterServices";
inline constexpr const char kContextMenuServices[] = "ContextMenuServices";

template <class T>
T *acquireService(GlobalFunc global, const char *name) {
    return static_cast<T *>(global(name, GFUSE_ACQUIRE));
}

inline void releaseService(GlobalFunc global, const char *name) { global(name, GFUSE_RELEASE); }

// The two services every control record starts with, acquired in this order and
// released in the same order. A service the host refuses (answers null) ends the
// acquisition: false, and only the services granted are released later.
template <class Record>
bool acquirePanelAndRaster(Record &record) {
    record.panelFuncs = acquireService<LWPanelFuncs>(record.global, kPanelServices);
    if (!record.panelFuncs) return false;
    record.rasterFuncs = acquireService<LWRasterFuncs>(record.global, kRasterServices);
    return record.rasterFuncs != nullptr;
}

template <class Record>
void releasePanelAndRaster(const Record &record) {
    if (record.panelFuncs) releaseService(record.global, kPanelServices);
    if (record.rasterFuncs) releaseService(record.global, kRasterServices);
}

// Fills the static description (type 19, width, height) and adds one control of the
// given kind with the static empty string as label; null when the host refuses it.
LWControl *addAreaControl(LWPanelFuncs *panelFuncs, LWPanelID panel, const char *kind, int width,
                          int height);

// The host's text height, from the panel's display metrics.
int textHeight(LWPanelFuncs *panelFuncs);

// A client may destroy a control from inside any of its callbacks. The control then
// leaves the host at once: its destroying entry takes its host control's callbacks off
// it and marks it destroyed, after which the calls under way make no further host or
// client call. It is freed when the outermost of its calls returns. Every entry and
// host callback that can reach a client callback holds a CallScope for the whole call;
// the record has `activeCalls` (int) and `destroyed` (byte flag), and Finish frees it.
template <class Record, void (*Finish)(Record *)>
class CallScope {
public:
    explicit CallScope(Record *record) : record_(record) { ++record_->activeCalls; }
    ~CallScope() {
        if (--record_->activeCalls == 0 && record_->destroyed) Finish(record_);
    }
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;

private:
    Record *record_;
};

}  // namespace vesk
