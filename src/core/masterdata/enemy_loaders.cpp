/*
 * Turns the enemy, region and dungeon tables into records. Enemies are read by column name, the
 * others by cell position, so moving a column in those files means changing the code here. A row
 * with too few cells is left out and the load goes on. The two region tables may be missing, which
 * gives an empty map, while the other files are read as required ones. Each call reads its file
 * afresh and keeps nothing between calls.
 */
#include "core/masterdata/data_files.h"
#include "core/masterdata/loaders.h"
#include "core/masterdata/table.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

// Cell 0 holds the region's id and cell 1 is not read; the ids start after them.
constexpr int kFirstRegionEntry = 2;
// Cells 0 to 8 describe the dungeon itself, and the enemy lists of its floors follow.
constexpr int kFirstFloorCell = 9;
constexpr int kMostFloors = 1000;
// The cells that a row must have; a fifth, the English text, may follow.
constexpr int kDungeonEventCells = 4;

EnemyData Enemy(const TableRow& row) {
    // An empty or absent translation falls back to the plain name, so a display name is empty only
    // if `name` is empty too.
    const auto nameIn = [&](std::string_view column) {
        const std::string name = row.Text(column);
        return name.empty() ? row.Text("name") : name;
    };
    return {
        .enemy_id = row.Int("enemy_id"),
        .name = row.Text("name"),
        .name_ja = nameIn("name_ja"),
        .name_en = nameIn("name_en"),
        .image = row.Text("image"),
        .maxHP = row.Int("maxHP"),
        .HP_perlevel = row.Int("HP_perlevel"),
        .maxMP = row.Int("maxMP"),
        .MP_perlevel = row.Int("MP_perlevel"),
        .power = row.Int("power"),
        .power_perlevel = row.Int("power_perlevel"),
        .mag = row.Int("mag"),
        .mag_perlevel = row.Int("mag_perlevel"),
        .body = row.Int("body"),
        .body_perlevel = row.Int("body_perlevel"),
        .agi = row.Int("agi"),
        .agi_perlevel = row.Int("agi_perlevel"),
        .exp = row.Int("exp"),
        .gold = row.Int("gold"),
        .drop_normal = row.Text("drop_normal"),
        .drop_rare = row.Text("drop_rare"),
        .skillByLevel = {row.Int("skill_01"), row.Int("skill_05"), row.Int("skill_10"), row.Int("skill_15"),
                         row.Int("skill_20"), row.Int("skill_30")},
        .resist_fire = row.Int("resist_fire"),
        .resist_ice = row.Int("resist_ice"),
        .resist_light = row.Int("resist_light"),
        .resist_holy = row.Int("resist_holy"),
        .weapon_type = row.Int("weapon_type"),
    };
}

// Keeps a missing file apart from an empty one: the caller gets no value at all and the path is
// logged.
std::optional<std::vector<TableRow>> ReadRegionTable(const DataFiles& files, std::string_view name) {
    auto rows = ReadTable(files, name, kPlainTable);
    if (!rows) log::Warning("[MasterDataManager] {} が見つかりません: {}", name, files.PathOf(name));
    return rows;
}

std::vector<int> RegionEntries(const TableRow& row) {
    std::vector<int> ids;
    for (int cell = kFirstRegionEntry; cell < row.CellCount(); ++cell) {
        // Cells that are not integers are passed over without a word, so `3,Owari,11,x,12` gives
        // 11 and 12. Order and duplicates stay, and a duplicate id therefore stands in the list
        // twice.
        if (const auto id = ParseInt(row.At(cell))) ids.push_back(*id);
    }
    return ids;
}

std::vector<std::string> FloorNames(std::string_view cell) {
    // `SplitCsv` returns at least one cell, so without this check a blank cell would give one
    // empty floor name instead of none. `Gate_ Hall` gives `Gate` and `Hall`.
    if (IsBlank(cell)) return {};
    return SplitCsv(cell, {.quotes = CsvQuotes::Plain, .trimCells = true, .separators = "_"});
}

DungeonData Dungeon(const TableRow& row) {
    DungeonData dungeon;
    dungeon.dungeon_id = row.StrictInt(0);
    dungeon.dungeon_name = row.At(1);
    dungeon.dungeon_name_en = row.At(2);
    dungeon.dungeon_image = row.At(3);
    dungeon.dungeon_text = row.At(4);
    dungeon.dungeon_text_en = row.At(5);
    dungeon.max_floor = row.StrictInt(6);
    // The limit is tested before the loop below, which adds one entry for each floor and would
    // otherwise grow with whatever number the cell holds.
    if (dungeon.max_floor > kMostFloors) row.Reject(6, "is more floors than a dungeon can have");
    dungeon.floorNames = FloorNames(row.At(7));
    dungeon.floorNames_en = FloorNames(row.At(8));
    // The count comes from `max_floor`, not from the row's length, so that `floorEnemies` lines up
    // with the floors. A dungeon of 3 floors reads cells 9, 10 and 11.
    for (int floor = 0; floor < dungeon.max_floor; ++floor) {
        dungeon.floorEnemies.emplace_back(row.At(kFirstFloorCell + floor));
    }
    return dungeon;
}

}  // namespace

std::vector<EnemyData> LoadEnemyData(const DataFiles& files) {
    // Cells may be parted by commas or tabs, and quotes are plain characters here, so a quoted
    // comma still parts two cells.
    constexpr TableFormat kFormat{.cells = {.quotes = CsvQuotes::Plain, .separators = ",\t"},
                                  .header = HeaderRule::WithoutBlanks,
                                  .trimLines = true};
    std::vector<EnemyData> enemies;
    IdWatch ids("enemy_id");
    for (const TableRow& row : ReadRequiredTable(files, "enemy_master.csv", kFormat)) {
        // A row must be at least as wide as the header, so every named column has a cell; extra
        // cells do no harm.
        if (row.CellCount() >= row.ColumnCount()) {
            // The record is stored first and the id is taken back from it, so the watch gets the
            // parsed number and not the cell's spelling.
            ids.Note(row, std::to_string(enemies.emplace_back(Enemy(row)).enemy_id));
        } else {
            log::Warning("[LoadEnemyData] line {}: columns insufficient ({})", row.Line(), row.CellCount());
        }
    }
    log::Info("[LoadEnemyData] records = {}", enemies.size());
    return enemies;
}

std::map<int, std::vector<int>> LoadEnemyFieldData(const DataFiles& files) {
    const auto rows = ReadRegionTable(files, "enemy_field_master.csv");
    if (!rows) return {};
    std::map<int, std::vector<int>> regions;
    for (const TableRow& row : *rows) {
        // The width is tested first, so a short row is reported as short even if its id is bad as
        // well. A row of three or more cells whose ids all fail to parse still enters its region,
        // with an empty list.
        if (row.CellCount() <= kFirstRegionEntry) {
            log::Warning("[MasterDataManager] 行{}の列数が不足: {}", row.Line(), Join(row.Cells(), ","));
        } else if (const auto region = ParseInt(row.At(0))) {
            // A later row for the same region replaces the earlier list; the two are not merged.
            regions[*region] = RegionEntries(row);
        } else {
            log::Warning("[MasterDataManager] 行{}のregion_idが整数ではありません: {}", row.Line(), row.At(0));
        }
    }
    log::Info("[MasterDataManager] enemy_field_master.csv: {} 個のregion_idを読み込みました。", regions.size());
    return regions;
}

std::map<int, std::vector<int>> LoadBushoFieldData(const DataFiles& files) {
    const auto rows = ReadRegionTable(files, "busho_field_master.csv");
    if (!rows) return {};
    std::map<int, std::vector<int>> regions;
    for (const TableRow& row : *rows) {
        const auto region = ParseInt(row.At(0));
        // The conditions are those of `LoadEnemyFieldData`, but a row that fails them is dropped
        // without a log line.
        if (region && row.CellCount() > kFirstRegionEntry) regions[*region] = RegionEntries(row);
    }
    log::Info("[MasterDataManager] busho_field_master: {} region 読み込み", regions.size());
    return regions;
}

std::vector<DungeonData> LoadDungeonData(const DataFiles& files) {
    std::vector<DungeonData> dungeons;
    IdWatch ids("dungeon_id");
    for (const TableRow& row : ReadRequiredTable(files, "dungeon_master.csv", kPlainTable)) {
        // Nine cells are enough, so a row without any enemy list is still taken.
        if (row.CellCount() >= kFirstFloorCell) {
            ids.Note(row, std::to_string(dungeons.emplace_back(Dungeon(row)).dungeon_id));
        } else {
            log::Warning("[LoadDungeonData] line {}: columns insufficient ({}) -> skip", row.Line(), row.CellCount());
        }
    }
    log::Info("LoadDungeonData: {} records loaded.", dungeons.size());
    return dungeons;
}

std::vector<DungeonEventData> LoadDungeonEventData(const DataFiles& files) {
    std::vector<DungeonEventData> events;
    for (const TableRow& row : ReadRequiredTable(files, "dungeon_event_master.csv",
                                                 {.trimLines = true, .mostCells = kDungeonEventCells + 1})) {
        if (row.CellCount() < kDungeonEventCells) {
            log::Warning("[LoadDungeonEventData] line {}: columns insufficient ({}) -> skip", row.Line(),
                         row.CellCount());
            continue;
        }
        // The reference holds until the next `emplace_back`, which comes no sooner than the next
        // row.
        DungeonEventData& event = events.emplace_back();
        event.event_id = row.StrictInt(0);
        event.dungeon_event_type = Trim(row.At(1));
        event.dungeon_event_text = UnquoteCsvField(row.At(2));
        event.dungeon_event_effect = UnquoteCsvField(row.At(3));
        // The test keeps a row of four cells from giving its effect as the English text, since the
        // effect would then be the last cell.
        if (row.CellCount() > kDungeonEventCells) event.dungeon_event_text_en = UnquoteCsvField(row.Cells().back());
        log::Info("[LoadDungeonEventData] Loaded event: id={}, type={}, text={}, effect={}", event.event_id,
                  event.dungeon_event_type, event.dungeon_event_text, event.dungeon_event_effect);
    }
    log::Info("LoadDungeonEventData: {} records loaded.", events.size());
    return events;
}

}  // namespace gorvane
