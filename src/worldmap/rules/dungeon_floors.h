#pragma once

#include <string>
#include <vector>

#include "core/core.h"

/// A castle as a tower of floors, which count from 1.
namespace gorvane {

std::string GetFloorNameByLang(const DungeonData& dungeon, int floor, GameLanguage language);

/// A floor's enemy list. On the last floor the lord's officers come first, and the garrison fills the places left.
/// Nobody of the player's own company is ever among them.
std::string FloorEnemies(const Core& core, const DungeonData& dungeon, int floor);

/// A `dungeon_image` without the blanks and quotes that an editor may have left around it.
std::string CleanPicturePath(std::string_view dungeonImage);
/// The resource paths at which that picture is looked for, in order.
std::vector<std::string> PictureCandidates(std::string_view cleanPath);

}  // namespace gorvane
