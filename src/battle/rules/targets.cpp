/*
 * Chooses whom an action or a cursor lands on, always from the current state of the battlefield.
 * The random choices end in PickAny, which answers with none for an empty list, so callers decide
 * what an empty side means. The cursor functions use no chance and fall back on a definite unit.
 */
#include "battle/rules/targets.h"

#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace gorvane {

std::optional<Unit> PickAny(const Units& units, Random& random) {
    if (units.empty()) return std::nullopt;
    return random.Pick(units);
}

std::optional<Unit> PickPreferring(const Battlefield& field, Side side, const UnitTest& test, Random& random) {
    const Units preferred = field.Living(side, test);
    return PickAny(preferred.empty() ? field.Living(side) : preferred, random);
}

Unit Retarget(const Battlefield& field, Unit target, Random& random) {
    // A unit that the field does not hold is returned untouched, as is one still living. When his
    // whole side has fallen, the fallen target himself comes back, so the result may not be
    // living.
    if (!field.Holds(target) || field.IsLiving(target)) return target;
    return PickAny(field.Living(target.side), random).value_or(target);
}

Units OfficersInDanger(const Battlefield& field) {
    return field.Living(Side::Enemies, [&](Unit enemy) {
        return field.IsOfficerEnemy(enemy) && field.HP(enemy) <= field.MaxHP(enemy) / 2;
    });
}

std::optional<Unit> PickEnemyToHeal(const Battlefield& field, Random& random) {
    const Units officers = OfficersInDanger(field);
    if (officers.empty()) return PickAny(field.Living(Side::Enemies), random);
    // The ratio decides, not the HP: 30 of 100 comes before 20 of 50. On a tie the first officer
    // wins.
    return std::ranges::min(officers, {}, [&](Unit officer) { return field.HPRatio(officer); });
}

Unit RememberedOrFirstLiving(const Battlefield& field, Unit remembered) {
    if (field.IsLiving(remembered)) return remembered;
    const Units living = field.Living(remembered.side);
    // With nobody left the cursor still gets index 0, which then need not be a living unit.
    return living.empty() ? Unit{remembered.side, 0} : living.front();
}

Unit NextLiving(const Battlefield& field, Unit from, int direction) {
    const int count = field.Size(from.side);
    // Stops one short of a full round. Among four units, going left from index 1 tries 0, 3 and 2;
    // if none lives, the cursor stays where it was.
    for (int steps = 1; steps < count; ++steps) {
        const Unit next{from.side, Wrap(from.index + steps * direction, count)};
        if (field.IsLiving(next)) return next;
    }
    return from;
}

}  // namespace gorvane
