#pragma once

#include <optional>

#include "battle/rules/battlefield.h"
#include "battle/rules/skills.h"

namespace gorvane {

/// The side that an ally's skill is aimed at.
inline Side TargetSide(const SkillData& skill) {
    return AimsAtOtherSide(skill) ? Side::Enemies : Side::Allies;
}

std::optional<Unit> PickAny(const Units& units, Random& random);
/// One of the living who pass the test or, when none does, any of the living.
std::optional<Unit> PickPreferring(const Battlefield& field, Side side, const UnitTest& test, Random& random);
/// A target who has fallen gives way to a living one of his side. Any other stays.
Unit Retarget(const Battlefield& field, Unit target, Random& random);

/// The living enemy officers at half their HP or less.
Units OfficersInDanger(const Battlefield& field);
/// The worst hurt of the officers in danger, or else any living enemy.
std::optional<Unit> PickEnemyToHeal(const Battlefield& field, Random& random);

/// Where a cursor starts: on the remembered unit while he lives, else on the first who does.
Unit RememberedOrFirstLiving(const Battlefield& field, Unit remembered);
/// The next living unit to the left (-1) or right (+1), going round.
Unit NextLiving(const Battlefield& field, Unit from, int direction);

}  // namespace gorvane
