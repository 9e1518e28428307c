#pragma once

#include <string_view>

#include "services/country/world_map.h"

namespace gorvane {

class DataFiles;

inline constexpr std::string_view kMapFile = "Maps/MainMap.tmx";

/// Reads a finite, CSV-encoded map of the Tiled editor. Throws `DataError`, naming the fault.
///
/// - The map's properties `originColumn` and `originRow` say which of its cells is (0, 0).
/// - Any tile of the layer "obstacle" blocks its cell, and the tiles of "enemyField" carry a `region_id`.
/// - The other tile layers are drawn if visible, and then use tile sets with one picture for each tile.
/// - Point objects are the places: `CastleTile`, `TownTile`, `MeishoTile` and `DungeonTile`.
WorldMap ParseWorldMap(std::string_view text);

/// The game's map. A file that is missing or malformed is logged as an error, and gives an empty country.
WorldMap LoadWorldMap(const DataFiles& files);

}  // namespace gorvane
