#pragma once

#include <string_view>

#include "battle/rules/battle_tuning.h"
#include "battle/rules/battlefield.h"
#include "core/core.h"

namespace gorvane {

// What each way out of a battle leaves in the campaign.

/// Withdraws the recruit offer and takes the gold that losing this kind of battle costs.
void PayForDefeat(Core& core);
/// The beaten party is restored before it hears where it is sent.
void RestoreParty(Battlefield& field);
/// Sends the party home, or back before the final battlefield.
void Retreat(GameData& data);
/// The ending that losing the rebellion plays.
inline constexpr std::string_view kRebellionEnding = "HonnoujiBad";
/// Losing the rebellion ends the campaign; the party stands restored in the campaign that the ending may save.
void FallToRebellion(Core& core, Battlefield& field);

/// Puts the party back where the battle began, or before the castle it fled from, with the fallen on their feet.
void Escape(Core& core, Battlefield& field, MapPosition encounterPosition);

/// Clears the final battle, and chooses the ending by the number of companions and the gold.
void WinCampaign(Core& core, const BattleTuning& tuning);
/// The rebel is dead, and those who were set aside for the duel rejoin the party.
void PutDownRebellion(Core& core);

}  // namespace gorvane
