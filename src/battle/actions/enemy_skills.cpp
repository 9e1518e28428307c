/*
 * Plays an enemy's skill: PerformEnemySkill announces it, waits, and picks the step for its type.
 * No target is passed in, so each step finds its own from the living units, by chance or by a
 * preference. The effects themselves go through SkillPerformer, and pauses between targets let
 * each result be seen.
 */
#include "battle/actions/enemy_skills.h"

#include "battle/rules/damage.h"
#include "battle/rules/targets.h"

namespace gorvane {
namespace {

constexpr float kAnnouncementSeconds = 0.4f;
constexpr float kAfterEffectSeconds = 0.3f;
constexpr float kBetweenHealsSeconds = 0.15f;

}  // namespace

Sequence<> EnemySkills::PerformEnemySkill(Unit enemy, const SkillData& skill) {
    battleLog.LogBattle(Line("Battle_EnemyUsedSkill", NameOf(enemy), NameOf(skill)));
    co_await WaitScaled(kAnnouncementSeconds);

    // This reference is held across the waits below, so the enemy list must not be resized while a
    // skill is running.
    const BattleEnemy& caster = field.battleEnemies[enemy.index];
    switch (TypeOf(skill)) {
        case SkillType::Damage: co_await Damage(caster, skill); break;
        case SkillType::Heal: co_await (AimsAtAll(skill) ? HealAll(caster, skill) : HealOne(caster, skill)); break;
        case SkillType::Buff: co_await Buff(skill); break;
        case SkillType::Debuff: co_await Debuff(skill); break;
        case SkillType::Cleanse: co_await Strip(Side::Enemies, ModType::Debuff, skill); break;
        case SkillType::Dispel: co_await Strip(Side::Allies, ModType::Buff, skill); break;
        // These types end after the announcement, with no effect on the field.
        case SkillType::EnemyAura:
        case SkillType::Other: break;
    }
}

Sequence<> EnemySkills::Damage(const BattleEnemy& caster, const SkillData& skill) {
    Units targets = field.Living(Side::Allies);
    // Any skill not aimed at all is narrowed to one random ally. The emptiness check keeps Pick
    // from being asked to choose from nothing, and the loop then simply does not run.
    if (!AimsAtAll(skill) && !targets.empty()) targets = {random.Pick(targets)};
    for (const Unit target : targets) {
        Hit(target, CalcEnemySkillDamage(caster, *field.battleAllies[target.index], skill, random), skill);
        // Hit refreshes the panel but not the portrait, which is therefore done here.
        panels.RefreshPortrait(target);
        co_await WaitScaled(kAfterEffectSeconds);
    }
}

Sequence<> EnemySkills::HealOne(const BattleEnemy& caster, const SkillData& skill) {
    const std::optional<Unit> target = PickEnemyToHeal(field, random);
    // With nobody to heal, the skill ends after its announcement.
    if (!target) co_return;
    const int gain = Heal(*target, CalcEnemyHealAmount(caster, skill), skill);
    battleLog.LogSecondLine(
        Line(HasEffect(skill) ? "Battle_EnemyHealedWithBuff" : "Battle_EnemyHealed", NameOf(*target), gain));
    co_await BlinkFrameAndPlaySE(*target, kHealCue);
    co_await WaitScaled(kAfterEffectSeconds);
}

Sequence<> EnemySkills::HealAll(const BattleEnemy& caster, const SkillData& skill) {
    // One amount serves the whole side, and the line states it before the healing begins; what
    // each enemy gains may be less.
    const int amount = CalcEnemyHealAmount(caster, skill);
    battleLog.LogSecondLine(
        Line(HasEffect(skill) ? "Battle_AllEnemiesHealedWithBuff" : "Battle_AllEnemiesHealed", amount));
    for (const Unit target : field.Living(Side::Enemies)) {
        Heal(target, amount, skill);
        co_await BlinkFrameAndPlaySE(target, kHealCue);
        co_await WaitScaled(kBetweenHealsSeconds);
    }
}

Sequence<> EnemySkills::Buff(const SkillData& skill) {
    const auto isOfficer = [this](Unit enemy) { return field.IsOfficerEnemy(enemy); };
    if (AimsAtAll(skill)) {
        co_await Modify(skill, ModType::Buff, field.Living(Side::Enemies), Tr("Battle_AllEnemiesBuffed"));
    } else if (const std::optional<Unit> officer = PickAny(field.Living(Side::Enemies, isOfficer), random)) {
        co_await Modify(skill, ModType::Buff, {*officer}, Line("Battle_EnemyBuffed", NameOf(*officer)));
    }
}

Sequence<> EnemySkills::Debuff(const SkillData& skill) {
    const ModKinds kinds = KindsOf(skill, ModType::Debuff);
    // Compares the debuffs an ally already carries with the kinds this skill brings, and serves as
    // the preference when one ally is picked. The whole-side branch ignores it.
    const auto isUntouched = [&](Unit ally) { return LacksAnyKind(field.Mods(ally), ModType::Debuff, kinds); };
    if (AimsAtAll(skill)) {
        co_await Modify(skill, ModType::Debuff, field.Living(Side::Allies), Tr("Battle_AllAlliesDebuffed"));
    } else if (const std::optional<Unit> ally = PickPreferring(field, Side::Allies, isUntouched, random)) {
        co_await Modify(skill, ModType::Debuff, {*ally}, Line("Battle_AllyDebuffed", NameOf(*ally)));
    }
}

// Each target is changed just before its own blink, so the panels change one by one. The caller
// words `line`, since only it knows whether one unit or a side was chosen.
Sequence<> EnemySkills::Modify(const SkillData& skill, ModType type, Units targets, std::string line) {
    battleLog.LogSecondLine(line);
    for (const Unit target : targets) {
        ApplyTokens(target, type, skill);
        co_await BlinkFrameAndPlaySE(target, type == ModType::Buff ? kBuffCue : kDebuffCue);
    }
    co_await WaitScaled(kAfterEffectSeconds);
}

}  // namespace gorvane
