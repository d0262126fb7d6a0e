// Test programs that assert host calls also check that no test misused the host: a host
// that goes with misuses the test did not take (SimHost::takeMisuses) fails that test,
// naming each.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hostsim/core/sim_host.h"

namespace hostsim::expect {

inline void failOnMisuse(const std::string &misuse) { ADD_FAILURE() << "misuse of the host: " << misuse; }

inline const bool kMisuseCheck = (reportUnclaimedMisusesTo(failOnMisuse), true);

}  // namespace hostsim::expect
