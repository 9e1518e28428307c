/*
 * Answers questions about the loaded tables: single rows by id or name, and the officers that meet
 * a condition. Results point into the tables' own vectors, so they hold only until those change.
 * The choice of officers depends on `nakama_flag`, `party_flag` and `shikanID`, which restoring a
 * campaign rewrites, so it is worked out anew on each call.
 */
#include "core/masterdata/master_tables.h"

#include "core/masterdata/find_row.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace gorvane {

AllyData* MasterTables::FindAlly(int charaId) {
    return FindRow(allyDataList, &AllyData::chara_id, charaId);
}

const AllyData* MasterTables::FindAlly(int charaId) const {
    return FindRow(allyDataList, &AllyData::chara_id, charaId);
}

const EnemyData* MasterTables::FindEnemy(int enemyId) const {
    return FindRow(enemyDataList, &EnemyData::enemy_id, enemyId);
}

const DungeonData* MasterTables::FindDungeon(int dungeonId) const {
    return FindRow(dungeonDataList, &DungeonData::dungeon_id, dungeonId);
}

const ItemData* MasterTables::FindItem(std::string_view itemId) const {
    return FindRow(itemDataList, &ItemData::item_id, itemId);
}

const QualityData* MasterTables::FindQuality(int qualityLevel) const {
    return qualityLevel > 0 ? FindRow(qualityDataList, &QualityData::quality_level, qualityLevel) : nullptr;
}

const PrefixData* MasterTables::FindPrefix(int prefixId) const {
    return prefixId > 0 ? FindRow(prefixDataList, &PrefixData::prefix_id, prefixId) : nullptr;
}

const SkillData* MasterTables::GetSkillById(int id) const {
    return FindRow(skillDataList, &SkillData::skill_id, id);
}

const SkillData* MasterTables::GetSkillByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Digits are tried as an id first: "12" gives the skill with id 12, and only when no row has
    // that id is "12" looked up as a name.
    if (const auto id = ParseInt(name)) {
        if (const SkillData* skill = GetSkillById(*id)) return skill;
    }
    return FindRow(skillDataList, &SkillData::skill_name, Trim(name));
}

std::vector<const AllyData*> MasterTables::GetBushoPool_NotNakama_WithShikan() const {
    std::vector<const AllyData*> pool;
    for (const AllyData& ally : allyDataList) {
        if (ally.nakama_flag == 0 && ally.shikanID != 0) pool.push_back(&ally);
    }
    return pool;
}

const AllyData* MasterTables::GetRandomBusho(int regionId, int heroId, Random& random) const {
    const auto region = bushoFieldDict.find(regionId);
    if (region == bushoFieldDict.end()) return nullptr;
    std::vector<const AllyData*> candidates;
    for (const int id : region->second) {
        const AllyData* ally = FindAlly(id);
        // The region's list may name an officer without a row; he is passed over. An id listed
        // twice enters the candidates twice. The hero is ruled out by id, whatever his flags say.
        if (ally && ally->nakama_flag == 0 && ally->party_flag == AllyJob::None && id != heroId) {
            candidates.push_back(ally);
        }
    }
    return candidates.empty() ? nullptr : random.Pick(candidates);
}

}  // namespace gorvane
