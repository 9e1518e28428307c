#pragma once

#include <array>
#include <string>

#include "campaign/rules/creator_data.h"
#include "core/core.h"

namespace gorvane {

enum class BushoType { Str, Int, Agi };

/// Around which a type's power, magic and agility are rolled.
std::array<int, 3> StatMeans(BushoType type);

/// The row of a new hero. His stats, sixth skill and device picture are those that the creator left in `data`.
AllyData BuildCustomHero(const GameData& data, const WeaponSchool& school, std::string_view name,
                         std::string_view builtInPicture);

/// Stores him under the next free id, and makes him the campaign's hero and only companion.
/// When he cannot be stored the answer is false, and nothing has changed.
bool CommitCustomHero(Core& core, AllyData hero);

}  // namespace gorvane
