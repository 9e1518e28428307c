#pragma once

#include "options.h"

namespace gorvane::testing {

/// Plays a campaign from the first logo to the quit after the credits, and prints its journal. False when the robot
/// got stuck, an invariant broke or the game logged a warning.
bool PlayThrough(const Options& options);

}  // namespace gorvane::testing
