/*
 * Computes damage and healing for attacks and skills. Skill damage starts as strength minus
 * defence, each weighed by luck, and is then multiplied by the magic lead and the elemental
 * resistance. For allies a weapon bonus follows. The Calc functions roll the luck and round to
 * whole numbers; the Expected ones put fixed average luck through the same steps, so that choices
 * can be compared without using up random numbers.
 */
#include "battle/rules/damage.h"

#include "core/state/game_data.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace gorvane {
namespace {

/// The shares of a skill's strength and of its target's defence that count in one hit.
struct Luck {
    float strength;
    float defence;
};
constexpr Luck kLeastLuck{0.75f, 0.5f};
// The midpoints of the rolled ranges, 0.75 to 1 and 0.5 to 1. They have to move along with
// kLeastLuck, or auto battle would expect other damage than the rolls give on average.
constexpr Luck kAverageLuck{0.875f, 0.75f};

/// The lead in unscaled magic that doubles a spell's damage; as great a lag cancels it.
constexpr float kAllyMagicSpan = 400;
constexpr float kEnemyMagicSpan = 200;

Luck RollLuck(Random& random) {
    return {random.Between(kLeastLuck.strength, 1), random.Between(kLeastLuck.defence, 1)};
}

int AtLeastOne(float damage) {
    return std::max(RoundToInt(damage), 1);
}

float Strength(const SkillData& skill, int stat) {
    return skill.skill_rate * static_cast<float>(stat);
}

float MagicLead(int attackerMag, int targetMag, float span) {
    // The floor at 0 also matters for signs: when defence has already made the damage negative, a
    // negative factor would turn it into a positive hit.
    return std::max(0.0f, static_cast<float>(SaturatingSubtract(attackerMag, targetMag)) / span + 1);
}

template <class Target>
float ApplyElementResist(float damage, const Target& target, std::string_view element) {
    // A resistance of 25 leaves three quarters of the damage, and a negative one adds to it.
    const auto resisted = [damage](int percent) { return damage * (1 - static_cast<float>(percent) / 100); };
    if (element == "fire") return resisted(target.resist_fire);
    if (element == "ice") return resisted(target.resist_ice);
    if (element == "light") return resisted(target.resist_light);
    if (element == "holy") return resisted(target.resist_holy);
    return damage;
}

float WeaponBonus(int weaponType, const GameData& data) {
    switch (weaponType) {
        case 1: return data.rangedDamageBonus;
        case 2: return data.spearDamageBonus;
        case 3: return data.cavalryDamageBonus;
        default: return 0;
    }
}

float Strength(const SkillData& skill, const AllyStatus& ally) {
    // Allies use spell for everything but "atk", whereas enemies below use power for everything
    // but "spell". Any other base_stat thus falls to opposite sides.
    return Strength(skill, skill.base_stat == "atk" ? ally.atk : ally.spell);
}

float Strength(const SkillData& skill, const BattleEnemy& enemy) {
    return Strength(skill, skill.base_stat == "spell" ? enemy.spell : enemy.power);
}

float AllySkillDamage(const AllyStatus& ally, const BattleEnemy& target, const SkillData& skill, const GameData& data,
                      Luck luck) {
    // Defence comes off before the factors apply. With a rate of 2, a stat of 100, a defence of 40
    // and average luck this is 175 - 30 = 145, which a magic lead of 200 then raises to 217.5.
    float damage = luck.strength * Strength(skill, ally) - luck.defence * static_cast<float>(target.def);
    if (skill.base_stat != "atk") damage *= MagicLead(ally.raw_mag, target.raw_mag, kAllyMagicSpan);
    damage = ApplyElementResist(damage, target, skill.skill_att);
    // A negative weapon bonus counts as none.
    return damage * (1 + std::max(WeaponBonus(ally.weapon_type, data), 0.0f));
}

}  // namespace

int CalcNormalAttackDamage(int attack, int defence, const BattleTuning& tuning, Random& random) {
    const float spread = random.Between(tuning.damageMultiplierMin, tuning.damageMultiplierMax);
    const float guard = std::ceil(random.Between(kLeastLuck.defence, 1) * static_cast<float>(defence));
    // The multiplier scales the attack but not the guard. Attack 100 at a spread of 0.75 against
    // defence 41 at a roll of 0.5 gives 75 - 21 = 54, the guard being rounded up from 20.5.
    return AtLeastOne(tuning.normalAttackMultiplier * (spread * static_cast<float>(attack)) - guard);
}

int CalcAllySkillDamage(const AllyStatus& ally, const BattleEnemy& target, const SkillData& skill, const GameData& data,
                        Random& random) {
    return AtLeastOne(AllySkillDamage(ally, target, skill, data, RollLuck(random)));
}

int CalcEnemySkillDamage(const BattleEnemy& enemy, const AllyStatus& target, const SkillData& skill, Random& random) {
    const Luck luck = RollLuck(random);
    float damage = luck.strength * Strength(skill, enemy) - luck.defence * static_cast<float>(target.def);
    // The enemy side has no weapon bonus; the lead applies only when the strength came from spell.
    if (skill.base_stat == "spell") damage *= MagicLead(enemy.raw_mag, target.raw_mag, kEnemyMagicSpan);
    return AtLeastOne(ApplyElementResist(damage, target, skill.skill_att));
}

int CalcAllyHealAmount(const AllyStatus& ally, const SkillData& skill, Random& random) {
    // Only strength is rolled, and there is no floor of 1 as there is for damage.
    return RoundToInt(Strength(skill, ally) * random.Between(kLeastLuck.strength, 1));
}

int CalcEnemyHealAmount(const BattleEnemy& enemy, const SkillData& skill) {
    // Enemies heal without a roll, so the same caster and skill give the same amount.
    return RoundToInt(Strength(skill, enemy));
}

float ExpectedNormalAttackToEnemy(const AllyStatus& ally, const BattleEnemy& target, const BattleTuning& tuning) {
    const float spread = (tuning.damageMultiplierMin + tuning.damageMultiplierMax) * 0.5f;
    const float blow = spread * static_cast<float>(ally.atk) * tuning.normalAttackMultiplier;
    // The guard is not rounded up here as it is in the real blow, so the estimate can lie slightly
    // above the true average.
    return std::max(1.0f, blow - kAverageLuck.defence * static_cast<float>(target.def));
}

float ExpectedSkillDamageToEnemy(const AllyStatus& ally, const BattleEnemy& target, const SkillData& skill,
                                 const GameData& data) {
    return std::max(1.0f, AllySkillDamage(ally, target, skill, data, kAverageLuck));
}

}  // namespace gorvane
