/*
 * Fills the manager's tables from the data folder at start-up and reads them again on demand. A
 * full load builds a separate `MasterTables` and puts it in place as one assignment, while the
 * partial reloads touch one table: prefixes are replaced, officers are added to. Either way rows
 * may move, so pointers from earlier lookups must not be used afterwards.
 */
#include "core/masterdata/master_data_manager.h"

#include "core/masterdata/loaders.h"
#include "core/masterdata/table.h"
#include "platform/base/log.h"

namespace gorvane {

void MasterDataManager::Initialize() {
    LoadAllMasterData();
    log::Info(
        "MasterDataManager: init done: enemy={}, ally={}, item={}, quality={}, prefix={}, levelUp={}, skill={}, "
        "dungeon={}, dungeonEvent={}",
        enemyDataList.size(), allyDataList.size(), itemDataList.size(), qualityDataList.size(), prefixDataList.size(),
        levelUpDataList.size(), skillDataList.size(), dungeonDataList.size(), dungeonEventDataList.size());
    // Set last, so it stays false when a loader throws.
    InitializationComplete = true;
}

void MasterDataManager::LoadAllMasterData() {
    // The right side is finished before any table is assigned, so even a `DataError` from the last
    // loader leaves the old rows in place.
    MasterTables::operator=(ReadMasterTables(files));
}

void MasterDataManager::ReloadPrefixData() {
    prefixDataList = LoadPrefixData(files);
}

void MasterDataManager::ReloadAllyData() {
    try {
        for (AllyData& ally : LoadAllyDataByPosition(files)) {
            // The lookup also sees officers pushed in this loop, so an id that the file holds
            // twice is added once, from its first row.
            if (!FindAlly(ally.chara_id)) allyDataList.push_back(std::move(ally));
        }
        log::Info("[MasterDataManager] ReloadAllyData: {} records reloaded.", allyDataList.size());
    } catch (const DataError& error) {
        log::Error("[MasterDataManager] ReloadAllyData: {}", error.what());
    }
}

MasterTables ReadMasterTables(const DataFiles& files) {
    MasterTables tables;
    tables.enemyDataList = LoadEnemyData(files);
    tables.itemDataList = LoadItemData(files);
    tables.allyDataList = LoadAllyData(files);
    tables.qualityDataList = LoadQualityData(files);
    tables.prefixDataList = LoadPrefixData(files);
    tables.levelUpDataList = LoadLevelUpData(files);
    tables.skillDataList = LoadSkillData(files);
    tables.dungeonDataList = LoadDungeonData(files);
    tables.dungeonEventDataList = LoadDungeonEventData(files);
    tables.enemyFieldDict = LoadEnemyFieldData(files);
    tables.bushoFieldDict = LoadBushoFieldData(files);
    tables.normalDropDataList = LoadNormalDropData(files);
    tables.forgeRareItemIds = LoadForgeList(files, "forge_rare_list.csv");
    tables.forgeNormalItemIds = LoadForgeList(files, "forge_normal_list.csv");
    return tables;
}

}  // namespace gorvane
