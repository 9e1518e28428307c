/*
 * Decides whether an enemy uses a skill this turn and which one; a null answer means no skill. A
 * first roll settles whether a skill is considered at all, a second may favour a special skill,
 * and otherwise a weighted draw picks the type. Apart from that first roll, every choice is held
 * against the state of the field, so that heals, buffs and cleanses are not wasted.
 */
#include "battle/rules/enemy_choice.h"

#include <algorithm>

#include "battle/rules/modifiers.h"
#include "battle/rules/targets.h"
#include "core/masterdata/master_tables.h"
#include "platform/base/random.h"

namespace gorvane {
namespace {

constexpr float kSpecialSkillChance = 0.3f;
/// It rouses the enemies, which only the player has a reason to do.
constexpr int kTauntSkillId = 50000;

float SkillChance(const BattleEnemy& enemy, bool hardMode) {
    if (enemy.isBusho) return hardMode ? 1.0f : 0.8f;
    return hardMode ? 0.7f : 0.5f;
}

bool AnyoneHolds(const Battlefield& field, Side side, ModType type) {
    return !field.Living(side, [&](Unit unit) { return !ModsOf(field.Mods(unit), type).empty(); }).empty();
}

bool IsUsefulFor(const Units& units, const Battlefield& field, const SkillData& skill, ModType type) {
    const ModKinds kinds = KindsOf(skill, type);
    // A skill that names no kinds of this type cannot be judged and passes as useful. Otherwise
    // one unit lacking one of the kinds is enough, and an empty list of units makes the skill
    // useless.
    return kinds.empty() ||
           std::ranges::any_of(units, [&](Unit unit) { return LacksAnyKind(field.Mods(unit), type, kinds); });
}

bool IsAppropriate(const SkillData& skill, const BattleEnemy& caster, const Battlefield& field) {
    if (caster.isBusho && skill.skill_id == kTauntSkillId) return false;
    switch (TypeOf(skill)) {
        case SkillType::Heal: return !OfficersInDanger(field).empty();
        case SkillType::Buff: {
            // Only officers are looked at, so without a living officer no buff is appropriate,
            // even if ordinary enemies lack it.
            const Units officers = field.Living(Side::Enemies, [&](Unit unit) { return field.IsOfficerEnemy(unit); });
            return !officers.empty() && IsUsefulFor(officers, field, skill, ModType::Buff);
        }
        case SkillType::Debuff: return IsUsefulFor(field.Living(Side::Allies), field, skill, ModType::Debuff);
        case SkillType::Cleanse: return AnyoneHolds(field, Side::Enemies, ModType::Debuff);
        case SkillType::Dispel: return AnyoneHolds(field, Side::Allies, ModType::Buff);
        default: return true;
    }
}

int WeightOf(SkillType type) {
    if (type == SkillType::Damage) return 3;
    return type == SkillType::Heal ? 2 : 1;
}

/// Draws a type by its weight, and then the dearest skill of that type.
const SkillData* PickByTypeWeight(const Skills& skills, Random& random) {
    std::vector<std::string_view> lots;
    for (const SkillData* skill : skills) {
        // Each type enters the lots once, however many skills share it. With damage, heal and buff
        // skills known there are 3 + 2 + 1 = 6 lots, three of them for damage.
        if (std::ranges::count(lots, skill->skill_type) > 0) continue;
        lots.insert(lots.end(), WeightOf(TypeOf(*skill)), skill->skill_type);
    }
    if (lots.empty()) return nullptr;
    const std::string_view drawn = random.Pick(lots);
    const std::string_view type = drawn.empty() ? lots.front() : drawn;
    return PickMostExpensive(Filtered(skills, [type](const SkillData& skill) { return skill.skill_type == type; }),
                             random);
}

}  // namespace

const SkillData* DecideEnemyAction(const Battlefield& field, int enemyIndex, const MasterTables& tables, bool hardMode,
                                   Random& random) {
    const BattleEnemy& enemy = field.battleEnemies[enemyIndex];
    // A chance of 0.8 gives up on rolls below 0.2. An enemy without skills leaves before the roll
    // and uses up no random number.
    if (enemy.unlockedSkills.empty() || random.Value() < 1 - SkillChance(enemy, hardMode)) return nullptr;

    Skills known;
    for (const int id : enemy.unlockedSkills) {
        // Ids that the tables do not know are dropped, so the pointers below are never null.
        if (const SkillData* skill = tables.GetSkillById(id)) known.push_back(skill);
    }
    const auto appropriate = [&](const SkillData& skill) { return IsAppropriate(skill, enemy, field); };

    const Skills special = Filtered(known, IsSpecialSkill);
    if (!special.empty() && random.Value() < kSpecialSkillChance) {
        // One special skill is drawn and tested once. If it does not suit the moment no other
        // special is tried, and the turn passes to the weighted draw, where suitable special
        // skills still take part.
        if (const SkillData* skill = random.Pick(special); appropriate(*skill)) return skill;
    }
    // When nothing is appropriate the list is empty and the answer is null, just as after a failed
    // first roll.
    return PickByTypeWeight(Filtered(known, appropriate), random);
}

}  // namespace gorvane
