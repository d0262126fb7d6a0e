// Steps in test failures as the script line that makes them.
#pragma once

#include <ostream>

#include "session/script.h"

namespace session {

inline void PrintTo(const Step &step, std::ostream *out) { *out << formatStep(step); }

}  // namespace session
