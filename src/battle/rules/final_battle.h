#pragma once

#include "core/core.h"

namespace gorvane {

inline constexpr int kFinalBattlePhases = 3;

/// Draws the three enemy lists of the final battle from the best officers still serving a lord, the strongest and
/// the final opponent last, and begins its first phase.
void InitializeShiro999Battles(Core& core, Random& random);

/// Moves on from the first or second phase, at the level that the party has now.
void AdvanceFinalBattle(Core& core);

}  // namespace gorvane
