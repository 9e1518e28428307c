/*
 * Looks up castles, towns and daimyo and gives their names in the language asked for. One template
 * finds a name by id and another turns a stored name into the other language; member pointers tell
 * them which columns to read, so the tables share the code. Nothing is cached here, so a changed
 * table shows at once.
 */
#include "core/masterdata/strategy_tables.h"

#include <algorithm>

#include "core/masterdata/find_row.h"

namespace gorvane {
namespace {

/// Where two rows share an id, the later one gives the place its name.
template <class Row>
std::string DisplayName(const std::vector<Row>& rows, int Row::*id, std::string Row::*ja, std::string Row::*en,
                        int wanted, GameLanguage language) {
    // Searching from the back finds the last row with the id. With ids 3, 7, 3 the name for 3
    // comes from the third row, while `FindShiro(3)` gives the first.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& each) { return each.*id == wanted; });
    // An id below 1 has no name, even if a row carries it.
    if (wanted < 1 || row == rows.rend()) return {};
    return PickName((*row).*ja, (*row).*en, language);
}

template <class Row>
std::string Translate(const std::vector<Row>& rows, std::string Row::*ja, std::string Row::*en, std::string_view saved,
                      GameLanguage language) {
    if (saved.empty()) return {};
    // The column searched is that of the language not asked for: for English, the Japanese names.
    const auto from = language == GameLanguage::English ? ja : en;
    const auto to = language == GameLanguage::English ? en : ja;
    for (const Row& row : rows) {
        // A matching row without a translation is passed over, as a later row of the same name may
        // have one.
        if (row.*from == saved && !(row.*to).empty()) return row.*to;
    }
    return std::string(saved);
}

}  // namespace

const DaimyoData* StrategyTables::FindDaimyo(int daimyoId) const {
    return FindRow(daimyoDataList, &DaimyoData::daimyo_id, daimyoId);
}

// Writable, as restoring a save sets the owner of a conquered castle through it.
ShiroData* StrategyTables::FindShiro(int shiroId) {
    return FindRow(shiroDataList, &ShiroData::shiro_id, shiroId);
}

const ShiroData* StrategyTables::FindShiro(int shiroId) const {
    return FindRow(shiroDataList, &ShiroData::shiro_id, shiroId);
}

const TownData* StrategyTables::FindTown(int townId) const {
    return FindRow(townDataList, &TownData::town_id, townId);
}

std::string StrategyTables::GetShiroDisplayName(int shiroId, GameLanguage language) const {
    return DisplayName(shiroDataList, &ShiroData::shiro_id, &ShiroData::shiro_name, &ShiroData::shiro_name_en, shiroId,
                       language);
}

std::string StrategyTables::GetTownDisplayName(int townId, GameLanguage language) const {
    return DisplayName(townDataList, &TownData::town_id, &TownData::town_name, &TownData::town_name_en, townId,
                       language);
}

std::string StrategyTables::LocalizeShiroName(std::string_view saved, GameLanguage language) const {
    return Translate(shiroDataList, &ShiroData::shiro_name, &ShiroData::shiro_name_en, saved, language);
}

std::string StrategyTables::LocalizeTownName(std::string_view saved, GameLanguage language) const {
    return Translate(townDataList, &TownData::town_name, &TownData::town_name_en, saved, language);
}

std::string StrategyTables::LocalizeDaimyoName(std::string_view saved, GameLanguage language) const {
    return Translate(daimyoDataList, &DaimyoData::daimyo_name, &DaimyoData::daimyo_name_en, saved, language);
}

}  // namespace gorvane
