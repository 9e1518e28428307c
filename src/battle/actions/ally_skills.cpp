/*
 * Plays one ally's skill: PerformSkill looks it up, charges the MP, gathers the living targets and
 * hands them to Cast, which picks the step for the skill's type. The steps change the shared
 * battlefield at once and then await blinks or pauses, so the state is already new while the
 * player watches. Hitting, healing, applying tokens and stripping come from SkillPerformer.
 */
#include "battle/actions/ally_skills.h"

#include "battle/rules/damage.h"
#include "battle/rules/targets.h"

namespace gorvane {
namespace {

constexpr float kEnemyAuraBonus = 0.15f;

/// The living units that the player aimed it at.
Units TargetsOf(const Battlefield& field, const SkillData& skill, int targetIndex) {
    return field.Living(TargetSide(skill), [&](Unit unit) { return AimsAtAll(skill) || unit.index == targetIndex; });
}

}  // namespace

// An unknown skill id ends here with a log line, before any MP is spent.
Sequence<> AllySkills::PerformSkill(int allyIndex, int targetIndex, int skillId) {
    const SkillData* skill = game.masterData.GetSkillById(skillId);
    if (!skill) co_return battleLog.LogBattle(Tr("Battle_SkillNotFound"));

    AllyStatus& caster = *field.battleAllies[allyIndex];
    // Clamped so that MP never goes below zero: 3 MP less a cost of 5 leaves 0.
    caster.currentMP = std::max(SaturatingSubtract(caster.currentMP, skill->skill_mp), 0);
    battleLog.LogBattle(Line("Battle_UseSkill", NameOf(caster), NameOf(*skill)));
    co_await WaitScaled(kBeatSeconds);
    co_await Cast(caster, *skill, TargetsOf(field, *skill, targetIndex));
    co_await WaitScaled(kBeatSeconds);
}

Sequence<> AllySkills::Cast(const AllyStatus& caster, const SkillData& skill, Units targets) {
    switch (TypeOf(skill)) {
        case SkillType::Damage:
            if (AimsAtAll(skill) || AimsAtOne(skill)) co_await Damage(caster, skill, targets);
            break;
        case SkillType::Heal:
            if (AimsAtAll(skill)) co_await HealAll(caster, skill);
            // The list is empty when no living unit has the chosen index, and front() needs at
            // least one.
            if (AimsAtOne(skill) && !targets.empty()) co_await HealOne(caster, skill, targets.front());
            break;
        case SkillType::Buff: co_await Modify(skill, ModType::Buff, targets); break;
        case SkillType::Debuff: co_await Modify(skill, ModType::Debuff, targets); break;
        case SkillType::Dispel: co_await Dispel(skill); break;
        case SkillType::Cleanse: co_await Cleanse(skill); break;
        case SkillType::EnemyAura: co_await RouseEnemies(skill); break;
        case SkillType::Other: break;
    }
}

Sequence<> AllySkills::Damage(const AllyStatus& caster, const SkillData& skill, Units targets) {
    for (const Unit target : targets) {
        Hit(target, CalcAllySkillDamage(caster, field.battleEnemies[target.index], skill, data, random), skill);
        co_await WaitScaled(kBeatSeconds);
        // Comes after the beat, so the damage line has its time before a defeat is announced.
        AnnounceIfDefeated(target);
    }
}

Sequence<> AllySkills::HealOne(const AllyStatus& caster, const SkillData& skill, Unit target) {
    // The line tells what the ally got back, which his maximum may hold below the amount.
    const int gain = Heal(target, CalcAllyHealAmount(caster, skill, random), skill);
    battleLog.LogSecondLine(
        Line(HasEffect(skill) ? "Battle_AllyHealedWithBuff" : "Battle_AllyHealed", NameOf(target), gain));
    co_await BlinkFrameAndPlaySE(target, kHealCue);
}

Sequence<> AllySkills::HealAll(const AllyStatus& caster, const SkillData& skill) {
    // Worked out once, so each ally is offered the same amount; the line states that amount, not
    // what each one gains.
    const int amount = CalcAllyHealAmount(caster, skill, random);
    battleLog.LogSecondLine(
        Line(HasEffect(skill) ? "Battle_AllAlliesHealedWithBuff" : "Battle_AllAlliesHealed", amount));
    music.PlaySE(Sound(kHealCue.sound));
    for (const Unit target : field.Living(Side::Allies)) {
        Heal(target, amount, skill);
        // The sound was played once before the loop, so this cue carries only the colour.
        co_await BlinkFrameAndPlaySE(target, {kHealCue.color, ""});
    }
}

Sequence<> AllySkills::Modify(const SkillData& skill, ModType type, Units targets) {
    const bool isBuff = type == ModType::Buff;
    battleLog.LogBattle(Tr(isBuff ? "Battle_AlliesBuffed" : "Battle_EnemiesDebuffed"));
    // A loop of its own, so the whole group has changed before the first panel blinks.
    for (const Unit target : targets) ApplyTokens(target, type, skill);
    for (const Unit target : targets) co_await BlinkFrameAndPlaySE(target, isBuff ? kBuffCue : kDebuffCue);
}

Sequence<> AllySkills::Dispel(const SkillData& skill) {
    battleLog.LogBattle(Tr("Battle_EnemiesDispelled"));
    // The aura belongs to the field and not to a unit, so Strip does not touch it; a dispel aimed
    // at a single enemy leaves it in force.
    if (AimsAtAll(skill)) field.enemyAuraBonus = 0;
    co_await Strip(Side::Enemies, ModType::Buff, skill);
}

Sequence<> AllySkills::Cleanse(const SkillData& skill) {
    battleLog.LogBattle(Tr("Battle_AlliesCleansed"));
    co_await Strip(Side::Allies, ModType::Debuff, skill);
}

Sequence<> AllySkills::RouseEnemies(const SkillData& skill) {
    battleLog.LogBattle(Tr("Battle_AlliesBuffed"));
    for (const Unit enemy : field.Living(Side::Enemies)) {
        ApplyTokens(enemy, ModType::Buff, skill);
        co_await BlinkFrameAndPlaySE(enemy, kBuffCue);
    }
    // Assigned and not added: a second aura keeps the bonus at 0.15 instead of raising it to 0.30.
    field.enemyAuraBonus = kEnemyAuraBonus;
}

}  // namespace gorvane
