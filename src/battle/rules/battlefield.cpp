/*
 * Answers questions about both sides of a battle and changes their HP. Allies are reached through
 * pointers and enemies by value, and a Unit hides that difference from callers. Hurt and Heal work
 * out the new HP and store it through SetHP, which does no clamping of its own.
 */
#include "battle/rules/battlefield.h"

#include "platform/base/numbers.h"

namespace gorvane {

int Battlefield::Size(Side side) const {
    return side == Side::Allies ? Count(battleAllies) : Count(battleEnemies);
}

Units Battlefield::Everyone(Side side) const {
    Units units(Size(side));
    for (int index = 0; index < Count(units); ++index) units[index] = {side, index};
    return units;
}

Units Battlefield::Living(Side side, const UnitTest& test) const {
    Units units = Everyone(side);
    // Life is checked first, so the caller's test never sees a fallen unit.
    std::erase_if(units, [&](Unit unit) { return !IsLiving(unit) || (test && !test(unit)); });
    return units;
}

int Battlefield::HP(Unit unit) const {
    return unit.IsAlly() ? battleAllies[unit.index]->currentHP : battleEnemies[unit.index].currentHP;
}

int Battlefield::MaxHP(Unit unit) const {
    return unit.IsAlly() ? battleAllies[unit.index]->current_maxHP : battleEnemies[unit.index].maxHP;
}

float Battlefield::HPRatio(Unit unit) const {
    // The divisor is at least 1, which avoids a division by zero when the maximum is 0.
    return static_cast<float>(HP(unit)) / static_cast<float>(std::max(MaxHP(unit), 1));
}

IStatusWithMods& Battlefield::Mods(Unit unit) {
    if (unit.IsAlly()) return *battleAllies[unit.index];
    return battleEnemies[unit.index];
}

const IStatusWithMods& Battlefield::Mods(Unit unit) const {
    if (unit.IsAlly()) return *battleAllies[unit.index];
    return battleEnemies[unit.index];
}

int Battlefield::Hurt(Unit unit, int damage) {
    // Integer halving turns 9 into 4, and a defended blow still takes at least 1. The answer may
    // exceed the HP that was left.
    const int taken = unit.IsAlly() && IsAllyDefending(unit.index) ? std::max(damage / 2, 1) : damage;
    SetHP(unit, std::max(SaturatingSubtract(HP(unit), taken), 0));
    return taken;
}

int Battlefield::Heal(Unit unit, int amount) {
    const int before = HP(unit);
    SetHP(unit, std::max(std::min(SaturatingAdd(before, amount), MaxHP(unit)), 0));
    // At 90 of 100 HP, a heal of 30 answers 10.
    return SaturatingSubtract(HP(unit), before);
}

void Battlefield::SetHP(Unit unit, int hp) {
    (unit.IsAlly() ? battleAllies[unit.index]->currentHP : battleEnemies[unit.index].currentHP) = hp;
}

}  // namespace gorvane
