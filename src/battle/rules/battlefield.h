#pragma once

#include <compare>
#include <functional>
#include <set>
#include <vector>

#include "battle/rules/battle_enemy.h"
#include "core/state/ally_status.h"

namespace gorvane {

enum class Side { Allies, Enemies };

/// A place in one side's list, which is also the place of its panel.
struct Unit {
    Side side = Side::Allies;
    int index = 0;

    bool IsAlly() const { return side == Side::Allies; }
    auto operator<=>(const Unit&) const = default;
};

constexpr Unit AllyAt(int index) {
    return {Side::Allies, index};
}
constexpr Unit EnemyAt(int index) {
    return {Side::Enemies, index};
}

using Units = std::vector<Unit>;
using UnitTest = std::function<bool(Unit)>;

/// Both sides of a battle. The fallen keep their places. Only `Holds` and `IsLiving` accept a unit that is not there.
struct Battlefield {
    /// The roster's own characters: what happens to them here happens in the campaign.
    std::vector<AllyStatus*> battleAllies;
    std::vector<BattleEnemy> battleEnemies;
    std::set<int> defendingAllies;
    /// Added to the chances of a recruit offer and of a crystal, once the enemies have been roused.
    float enemyAuraBonus = 0;

    int Size(Side side) const;
    bool Holds(Unit unit) const { return unit.index >= 0 && unit.index < Size(unit.side); }
    Units Everyone(Side side) const;
    /// In list order; with a test, only those who pass it.
    Units Living(Side side, const UnitTest& test = nullptr) const;

    int HP(Unit unit) const;
    int MaxHP(Unit unit) const;
    float HPRatio(Unit unit) const;
    bool IsLiving(Unit unit) const { return Holds(unit) && HP(unit) > 0; }
    bool IsOfficerEnemy(Unit unit) const { return !unit.IsAlly() && battleEnemies[unit.index].isBusho; }
    bool IsAllyDefending(int allyIndex) const { return defendingAllies.contains(allyIndex); }
    IStatusWithMods& Mods(Unit unit);
    const IStatusWithMods& Mods(Unit unit) const;

    /// An empty side counts as fallen.
    bool HasFallen(Side side) const { return Living(side).empty(); }
    bool CheckBattleEnd() const { return HasFallen(Side::Allies) || HasFallen(Side::Enemies); }

    /// Answers the damage as taken: halved for a defending ally.
    int Hurt(Unit unit, int damage);
    /// Answers the HP gained, which the unit's maximum may hold below the amount.
    int Heal(Unit unit, int amount);

private:
    void SetHP(Unit unit, int hp);
};

}  // namespace gorvane
