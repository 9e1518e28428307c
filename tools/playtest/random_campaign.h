#pragma once

#include "platform/base/random.h"
#include "support/player.h"

namespace gorvane::testing {

enum class Progress { Early, Middle, Late };

/// Sets up a campaign of some daimyo that has come that far, with its castles, officers and items. It loads no scene.
void BeginRandomCampaign(Player& player, Progress progress, Random& random);

/// Has the map put the hero beside some castle, town, landmark or dungeon. Answers with the key that walks into it.
Key StandBesideRandomPlace(Game& game, Random& random);

}  // namespace gorvane::testing
