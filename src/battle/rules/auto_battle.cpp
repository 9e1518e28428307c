/*
 * Chooses one command for an ally whose turn is played automatically. The entry function narrows
 * his known skills to those he can pay for, then asks a Tactician in order of urgency: a heal for
 * someone in danger, then support, then the best expected damage. The first step that yields a
 * command wins, and the damage step answers in every case, so a command always comes back. The
 * field is only read here; carrying out the command is left to the caller.
 */
#include "battle/rules/auto_battle.h"

#include <algorithm>

#include "battle/rules/damage.h"
#include "battle/rules/modifiers.h"

namespace gorvane {
namespace {

constexpr float kCriticalHPRatio = 0.35f;
constexpr float kDebuffPercentWorthCleansing = 140;
constexpr float kBuffPercentWorthDispelling = 160;
// Float estimates closer than this count as equal, so rounding noise does not settle a choice that
// MP or the mode should settle.
constexpr float kTieTolerance = 0.0001f;

using Choice = std::optional<AllyCommand>;

struct Estimate {
    float damage = 0;
    int targetIndex = 0;
};

AllyCommand Cast(const SkillData& skill, int targetIndex) {
    return {CommandType::Skill, targetIndex, skill.skill_id};
}

/// Weighs up one ally's turn.
struct Tactician {
    // Apart from the filtered skills these are references to the caller's objects, so a Tactician
    // must not outlive the decision it is built for.
    const Battlefield& field;
    const AllyStatus& ally;
    const Skills affordable;
    const AutoBattleRules& rules;
    Random& random;

    Skills OfType(SkillType type) const {
        return Filtered(affordable, [type](const SkillData& skill) { return TypeOf(skill) == type; });
    }

    Choice TrySelectCriticalHeal() const {
        const Units wounded = field.Living(Side::Allies, [&](Unit unit) { return field.HP(unit) < field.MaxHP(unit); });
        // Taking the minimum of an empty list is undefined, so this exit has to come before the
        // search for the worst wounded.
        if (wounded.empty()) return std::nullopt;
        const Unit worst = std::ranges::min(wounded, {}, [&](Unit unit) { return field.HPRatio(unit); });
        // Only the worst ratio matters: at 35 of 100 HP a heal is considered, at 36 it is not,
        // however many others are lightly hurt.
        if (field.HPRatio(worst) > kCriticalHPRatio) return std::nullopt;

        const Skills forAll = Filtered(OfType(SkillType::Heal), AimsAtAll);
        const Skills forOne = Filtered(OfType(SkillType::Heal), AimsAtOne);
        // A heal for all is preferred once two or more are wounded, and also serves a single
        // wounded ally when no single-target heal is affordable. If several are wounded and no
        // group heal is at hand, the worst off gets the single one.
        const bool healAll = !forAll.empty() && (wounded.size() > 1 || forOne.empty());
        const SkillData* skill = PickMostExpensive(healAll ? forAll : forOne, random);
        if (!skill) return std::nullopt;
        return Cast(*skill, healAll ? 0 : worst.index);
    }

    /// A cleanse or a dispel, once that side's modifiers have piled up.
    Choice Strip(SkillType skillType, Side side, ModType type, float threshold) const {
        const Units living = field.Living(side);
        const auto percentOf = [&](Unit unit) { return SumPercent(field.Mods(unit), type); };
        float total = 0;
        for (const Unit unit : living) total += percentOf(unit);
        // The threshold is compared with the sum over the whole side, so two allies at 70 percent
        // each reach 140 together. An empty side sums to 0, below both thresholds in use, which
        // keeps the maximum below from running on an empty list.
        const SkillData* skill = total >= threshold ? PickMostExpensive(OfType(skillType), random) : nullptr;
        if (!skill) return std::nullopt;
        // A single-target skill goes to the unit with the highest sum, the first in the list on a
        // tie.
        return Cast(*skill, AimsAtOne(*skill) ? std::ranges::max(living, {}, percentOf).index : 0);
    }

    /// A buff or debuff of a kind that nobody on that side holds yet.
    Choice MissingModifier(SkillType skillType, Side side, ModType type) const {
        const Units living = field.Living(side);
        const auto nobodyHolds = [&](const std::string& kind) {
            return std::ranges::all_of(living, [&](Unit unit) { return LacksAnyKind(field.Mods(unit), type, {kind}); });
        };
        const Skills useful = Filtered(OfType(skillType), [&](const SkillData& skill) {
            return IsSpecialSkill(skill) && std::ranges::any_of(ExtractEffectPrefixes(skill, type), nobodyHolds);
        });
        const SkillData* skill = PickMostExpensive(useful, random);
        if (!skill) return std::nullopt;
        // Everyone lacks the missing kind, so the first of the living will do.
        return Cast(*skill, AimsAtOne(*skill) && !living.empty() ? living.front().index : 0);
    }

    Choice Support() const {
        using enum SkillType;
        // Removing what harms the party comes before adding anything new. Each later step is tried
        // only if the ones before found no reason or no affordable skill.
        if (Choice cleanse = Strip(Cleanse, Side::Allies, ModType::Debuff, kDebuffPercentWorthCleansing))
            return cleanse;
        if (Choice dispel = Strip(Dispel, Side::Enemies, ModType::Buff, kBuffPercentWorthDispelling)) return dispel;
        if (Choice buff = MissingModifier(Buff, Side::Allies, ModType::Buff)) return buff;
        return MissingModifier(Debuff, Side::Enemies, ModType::Debuff);
    }

    // For a skill that hits everyone the damages are added up and the target index stays 0;
    // otherwise the hardest-hit enemy is kept, the earlier one on a tie. A skill expected to deal
    // 40 to each of three enemies therefore counts 120 and beats a single blow of 100.
    template <class Expected>
    Estimate EstimateOver(bool everyEnemy, Expected expected) const {
        Estimate best;
        for (const Unit enemy : field.Living(Side::Enemies)) {
            const float damage = expected(field.battleEnemies[enemy.index]);
            if (everyEnemy) {
                best.damage += damage;
            } else if (damage > best.damage) {
                best = {damage, enemy.index};
            }
        }
        return best;
    }

    AllyCommand DecideBestDamageAction() const {
        if (field.HasFallen(Side::Enemies)) return {};
        const SkillData* bestSkill = nullptr;
        Estimate best;
        for (const SkillData* skill : OfType(SkillType::Damage)) {
            const Estimate estimate = EstimateOver(AimsAtAll(*skill), [&](const BattleEnemy& enemy) {
                return ExpectedSkillDamageToEnemy(ally, enemy, *skill, rules.data);
            });
            // On a tie the dearer skill wins: of two skills expected to deal 80, one for 15 MP
            // replaces one for 10 MP.
            const bool tied = std::abs(estimate.damage - best.damage) <= kTieTolerance;
            if (!bestSkill || estimate.damage > best.damage || (tied && skill->skill_mp > bestSkill->skill_mp)) {
                bestSkill = skill;
                best = estimate;
            }
        }
        const Estimate attack = EstimateOver(
            false, [&](const BattleEnemy& enemy) { return ExpectedNormalAttackToEnemy(ally, enemy, rules.tuning); });
        // When the best skill and the plain attack tie, full power casts and the ordinary mode
        // attacks, which saves the MP.
        const bool worthCasting = rules.fullPower ? best.damage + kTieTolerance >= attack.damage
                                                  : best.damage > attack.damage + kTieTolerance;
        if (bestSkill && worthCasting) return Cast(*bestSkill, best.targetIndex);
        return {CommandType::Attack, attack.targetIndex};
    }
};

}  // namespace

AllyCommand DecideAutoActionForAlly(const Battlefield& field, int allyIndex, const Skills& known,
                                    const AutoBattleRules& rules, Random& random) {
    const AllyStatus& ally = *field.battleAllies[allyIndex];
    const auto isAffordable = [&](const SkillData& skill) { return skill.skill_mp <= ally.currentMP; };
    const Tactician tactician{field, ally, Filtered(known, isAffordable), rules, random};

    Choice choice = tactician.TrySelectCriticalHeal();
    // Full power skips support but not the critical heal, which has already been tried above.
    if (!choice && !rules.fullPower) choice = tactician.Support();
    return choice ? *choice : tactician.DecideBestDamageAction();
}

}  // namespace gorvane
