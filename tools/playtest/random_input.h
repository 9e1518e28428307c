#pragma once

#include "options.h"

namespace gorvane::testing {

/// Plays rounds of random input, from the launch and from early, middle and late campaigns, for at least
/// `options.frames` frames. Prints each fault and the scenes visited; false when there was a fault.
/// Each round has a seed of its own, counting up, so `--seed` with that and `--frames 1` replays it alone.
bool PlayRandomInput(const Options& options);

}  // namespace gorvane::testing
