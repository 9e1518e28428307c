/*
 * Looks up a dungeon floor's name and enemies and prepares the paths of its picture, without
 * changing any state. Names and enemies are read from lists indexed by floor, and the last floor
 * puts the castle owner's officers ahead of the listed enemies. The player's chosen officers are
 * swapped out after that merge, over the finished list. Picture lookup takes two steps: the raw
 * path is cleaned, then its stem is turned into resource names.
 */
#include "worldmap/rules/dungeon_floors.h"

#include "core/masterdata/csv.h"
#include "core/state/enemy_list.h"
#include "platform/base/numbers.h"
#include "platform/base/unicode.h"
#include "worldmap/rules/lists.h"

namespace gorvane {
namespace {

constexpr int kLastFloorEnemies = 4;
/// The plain samurai who takes the place of a listed officer who is on the player's side.
constexpr std::string_view kStandInEnemy = "101";

// Floor 1 reads entry 0, and so does any floor below 1. A floor past the end of the list gives an
// empty string.
std::string EntryOfFloor(const std::vector<std::string>& entries, int floor) {
    const int index = std::max(0, floor - 1);
    return index < Count(entries) ? entries[index] : "";
}

// An id of 0 never matches, so an enemy entry whose number cannot be parsed is left as it is.
bool IsSelectedIppanBusho(const GameData& data, int charaId) {
    return charaId != 0 && (charaId == data.ippanSelectedHeroId || charaId == data.ippanSelectedMateId);
}

void ReplaceSelectedBushoToEnemy101(const GameData& data, std::vector<std::string>& enemies) {
    for (std::string& enemy : enemies) {
        if (!ToLower(enemy).starts_with(kOfficerPiece)) continue;
        if (IsSelectedIppanBusho(data, ParseInt(enemy.substr(kOfficerPiece.size())).value_or(0))) enemy = kStandInEnemy;
    }
}

std::vector<std::string> Defenders(const Core& core, int shiroId) {
    const ShiroData* castle = core.strategyData.FindShiro(shiroId);
    const int owner = castle ? castle->shiro_daimyo : 0;
    std::vector<std::string> officers;
    for (const AllyData& row : core.masterData.allyDataList) {
        if (row.shikanID != owner || row.nakama_flag == 1 || IsSelectedIppanBusho(core.gameData, row.chara_id))
            continue;
        officers.push_back(OfficerPiece(row.chara_id));
    }
    return officers;
}

}  // namespace

std::string GetFloorNameByLang(const DungeonData& dungeon, int floor, GameLanguage language) {
    return PickName(EntryOfFloor(dungeon.floorNames, floor), EntryOfFloor(dungeon.floorNames_en, floor), language,
                    Fallback::JapaneseOnly);
}

std::string FloorEnemies(const Core& core, const DungeonData& dungeon, int floor) {
    std::vector<std::string> enemies = Entries(EntryOfFloor(dungeon.floorEnemies, floor), kPieceSeparator);
    if (floor == dungeon.max_floor) {
        const std::vector<std::string> officers = Defenders(core, dungeon.dungeon_id);
        enemies.insert(enemies.begin(), officers.begin(), officers.end());
        // The officers stand in front, so the cut drops the garrison first: 3 officers and 3
        // listed enemies leave 3 officers and 1 enemy. With 5 officers no garrison is left, and
        // the fifth officer goes too.
        enemies.resize(std::min(Count(enemies), kLastFloorEnemies));
    }
    ReplaceSelectedBushoToEnemy101(core.gameData, enemies);
    return Join(enemies, kPieceSeparator);
}

std::string CleanPicturePath(std::string_view dungeonImage) {
    return unicode::Nfc(ReplaceAll(Trim(StripQuotes(Trim(dungeonImage))), "\\", "/"));
}

std::vector<std::string> PictureCandidates(std::string_view cleanPath) {
    const std::string name(FileStem(cleanPath));
    return {"Images/EventMap/" + name, "Images/Others/" + name, "Images/" + name, name};
}

}  // namespace gorvane
