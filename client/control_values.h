// A client's reads and writes of a control's attributes, each through a whole value
// record: the host may read or write any shape of the union (host/values.h), so a lone
// LWValInt on the stack would let it run past the client's memory. Installed beside the
// host's records, which hold only what the host publishes.
#pragma once

#include "host/panel_services.h"
#include "host/values.h"

inline int controlInt(LWControl *control, int attribute) {
    LWValue value{};
    value.intv.type = LWT_INTEGER;
    control->get(control, attribute, &value);
    return value.intv.value;
}

inline void setControlInt(LWControl *control, int attribute, int value) {
    LWValue v{};
    v.intv = {LWT_INTEGER, value, 0};
    control->set(control, attribute, &v);
}

inline void setControlPointer(LWControl *control, int attribute, void *pointer) {
    LWValue value{};
    value.ptr = {LWT_POINTER, pointer};
    control->set(control, attribute, &value);
}

// A callback (CTL_USEREVENT, CTL_USERDRAW) goes into the record as a pointer.
template <typename Function>
void setControlFunction(LWControl *control, int attribute, Function function) {
    setControlPointer(control, attribute, reinterpret_cast<void *>(function));
}
