#pragma once

#include <string>
#include <vector>

#include "core/inventory/inventory_record.h"
#include "core/masterdata/character_records.h"
#include "core/state/ally_status.h"

namespace gorvane {

// Files hold the game's own records; save_layout.h says which of their members, and in what order.
using AllyStatusDTO = AllyStatus;
using InventoryRecordDTO = InventoryRecord;
/// A created hero. His reading and biographies are not stored.
using CustomAllyRecord = AllyData;

/// Turns, laps, levels and bonuses read from a file are held to this, far below where adding to them could overflow.
inline constexpr int kLargestSavedCounter = 99'999;

struct DungeonClearDTO {
    int dungeon_id = 0;
    bool isCleared = false;
};

/// One slot's file. A member that the file lacks keeps the value given here.
struct SaveData {
    int playerDaimyoId = 0;
    int clearMarkDaimyoId = 0;
    int mainCharaId = 0;
    float homePosX = 0, homePosY = 0, homePosZ = 0;
    float resumePosX = 0, resumePosY = 0, resumePosZ = 0;
    int lastVisitedShiroId = 0;
    int startTownId = 0;
    int heroRowIndexHint = 0;
    std::vector<int> playerCastleIds;
    std::vector<int> visitedMeishoIds;
    std::vector<int> triggeredShogunateIds;
    int lap = 0;
    int difficulty = 0;
    int battleSpeedMode = 0;
    bool typewriterEnabled = true;
    bool isCleared = false;
    int ippanSelectedHeroId = 0;
    int ippanSelectedMateId = 0;
    std::vector<int> partyDisplayOrderNonHero;
    std::vector<AllyStatusDTO> allyStatusList;
    std::vector<InventoryRecordDTO> inventoryList;
    std::vector<DungeonClearDTO> dungeonClearList;
    std::vector<int> defeatedDaimyoIds;
    int currentDungeonID = 0;
    int currentDungeonFloor = 0;
    bool isDungeonBattle = false;
    int gold = 0;
    int turn = 0;
    int lastHarvestTurn = 0;
    bool eventCountdownActive = false;
    int eventStepsAfterReturn = 0;
    int pendingEventId = 0;
    std::string pendingEventText;
    int triggerEventOnMapLoadId = 0;
    int agriBonus = 0;
    int busiBonus = 0;
    int poliBonus = 0;
    bool specialDungeonRevealed = false;
    int specialDungeonTargetDaimyoId = 0;
    int specialDungeonSequencePhase = 0;
    std::string specialDungeonOpponentName;
    std::string specialBattleType;
    std::string shiro999Reserve2;
    std::string shiro999Reserve3;
    int shiro999BattlePhase = 0;
};

/// The progress that outlives a playthrough.
struct GlobalSave {
    int version = 1;
    int masterLap = 0;  ///< Playthroughs finished.
    std::vector<int> clearedDaimyoIds;
    std::string savedAtUtc;
};

/// The items that an ending leaves to later playthroughs.
struct CarryoverPool {
    int sourceLap = 0;
    std::vector<InventoryRecordDTO> weapons;
    std::vector<InventoryRecordDTO> armors;
    std::vector<InventoryRecordDTO> crystals;
    std::vector<InventoryRecordDTO> acces;
    std::vector<InventoryRecordDTO> rings;

    bool HasItems() const {
        return !(weapons.empty() && armors.empty() && crystals.empty() && acces.empty() && rings.empty());
    }
};

struct CustomAlliesJson {
    std::vector<CustomAllyRecord> list;
    std::string savedAtUtc;
    int version = 1;
};

}  // namespace gorvane
