// What the simulated user does for a step, played against the simulated host: the one way
// a step reaches the host, whether it comes from a script (Player) or from a person at the
// live host.
#pragma once

#include "session/script.h"
#include "hostsim/core/sim_host.h"
#include "hostsim/core/sim_user.h"

namespace session {

// Plays the step at the window. Window, idle and snapshot steps steer whoever plays the
// steps rather than the user's hands: they are left to the caller and answer false.
bool playStep(hostsim::SimHost &host, hostsim::SimUser &user, const Step &step, LWPanelID window);

}  // namespace session
