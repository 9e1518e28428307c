/*
 * Loads the four strategy tables: daimyo, castles, towns and shogunate honours.
 * `ReadStrategyTables` runs one loader for each and returns the lists together, and the manager
 * puts them in place of its own in a single assignment. The daimyo and castle files are required;
 * without the town or shogunate file that list is empty and a warning is logged. Columns are found
 * by name, so their order in these files is free.
 */
#include "core/masterdata/gorvane_master_data_manager.h"

#include "core/masterdata/data_files.h"
#include "core/masterdata/table.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

std::vector<DaimyoData> LoadDaimyo(const DataFiles& files) {
    std::vector<DaimyoData> daimyo;
    IdWatch ids("daimyo_id");
    for (const TableRow& row : ReadRequiredTable(files, "GorvaneDaimyo.csv", kQuotedTable)) {
        // A cell that does not hold a number reads as 0, so this drops rows with a bad or empty id
        // as well as those with 0 or less. It stands before the id watch, which therefore never
        // sees such rows.
        if (row.Int("daimyo_id") <= 0) continue;
        ids.Note(row, row.Text("daimyo_id"));
        daimyo.push_back({
            .daimyo_id = row.Int("daimyo_id"),
            .daimyo_name = row.Text("daimyo_name"),
            .daimyo_name_en = row.Text("daimyo_name_en"),
            .daimyo_shiro_id = row.Int("daimyo_shiro_id"),
            .daimyo_image = row.Text("daimyo_image"),
            .difficulty_level = row.Int("difficulty_level"),
            .chara_id = row.Int("chara_id"),
        });
    }
    log::Info("[LoadDaimyo] 読み込み完了: {} 件", daimyo.size());
    return daimyo;
}

std::vector<ShiroData> LoadShiro(const DataFiles& files) {
    std::vector<ShiroData> castles;
    IdWatch ids("shiro_id");
    for (const TableRow& row : ReadRequiredTable(files, "GorvaneShiro.csv", kQuotedTable)) {
        // Rows are not filtered by id here: each one gives a castle.
        ids.Note(row, row.Text("shiro_id"));
        castles.push_back({
            .shiro_id = row.Int("shiro_id"),
            .shiro_name = row.Text("shiro_name"),
            .shiro_name_en = row.Text("shiro_name_en"),
            .shiro_image = row.Text("shiro_image"),
            .shiro_daimyo = row.Int("shiro_daimyo"),
            .shiro_floor = row.Int("shiro_floor"),
            .f1_name = row.Text("f1_name"),
            .f2_name = row.Text("f2_name"),
            .f3_name = row.Text("f3_name"),
            .f4_name = row.Text("f4_name"),
            .f5_name = row.Text("f5_name"),
            .f6_name = row.Text("f6_name"),
            .f7_name = row.Text("f7_name"),
            .f8_name = row.Text("f8_name"),
        });
    }
    log::Info("[LoadShiro] 読み込み完了: {} 件", castles.size());
    return castles;
}

std::vector<TownData> LoadTown(const DataFiles& files) {
    constexpr std::string_view kFile = "town_master.csv";
    const auto rows = ReadTable(files, kFile, kQuotedTable);
    // A missing town file is no error; the game gets an empty list.
    if (!rows) {
        log::Warning("{} not found: {}", kFile, files.PathOf(kFile));
        return {};
    }
    std::vector<TownData> towns;
    for (const TableRow& row : *rows) {
        if (row.Int("town_id") <= 0) continue;
        towns.push_back({
            .town_id = row.Int("town_id"),
            .town_name = row.Text("town_name"),
            .town_name_en = row.Text("town_name_en"),
            .town_image = row.Text("town_image"),
        });
    }
    log::Info("[LoadTown] 読み込み完了: {} 件", towns.size());
    return towns;
}

/// The castles an honour asks for, joined by &. One that is not a castle's id is left out, and logged: the honour
/// would then come without it.
std::vector<int> CastleIds(const TableRow& row) {
    std::vector<int> ids;
    // `Split` returns views, so the text is kept in a named string that outlives the loop.
    const std::string cell = row.Text("shogunate_castles");
    for (const std::string_view piece : Split(cell, "&")) {
        // A piece that is no integer counts as 0 and is refused like one: `3&x&0&7` gives 3 and 7,
        // with a warning for `x` and another for `0`. The empty piece in `3&&7` is passed over in
        // silence.
        if (const int id = ParseInt(piece).value_or(0); id > 0) {
            ids.push_back(id);
        } else if (!IsBlank(piece)) {
            log::Warning(
                "{}, line {}: \"{}\" in shogunate_castles is not a castle's id, so the honour comes without it",
                row.File(), row.Line(), Trim(piece));
        }
    }
    return ids;
}

std::vector<ShogunateData> LoadShogunateData(const DataFiles& files) {
    constexpr std::string_view kFile = "Shogunate_master.csv";
    const auto rows = ReadTable(files, kFile, {.mostCells = kHeaderWidth});
    if (!rows) {
        log::Warning("[LoadShogunateData] {} が見つかりません。幕府イベントは無効です。", files.PathOf(kFile));
        return {};
    }
    std::vector<ShogunateData> rewards;
    for (const TableRow& row : *rows) {
        ShogunateData reward{
            .shogunate_id = row.Int("shogunate_id"),
            .castleIdList = CastleIds(row),
            .shogunate_image = row.Text("shogunate_image"),
            .shogunate_text = row.Text("shogunate_text"),
            .shogunate_text_en = row.Text("shogunate_text_en"),
            .shogunate_effect = row.Text("shogunate_effect"),
        };
        // An honour needs a positive id and at least one valid castle. The castle ids are read
        // before this test, so a bad one is logged even when the row is then dropped.
        if (reward.shogunate_id > 0 && !reward.castleIdList.empty()) rewards.push_back(std::move(reward));
    }
    log::Info("[LoadShogunateData] 読み込み完了: {} 件", rewards.size());
    return rewards;
}

}  // namespace

StrategyTables ReadStrategyTables(const DataFiles& files) {
    // A braced list is evaluated from left to right, so the loaders run and log in this order. If
    // one throws, those after it do not run and the caller gets no half-filled tables.
    return {LoadDaimyo(files), LoadShiro(files), LoadTown(files), LoadShogunateData(files)};
}

void GorvaneMasterDataManager::Initialize() {
    LoadAll();
    // Set after the load, so an exception from `LoadAll` leaves it false.
    InitializationComplete = true;
    log::Info("[GorvaneMasterDataManager] Daimyo={}, Shiro={}", daimyoDataList.size(), shiroDataList.size());
}

void GorvaneMasterDataManager::LoadAll() {
    // Names the base class's assignment because the reference member leaves this class without one
    // of its own. The files are read in full before anything is assigned, so a `DataError` leaves
    // the old tables as they were. After a successful reload, pointers into the old lists must no
    // longer be used.
    StrategyTables::operator=(ReadStrategyTables(files));
}

}  // namespace gorvane
