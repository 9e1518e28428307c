#pragma once

#include "battle/actions/skill_performer.h"

namespace gorvane {

class AllySkills : public SkillPerformer {
public:
    using SkillPerformer::SkillPerformer;

    /// `targetIndex` counts in the side that the skill is aimed at. The ally pays the skill's MP.
    Sequence<> PerformSkill(int allyIndex, int targetIndex, int skillId);

private:
    Sequence<> Cast(const AllyStatus& caster, const SkillData& skill, Units targets);
    Sequence<> Damage(const AllyStatus& caster, const SkillData& skill, Units targets);
    Sequence<> HealOne(const AllyStatus& caster, const SkillData& skill, Unit target);
    Sequence<> HealAll(const AllyStatus& caster, const SkillData& skill);
    Sequence<> Modify(const SkillData& skill, ModType type, Units targets);
    Sequence<> Dispel(const SkillData& skill);
    Sequence<> Cleanse(const SkillData& skill);
    Sequence<> RouseEnemies(const SkillData& skill);
};

}  // namespace gorvane
