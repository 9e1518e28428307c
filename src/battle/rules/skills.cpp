/*
 * Turns rows of the master tables into forms that battle rules can work with: typed skills, lists
 * of effects and a choice among skills. Skills travel as pointers to table rows, so the rows must
 * outlive every list that holds them.
 */
#include "battle/rules/skills.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/base/text.h"

namespace gorvane {

// The cells keep the order of `kSkillLevels`, so the cell at index 2 belongs to level 10.
std::array<std::string_view, kSkillLevels.size()> SkillCells(const AllyData& row) {
    return {row.skill_01, row.skill_05, row.skill_10, row.skill_15, row.skill_20, row.skill_30};
}

SkillType TypeOf(const SkillData& skill) {
    // In the enumeration's order, so that an unknown word lands on `Other`.
    constexpr std::array<std::string_view, 7> kWords{"damage", "heal",    "buff",      "debuff",
                                                     "dispel", "reflesh", "enemy_aura"};
    // "reflesh" stands at index 5 and so becomes `Cleanse`, while a word not found gives index 7.
    // A new type has to go into both lists at the same place.
    return static_cast<SkillType>(std::ranges::find(kWords, skill.skill_type) - kWords.begin());
}

bool AimsAtOtherSide(const SkillData& skill) {
    const SkillType type = TypeOf(skill);
    return type == SkillType::Damage || type == SkillType::Debuff || type == SkillType::Dispel ||
           type == SkillType::EnemyAura;
}

std::vector<std::string> EffectTokens(const SkillData& skill) {
    std::vector<std::string> tokens;
    for (const std::string_view piece : Split(skill.skill_effect, "&")) tokens.emplace_back(Trim(piece));
    return tokens;
}

const SkillData* PickMostExpensive(const Skills& skills, Random& random) {
    if (skills.empty()) return nullptr;
    // Costs of 5, 12 and 12 make `most` 12 and leave two skills to draw from. The check for an
    // empty list must come first, as an empty range has no maximum.
    const int most = std::ranges::max(skills, {}, &SkillData::skill_mp)->skill_mp;
    const Skills dearest = Filtered(skills, [most](const SkillData& skill) { return skill.skill_mp == most; });
    return random.Pick(dearest);
}

}  // namespace gorvane
