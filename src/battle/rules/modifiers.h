#pragma once

#include <map>
#include <optional>

#include "battle/rules/battlefield.h"

namespace gorvane {

enum class ModType { Buff, Debuff };

/// The stats that can be modified, in the order of a panel's icons.
inline constexpr std::array<std::string_view, 4> kModifiableStats{"atk", "spell", "def", "spd"};

const std::vector<StatMod>& ModsOf(const IStatusWithMods& status, ModType type);
/// The product of all buffs and debuffs of one stat.
float CombinedFactor(const IStatusWithMods& status, std::string_view stat);

/// A token's kind is its stat and sign, "atk+". A unit holds one modifier of each kind.
using ModKinds = std::vector<std::string>;
ModKinds KindsOf(const SkillData& skill, ModType type);
/// Leaves out the tokens that `TryParseCoreStatPercent` rejects.
ModKinds ExtractEffectPrefixes(const SkillData& skill, ModType type);
bool LacksAnyKind(const IStatusWithMods& status, ModType type, const ModKinds& kinds);

struct StatPercent {
    std::string kind;
    ModType type = ModType::Buff;
    float percent = 0;
};
/// Accepts nothing but a modifiable stat, a sign, a plain decimal number and "%".
std::optional<StatPercent> TryParseCoreStatPercent(std::string_view token);
/// The percentages of a unit's buffs, or of his debuffs, added up.
float SumPercent(const IStatusWithMods& status, ModType type);

/// Applies and removes the modifiers of one battle, and writes their outcome into the units' own stats.
class ModifierEngine {
public:
    explicit ModifierEngine(Battlefield& battlefield) : field(battlefield) {}

    /// It replaces a weaker one of its kind, and gives way to one as strong.
    void Apply(Unit unit, ModType type, std::string_view token);
    void RemoveAll(Unit unit, ModType type);

private:
    struct Stats {
        int atk, def, spell, spd;
    };

    Stats StatsOf(Unit unit) const;
    void SetStats(Unit unit, const Stats& stats);
    void RecomputeFromBase(Unit unit);

    Battlefield& field;
    /// As they were before the unit's first modifier.
    std::map<Unit, Stats> baseStats;
};

/// Gives the party back the stats of their levels and equipment.
void RevertAllBuffsAndDebuffs(Battlefield& field, const StatSources& sources);

}  // namespace gorvane
