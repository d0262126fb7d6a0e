// The host's own controls meet the client's records here: descriptions read in the
// shape their type says, and values copied in and out of the value record's shapes.
#pragma once

#include <string>
#include <vector>

#include "host/panel_services.h"
#include "hostsim/own/own_control.h"

namespace hostsim {

// ListBoxControl reads a pop-up typed description as the list box shape.
OwnDescription readDescription(const std::string &kind, const LWPanControlDesc *desc);

// The type word of a value record in the shape (string 1, integer 2, ... pointer 23):
// what a client's record must carry before the host reads or writes the value's fields.
int valueType(OwnValue::Shape shape);

// set: the value in the shape the control carries (shape of current). A string is copied
// from buf: up to bufLen bytes or its terminating zero, all of it when bufLen is 0 or less.
OwnValue readValue(const LWValue &in, const OwnValue &current);
// get: the shape's fields and type word written; a string fills buf with at most
// bufLen - 1 bytes and a terminating zero, and nothing at all when bufLen is 0 or less.
void writeValue(const OwnValue &value, LWValue &out);

}  // namespace hostsim
