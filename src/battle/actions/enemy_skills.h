/*
 * Declares the enemy's counterpart to the ally skills: one public entry, with a private step for
 * each kind of effect that builds on SkillPerformer.
 */
#pragma once

#include "battle/actions/skill_performer.h"

namespace gorvane {

class EnemySkills : public SkillPerformer {
public:
    using SkillPerformer::SkillPerformer;

    /// The skill finds its own targets, and costs nothing.
    Sequence<> PerformEnemySkill(Unit enemy, const SkillData& skill);

private:
    Sequence<> Damage(const BattleEnemy& caster, const SkillData& skill);
    Sequence<> HealOne(const BattleEnemy& caster, const SkillData& skill);
    Sequence<> HealAll(const BattleEnemy& caster, const SkillData& skill);
    Sequence<> Buff(const SkillData& skill);
    Sequence<> Debuff(const SkillData& skill);
    // `type` selects both the modifiers applied and the blink's cue.
    Sequence<> Modify(const SkillData& skill, ModType type, Units targets, std::string line);
};

}  // namespace gorvane
