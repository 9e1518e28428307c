#pragma once

#include "platform/base/random.h"
#include "support/player.h"

namespace gorvane::testing {

/// Sets up an early, middle or late campaign of some daimyo, with its castles, officers and items. It loads no scene.
void BeginRandomCampaign(Player& player, Random& random);

}  // namespace gorvane::testing
