#pragma once

#include "battle/rules/battle_enemy.h"
#include "battle/rules/battle_tuning.h"
#include "core/state/ally_status.h"

namespace gorvane {

class Random;

// Damage is at least 1, and is reckoned before defending halves it.

int CalcNormalAttackDamage(int attack, int defence, const BattleTuning& tuning, Random& random);
int CalcAllySkillDamage(const AllyStatus& ally, const BattleEnemy& target, const SkillData& skill, const GameData& data,
                        Random& random);
int CalcEnemySkillDamage(const BattleEnemy& enemy, const AllyStatus& target, const SkillData& skill, Random& random);

int CalcAllyHealAmount(const AllyStatus& ally, const SkillData& skill, Random& random);
int CalcEnemyHealAmount(const BattleEnemy& enemy, const SkillData& skill);

// What auto battle expects: the same formulas with average luck, unrounded.

float ExpectedNormalAttackToEnemy(const AllyStatus& ally, const BattleEnemy& target, const BattleTuning& tuning);
float ExpectedSkillDamageToEnemy(const AllyStatus& ally, const BattleEnemy& target, const SkillData& skill,
                                 const GameData& data);

}  // namespace gorvane
