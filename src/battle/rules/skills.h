#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/masterdata/character_records.h"

namespace gorvane {

class Random;

using Skills = std::vector<const SkillData*>;

enum class SkillType { Damage, Heal, Buff, Debuff, Dispel, Cleanse, EnemyAura, Other };

/// The levels that a table row's six skill cells belong to.
inline constexpr std::array kSkillLevels{1, 5, 10, 15, 20, 30};
std::array<std::string_view, kSkillLevels.size()> SkillCells(const AllyData& row);

SkillType TypeOf(const SkillData& skill);
/// Whether it is aimed at the other side: an attack, a debuff or a dispel, or the aura that rouses the foes.
bool AimsAtOtherSide(const SkillData& skill);
inline bool AimsAtAll(const SkillData& skill) {
    return skill.skill_target == "all";
}
inline bool AimsAtOne(const SkillData& skill) {
    return skill.skill_target == "single";
}
inline bool HasEffect(const SkillData& skill) {
    return skill.skill_effect != "none";
}
/// Auto battle casts no other buffs and debuffs, and enemies favour these.
inline bool IsSpecialSkill(const SkillData& skill) {
    return skill.skill_id > 10000;
}
/// "atk+10% & def+10%" gives "atk+10%" and "def+10%".
std::vector<std::string> EffectTokens(const SkillData& skill);

template <class Predicate>
Skills Filtered(Skills skills, Predicate keep) {
    std::erase_if(skills, [&](const SkillData* skill) { return !keep(*skill); });
    return skills;
}

/// One of those that cost the most MP; null when there are no skills.
const SkillData* PickMostExpensive(const Skills& skills, Random& random);

}  // namespace gorvane
