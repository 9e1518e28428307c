#pragma once

#include "platform/base/random.h"
#include "support/player.h"

namespace gorvane::testing {

/// Brings a game that has not yet run a frame to where a round of random input begins: the launch, a way of starting,
/// the threshold of a place, an event, a facility or an ending. Chance alone would seldom get as far as most of them.
void OpenAtRandom(Player& player, Random& random);

}  // namespace gorvane::testing
