#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/masterdata/character_records.h"
#include "core/masterdata/enemy_records.h"
#include "core/masterdata/item_records.h"

namespace gorvane {

class Random;

/// The tables of characters, items and enemies, each in file order.
/// A lookup gives the first matching row or null. Rows move when a campaign is started or loaded and when an
/// officer is added, so whatever outlives a screen keeps ids, not pointers.
struct MasterTables {
    std::vector<EnemyData> enemyDataList;
    std::vector<ItemData> itemDataList;
    std::vector<AllyData> allyDataList;
    std::vector<QualityData> qualityDataList;
    std::vector<NormalDropData> normalDropDataList;
    std::vector<PrefixData> prefixDataList;
    std::vector<LevelUpData> levelUpDataList;
    std::vector<SkillData> skillDataList;
    std::vector<DungeonData> dungeonDataList;
    std::vector<DungeonEventData> dungeonEventDataList;
    std::map<int, std::vector<int>> enemyFieldDict;  ///< Region id to enemy ids.
    std::map<int, std::vector<int>> bushoFieldDict;  ///< Region id to officers' ids.
    std::vector<std::string> forgeRareItemIds;
    std::vector<std::string> forgeNormalItemIds;

    AllyData* FindAlly(int charaId);
    const AllyData* FindAlly(int charaId) const;
    const EnemyData* FindEnemy(int enemyId) const;
    const DungeonData* FindDungeon(int dungeonId) const;
    const ItemData* FindItem(std::string_view itemId) const;
    /// Levels and ids below 1 mean "none" and find nothing.
    const QualityData* FindQuality(int qualityLevel) const;
    const PrefixData* FindPrefix(int prefixId) const;

    const SkillData* GetSkillById(int id) const;
    /// `name` is a skill's Japanese name, or its id in digits.
    const SkillData* GetSkillByName(std::string_view name) const;

    /// The officers who serve some daimyo and are not with the player.
    std::vector<const AllyData*> GetBushoPool_NotNakama_WithShikan() const;
    /// One of the region's officers who is neither the hero nor otherwise with the player; null when there is none.
    const AllyData* GetRandomBusho(int regionId, int heroId, Random& random) const;
};

}  // namespace gorvane
