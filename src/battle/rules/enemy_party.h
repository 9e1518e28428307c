#pragma once

#include "battle/rules/battle_enemy.h"
#include "battle/rules/battle_tuning.h"
#include "core/core.h"

namespace gorvane::battle {

/// In an enemy list such as "3_busho1001", what marks an officer's id.
inline constexpr std::string_view kOfficerPiece = "busho";
inline constexpr std::string_view kPieceSeparator = "_";

/// The enemies of the battle that the campaign asks for: those of its list, a castle's officers, or a group drawn
/// from the region around `position`.
std::vector<BattleEnemy> BuildEnemyParty(const Core& core, MapPosition position, const BattleTuning& tuning,
                                         Random& random);

}  // namespace gorvane::battle
