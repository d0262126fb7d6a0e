// The steps every record of the module shares with the host. A record is built one way:
// its members have default values, the allocation seam's create makes it, the creating
// entry fills in what the client passed, takes the services (acquireServices; the
// progress panel's are transient) and adds the host control (addArea). Whatever fails on
// the way is undone by the record's one freeing function, which gives back what was
// granted (releaseServices). A record also survives a client destroying it from inside
// a callback (CallScope).
#pragma once

#include "host/control_kinds.h"
#include "host/module_record.h"
#include "host/panel_services.h"

namespace vesk {

template <class T>
T *acquireService(GlobalFunc global, const char *name) {
    return static_cast<T *>(global(name, GFUSE_ACQUIRE));
}

inline void releaseService(GlobalFunc global, const char *name) { global(name, GFUSE_RELEASE); }

// A service taken for good: it is never released.
template <class T>
T *transientService(GlobalFunc global, const char *name) {
    return static_cast<T *>(global(name, GFUSE_TRANSIENT));
}

// The services a control record holds from its creation to its destruction: the panel
// and raster services, then the context-menu services for a record that has them
// (contextMenuFuncs), acquired in this order and released in the same order. A service
// the host refuses (answers null) ends the acquisition: false, and only the services
// granted are released later.
template <class Record>
bool acquireServices(Record &record) {
    record.panelFuncs = acquireService<LWPanelFuncs>(record.global, kPanelServiceName);
    if (!record.panelFuncs) return false;
    record.rasterFuncs = acquireService<LWRasterFuncs>(record.global, kRasterServiceName);
    if (!record.rasterFuncs) return false;
    if constexpr (requires { record.contextMenuFuncs; }) {
        record.contextMenuFuncs = acquireService<ContextMenuFuncs>(record.global, kContextMenuServiceName);
        if (!record.contextMenuFuncs) return false;
    }
    return true;
}

template <class Record>
void releaseServices(const Record &record) {
    if (record.panelFuncs) releaseService(record.global, kPanelServiceName);
    if (record.rasterFuncs) releaseService(record.global, kRasterServiceName);
    if constexpr (requires { record.contextMenuFuncs; })
        if (record.contextMenuFuncs) releaseService(record.global, kContextMenuServiceName);
}

// Fills the static description (type 19, width, height) and adds one control of the
// given kind (control_kind::kArea or kCanvas) with the static empty string as label;
// null when the host refuses it.
LWControl *addArea(LWPanelFuncs *panelFuncs, LWPanelID panel, const char *kind, int width, int height);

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
