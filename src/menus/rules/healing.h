#pragma once

#include <span>

#include "core/masterdata/character_records.h"
#include "core/state/ally_status.h"
#include "platform/base/random.h"

namespace gorvane {

/// What comes of choosing a skill outside battle.
enum class FieldUse { NotUsable, NotEnoughMP, HealOne, HealAll };

bool IsUsableInField(const SkillData& skill);
FieldUse JudgeFieldUse(const AllyStatus& caster, const SkillData& skill);

/// The caster pays, and the amount is rolled: from three quarters to all of the skill's rate times his stat.
int CastHeal(AllyStatus& caster, const SkillData& skill, Random& random);
/// Raises HP up to its maximum, from 0 too, and answers with the gain.
int Heal(AllyStatus& target, int amount);

/// The next member in that direction (-1 or +1, going round) who has HP left; `from` when nobody has.
int NextHealTarget(std::span<AllyStatus* const> party, int from, int direction);

}  // namespace gorvane
