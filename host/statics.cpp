/*
 * Reads and writes control attributes through one shared value record. Each helper tags the record
 * as an integer, even for pointers and callbacks, before calling the control's get or set. The
 * next call overwrites the record, so getInt answers a copy of the number.
 */
#include "host/statics.h"

namespace vesk {

LWValue sharedValue = {LWT_INTEGER, {0}};
LWPanControlDesc controlDesc = {};
const char emptyString[] = "";

int getInt(LWControl *control, int attribute) {
    sharedValue.type = LWT_INTEGER;
    control->get(control, attribute, &sharedValue);
    return sharedValue.value.intValue;
}

void setInt(LWControl *control, int attribute, int value) {
    sharedValue.type = LWT_INTEGER;
    sharedValue.value.intValue = value;
    control->set(control, attribute, &sharedValue);
}

void setPointer(LWControl *control, int attribute, void *value) {
    sharedValue.type = LWT_INTEGER;
    sharedValue.value.ptrValue = value;
    control->set(control, attribute, &sharedValue);
}

void setCallback(LWControl *control, int attribute, void (*callback)(void)) {
    sharedValue.type = LWT_INTEGER;
    sharedValue.value.funcValue = callback;
    control->set(control, attribute, &sharedValue);
}

}  // namespace vesk
