#pragma once

#include "battle/rules/battle_enemy.h"
#include "battle/rules/battle_tuning.h"
#include "core/core.h"

namespace gorvane {

/// The enemies of the battle that the campaign asks for: those of its list, a castle's officers, or a group drawn
/// from the region around `position`.
std::vector<BattleEnemy> BuildEnemyParty(const Core& core, MapPosition position, const BattleTuning& tuning,
                                         Random& random);

}  // namespace gorvane
