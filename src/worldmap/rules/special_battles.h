#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core.h"

/// The four battles that a campaign event can start.
namespace gorvane {

/// The officers of the table file who serve nobody.
std::vector<const AllyData*> UnboundOfficers(const MasterTables& tables);

struct SpecialBattle {
    /// "kokujin" the uprising, "houi" the encirclement, "honnouji" the rebellion, "oie" the house restoration.
    std::string type;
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

/// Draws the daimyo of the final battle and notes him in `GameData`. False when none is left standing.
bool ChooseFinalOpponent(Core& core);

}  // namespace gorvane
