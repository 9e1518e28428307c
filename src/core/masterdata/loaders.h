#pragma once

#include "core/masterdata/master_tables.h"

/// One reader for each master table. A missing file is logged and gives an empty table; a file that cannot be read,
/// or a malformed number in a table read by position, throws `DataError`.
namespace gorvane {

class DataFiles;

std::vector<AllyData> LoadAllyData(const DataFiles& files);
/// The officer table in its older layouts, which are read by position and have no quoting.
std::vector<AllyData> LoadAllyDataByPosition(const DataFiles& files);
std::vector<SkillData> LoadSkillData(const DataFiles& files);
std::vector<LevelUpData> LoadLevelUpData(const DataFiles& files);

std::vector<ItemData> LoadItemData(const DataFiles& files);
std::vector<QualityData> LoadQualityData(const DataFiles& files);
std::vector<PrefixData> LoadPrefixData(const DataFiles& files);
std::vector<NormalDropData> LoadNormalDropData(const DataFiles& files);
std::vector<std::string> LoadForgeList(const DataFiles& files, std::string_view name);

std::vector<EnemyData> LoadEnemyData(const DataFiles& files);
std::map<int, std::vector<int>> LoadEnemyFieldData(const DataFiles& files);
std::map<int, std::vector<int>> LoadBushoFieldData(const DataFiles& files);
std::vector<DungeonData> LoadDungeonData(const DataFiles& files);
std::vector<DungeonEventData> LoadDungeonEventData(const DataFiles& files);

}  // namespace gorvane
