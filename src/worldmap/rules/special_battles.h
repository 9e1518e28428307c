#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/state/special_battle_types.h"

/// The four battles that a campaign event can start.
namespace gorvane {

/// Officers whom history remembers for turning on a master.
inline constexpr std::array kLikelyRebels{10101, 201,  301,  1001, 2501, 3001, 3401,  3402, 3601, 3701, 13101, 14205,
                                          14901, 5001, 5201, 5901, 6201, 6301, 16302, 6402, 7101, 7501, 7902,  8504};

/// The officers of the table file who serve nobody.
std::vector<const AllyData*> UnboundOfficers(const MasterTables& tables);

struct SpecialBattle {
    /// The uprising, the encirclement, the rebellion or the house restoration.
    std::string_view type;
    /// The officers to fight. The event's text speaks of the first.
    std::vector<int> officers;
    /// The encirclement's second wave.
    std::vector<int> reserve = {};
    /// None leaves the level to the battle.
    std::optional<int> level = {};
};

/// The battle that an event's name asks for; none when there is nobody to fight. It changes nothing.
std::optional<SpecialBattle> PlanSpecialBattle(Core& core, std::string_view eventName);
/// Leaves the battle in `GameData`. For the rebellion it also sets the party aside: the hero fights alone.
void StartSpecialBattle(Core& core, const SpecialBattle& battle);

/// Draws the daimyo of the final battle and notes him in `GameData`. False when none is left standing, or when the
/// campaign has been cleared already.
bool ChooseFinalOpponent(Core& core);

}  // namespace gorvane
