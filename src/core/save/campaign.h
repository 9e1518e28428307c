#pragma once

namespace gorvane {

class AllyStatusManager;
class InventoryManager;
struct GameData;
struct MasterTables;
struct SaveData;
struct StrategyTables;

/// Everything that a slot's file is made from, and that loading one replaces.
struct Campaign {
    GameData& gameData;
    MasterTables& tables;
    StrategyTables& strategy;
    AllyStatusManager& roster;
    InventoryManager& inventory;
};

/// Puts the hero in the party first, should he be missing from it.
SaveData CaptureCampaign(const Campaign& campaign);

/// Lays a save over tables fresh from their files. Characters are rebuilt from their rows and the saved progress,
/// and what a damaged or older save gets wrong is repaired, so this cannot fail.
void RestoreCampaign(const Campaign& campaign, const SaveData& save);

}  // namespace gorvane
