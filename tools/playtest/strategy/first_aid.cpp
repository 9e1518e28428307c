/*
 * Picks a heal to cast between battles: the patient is the member with the smallest share of his
 * HP left, and the healer is the first in party order with a usable skill and the MP to spare.
 */
#include "strategy/first_aid.h"

#include "menus/rules/healing.h"
#include "services/widgets/member_skills.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

constexpr float kBadlyHurt = 0.5f;
/// A healer keeps this share of his MP for the battles ahead.
constexpr float kReserve = 0.4f;

// A share, not a number of points: 90 of 200 is worse off than 50 of 100.
float HealthOf(const AllyStatus* member) {
    return static_cast<float>(member->currentHP) / static_cast<float>(member->current_maxHP);
}

// With 30 MP of 40, a skill that costs 12 leaves 18, above the reserve of 16, and passes; one that
// costs 15 leaves 15 and fails.
bool CanSpare(const AllyStatus& healer, const SkillData& skill) {
    return static_cast<float>(healer.currentMP - skill.skill_mp) >= kReserve * static_cast<float>(healer.current_maxMP);
}

}  // namespace

std::optional<FirstAid> NextFirstAid(const Core& core) {
    // The party must have a member: the minimum of an empty range is undefined.
    const AllyStatus* patient = std::ranges::min(Party(core), {}, HealthOf);
    if (HealthOf(patient) >= kBadlyHurt) return std::nullopt;

    for (const AllyStatus* healer : Party(core)) {
        const std::vector<MemberSkill> skills = SkillsOf(*healer, core.roster, core.masterData);
        // The later a skill is learned, the stronger it is.
        for (int row = static_cast<int>(skills.size()) - 1; row >= 0; --row) {
            const SkillData& skill = *skills[row].skill;
            if (!IsUsableInField(skill) || !CanSpare(*healer, skill)) continue;
            return FirstAid{healer, row, JudgeFieldUse(*healer, skill) == FieldUse::HealAll ? nullptr : patient};
        }
    }
    return std::nullopt;
}

}  // namespace gorvane::testing
