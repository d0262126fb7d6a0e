// The one-page index of a session: every frame with the step that took it.
#pragma once

#include <string>
#include <vector>

#include "session/player.h"

namespace session {

std::string indexPage(const Script &script, const std::vector<Frame> &frames);

}  // namespace session
