#pragma once

#include <string>
#include <string_view>

#include "core/core.h"

/// The turns of fortune before each floor's battle.
namespace gorvane {

/// Any row of the table; null, after a warning, when it is empty.
const DungeonEventData* RollDungeonEvent(Core& core);

/// In the current language. "{amount}" is filled for gold that grows with the hero's level.
std::string DungeonEventText(Core& core, const DungeonEventData& event);

/// Applies effects of the form action_target_value, joined by "&": "get_gold_10*level&damage_hp_25%".
/// One that is malformed is logged and skipped.
void ApplyDungeonEffect(Core& core, std::string_view expression);

}  // namespace gorvane
