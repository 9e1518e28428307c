/*
 * Judges whether a skill can be used outside battle, and splits the cast in two: CastHeal takes
 * the cost and rolls an amount, and Heal gives an amount to one target. One roll can therefore
 * serve several targets.
 */
#include "menus/rules/healing.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr float kWeakestRoll = 0.75f;

}  // namespace

bool IsUsableInField(const SkillData& skill) {
    return skill.skill_type == "heal";
}

FieldUse JudgeFieldUse(const AllyStatus& caster, const SkillData& skill) {
    if (!IsUsableInField(skill)) return FieldUse::NotUsable;
    if (caster.currentMP < skill.skill_mp) return FieldUse::NotEnoughMP;
    return skill.skill_target == "all" ? FieldUse::HealAll : FieldUse::HealOne;
}

int CastHeal(AllyStatus& caster, const SkillData& skill, Random& random) {
    // A caster who is short of MP is not turned away but ends at 0, so JudgeFieldUse has to be
    // asked first.
    caster.currentMP = std::max(0, SaturatingSubtract(caster.currentMP, skill.skill_mp));
    const int stat = skill.base_stat == "atk" ? caster.atk : caster.spell;
    // A rate of 1.5 and a stat of 40 give between 45 and 60.
    return RoundToInt(skill.skill_rate * static_cast<float>(stat) * random.Between(kWeakestRoll, 1));
}

int Heal(AllyStatus& target, int amount) {
    const int before = target.currentHP;
    // At 90 of 100 HP, an amount of 25 stops at 100 and the gain is 10.
    target.currentHP = std::min(target.current_maxHP, SaturatingAdd(before, amount));
    return SaturatingSubtract(target.currentHP, before);
}

int NextHealTarget(std::span<AllyStatus* const> party, int from, int direction) {
    // `from` itself is never tried: in a party of four, going up from 3 tries 0, 1 and 2.
    for (int steps = 1; steps < Count(party); ++steps) {
        const int candidate = Wrap(from + steps * direction, Count(party));
        if (party[candidate]->currentHP > 0) return candidate;
    }
    return from;
}

}  // namespace gorvane
