#pragma once

#include "battle/rules/battlefield.h"
#include "battle/rules/skills.h"

namespace gorvane {

/// The skill that an enemy uses this turn; null for a normal attack. Enemies have no use for MP.
const SkillData* DecideEnemyAction(const Battlefield& field, int enemyIndex, const MasterTables& tables, bool hardMode,
                                   Random& random);

}  // namespace gorvane
