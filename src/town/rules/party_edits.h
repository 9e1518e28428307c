#pragma once

#include <array>
#include <vector>

#include "core/core.h"

// Every edit leaves the party so that each sub-commander serves exactly one member, a member without one has no
// lent strength, and no item is lost.

namespace gorvane {

/// Power, magic and agility.
using Strengths = std::array<int, 3>;

/// Unscaled and unequipped, with what events have added.
Strengths OwnStrengths(const AllyStatus& ally);
/// With equipment and what a sub-commander lends.
Strengths RawStrengths(const AllyStatus& ally);
/// What an officer would lend a member: two thirds of his lead in each strength, rounded up.
Strengths SubCommanderBonus(const AllyStatus& member, const AllyStatus& officer);
/// The member's raw strengths if that officer were his sub-commander, in place of any he has.
Strengths RawStrengthsWith(const AllyStatus& member, const AllyStatus& officer);

/// The companions who have nothing to do, in joining order.
std::vector<AllyStatus*> IdleOfficers(Core& core);

/// Takes a member out of the party. His sub-commander and his equipment become free.
void ExecuteRemove(Core& core, AllyStatus& member);
/// Puts an officer last in the party, after removing `outgoing` if there is one.
void ExecuteSwap(Core& core, AllyStatus* outgoing, AllyStatus& incoming);
/// Lets a member's sub-commander go. False when he has none.
bool ExecuteDetachSub(Core& core, AllyStatus& member);
/// Makes an officer a member's sub-commander. The bonus is fixed now, and does not follow later growth.
void ApplySubCommanderBonus(Core& core, AllyStatus& member, AllyStatus& officer);
/// All that comes of trying to remove the hero: he stays, and his sub-commander goes.
void DismissHerosSubCommander(Core& core, AllyStatus& hero);

}  // namespace gorvane
