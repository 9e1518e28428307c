#pragma once

#include "support/player.h"

namespace gorvane::testing {

struct CampaignSetup {
    /// 0 is the first house of the daimyo table.
    int daimyo = 0;
    int gold = 100;
    int heroLevel = 1;
    /// Of the hero's own retainers.
    int partyLevel = 1;
    /// Every other officer who can be recruited joins too, idle and at level 1.
    bool everyOfficer = false;
    GameDifficulty difficulty = GameDifficulty::Normal;
};

/// Puts the game into the state that a new game and a daimyo's normal start leave it in, without their screens.
/// It loads no scene: follow it with `Open`.
Player& BeginCampaign(Player& player, const CampaignSetup& setup = {});

/// Puts a character at that level, with its skills and experience, and full HP and MP.
void SetLevel(Core& core, AllyStatus& ally, int level);

}  // namespace gorvane::testing
