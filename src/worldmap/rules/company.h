#pragma once

#include <string>
#include <vector>

#include "core/core.h"

/// The hero's company as the map's events see it, and the ways an officer joins it.
namespace gorvane {

/// In roster order.
std::vector<AllyStatus*> PartyMembers(Core& core);
/// In the party while it has room, otherwise idle.
AllyJob JobForNewcomer(Core& core);
/// 1 without a hero.
int HeroLevel(Core& core);

/// A character's name in the current language, safe to put into a label; `fallback` when he has no row.
std::string LocalizeCharaNameById(const Core& core, int charaId, std::string_view fallback = {});

/// Makes an officer a companion, in the table and in the roster. One who served before gets his old entry back.
AllyStatus& Enlist(Core& core, AllyData& row, AllyJob job);
/// Raises him to `level` unless he is above it already, and leaves him rested.
void BringToLevel(Core& core, AllyStatus& ally, int level);

enum class HireResult { NoMoney, AddedToParty, SentToBarracks };
/// Pays for an officer who offered his service after a battle, if the gold is there.
HireResult Hire(Core& core, AllyData& row, int level);

}  // namespace gorvane
