#pragma once

#include "core/core.h"
#include "services/country/world_map.h"

namespace gorvane {

/// Where the hero stands when nothing says otherwise.
inline constexpr Cell kDefaultStart{-1, -12};

/// Where the hero will stand when the map opens, by what the last screen left in `GameData`.
Vec2 HeroArrival(const GameData& data, const WorldMap& map);
/// The same, using up what the last screen left. On a campaign's first arrival it also settles the hero's home.
Vec2 PlaceHero(Core& core, const WorldMap& map);
/// Whether a step onto the place leads into a town's menu: a town, or a castle of our own.
bool LeadsIntoTown(const GameData& data, const Place& place);

}  // namespace gorvane
