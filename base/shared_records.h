// Module-wide records that every host control call passes through. Calls into the
// module never overlap (the host's interface thread), so they need no guard.
#pragma once

#include "host/panel_services.h"

namespace vesk {

extern LWValue sharedValue;            // every control get and set
extern LWPanControlDesc controlDesc;   // filled just before each control or menu is created
extern const char emptyString[];       // label of every control the module adds

// Control get/set through the shared value record.
int getInt(LWControl *control, int attribute);
void setInt(LWControl *control, int attribute, int value);
void setPointer(LWControl *control, int attribute, void *value);
void setCallback(LWControl *control, int attribute, void (*callback)(void));

// An integer panel attribute (PAN_W, PAN_MOUSEX...), which the host writes straight into
// the shared value record's value word.
int panelAttribute(const LWPanelFuncs *panelFuncs, LWPanelID panel, int attribute);

}  // namespace vesk
