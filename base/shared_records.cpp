/*
 * Defines the shared records and passes control and panel values through the one sharedValue, so
 * each call overwrites what the last one left there.
 */
#include "base/shared_records.h"

namespace vesk {

LWValue sharedValue = {LWT_INTEGER};
LWPanControlDesc controlDesc = {};
const char emptyString[] = "";

int getInt(LWControl *control, int attribute) {
    sharedValue.type = LWT_INTEGER;
    control->get(control, attribute, &sharedValue);
    return sharedValue.intv.value;
}

void setInt(LWControl *control, int attribute, int value) {
    sharedValue.type = LWT_INTEGER;
    sharedValue.intv.value = value;
    control->set(control, attribute, &sharedValue);
}

void setPointer(LWControl *control, int attribute, void *value) {
    sharedValue.type = LWT_INTEGER;
    // The pointer travels in ptr.ptr while the type stays LWT_INTEGER, the same tag as for plain
    // integers.
    sharedValue.ptr.ptr = value;
    control->set(control, attribute, &sharedValue);
}

void setCallback(LWControl *control, int attribute, void (*callback)(void)) {
    sharedValue.type = LWT_INTEGER;
    sharedValue.ptr.ptr = reinterpret_cast<void *>(callback);
    control->set(control, attribute, &sharedValue);
}

int panelAttribute(const LWPanelFuncs *panelFuncs, LWPanelID panel, int attribute) {
    sharedValue.type = LWT_INTEGER;
    // The host gets the address of the value word alone, not of the whole record as in the control
    // calls.
    panelFuncs->get(panel, attribute, &sharedValue.intv.value);
    return sharedValue.intv.value;
}

}  // namespace vesk
