/*
 * Reads items, qualities, prefixes, level-band drops and forge lists from their tables. Cells are
 * taken by position, so the order of the reads below has to match the order of the columns. Each
 * loader walks the rows, leaves out those that are too short or blank, and returns the records in
 * file order. A forge list may be missing and is then empty; the other tables are read as required
 * ones.
 */
#include "core/masterdata/data_files.h"
#include "core/masterdata/loaders.h"
#include "core/masterdata/table.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

// The id, the name and eleven bonuses. The English name and the rarity come after them and may be
// absent, hence the width of 15 that `LoadItemData` asks for.
constexpr int kItemCells = 13;
constexpr int kQualityCells = 4;
constexpr int kPrefixCells = 4;
constexpr int kDropCells = 3;

ItemData Item(const TableRow& row) {
    ItemData item;
    int cell = 0;
    item.item_id = row.At(cell++);
    item.name = row.At(cell++);
    // The pointers stand in column order and fill from cells 2 to 12. A new bonus has to go in at
    // its column's place, and it shifts the English name and the rarity as well as `kItemCells`.
    for (int* bonus : {&item.atk_bonus, &item.def_bonus, &item.mag_bonus, &item.spd_bonus, &item.resist_fire_bonus,
                       &item.resist_ice_bonus, &item.resist_light_bonus, &item.resist_holy_bonus,
                       &item.base_power_bonus, &item.base_mag_bonus, &item.base_agi_bonus}) {
        *bonus = row.StrictInt(cell++);
    }
    item.name_en = row.At(cell++);
    // A row may end before its rarity, which is then 1; one that is not an integer is 1 as well, and said.
    item.item_rarity = cell < row.CellCount() ? row.LenientInt(cell, 1) : 1;
    return item;
}

PrefixData Prefix(const TableRow& row) {
    PrefixData prefix;
    prefix.prefix_id = row.StrictInt(0);
    prefix.drop_rate = row.StrictFloat(1);
    prefix.prefix_name = row.At(2);

    // The bonus list holds commas of its own, so it is whatever lies between the two names.
    std::span<const std::string> bonus = std::span(row.Cells()).subspan(3);
    // With two or more cells left, the last is the English name, so
    // `5,0.1,Keen,atk:0.1,maxHP:+20,Sharp` gives the bonus `atk:0.1,maxHP:+20` and the name
    // `Sharp`. A bonus with commas therefore needs that last cell, even if empty. A single cell is
    // the bonus, and the English name stays empty.
    if (bonus.size() > 1) {
        prefix.prefix_name_en = Trim(bonus.back());
        bonus = bonus.first(bonus.size() - 1);
    }
    // The pieces are joined before the quotes go, because the opening quote sits on the first
    // piece and the closing one on the last.
    prefix.prefix_bonus = StripQuotes(Trim(Join(bonus, ",")));
    return prefix;
}

}  // namespace

std::vector<ItemData> LoadItemData(const DataFiles& files) {
    std::vector<ItemData> items;
    IdWatch ids("item_id");
    for (const TableRow& row : ReadRequiredTable(files, "item_master.csv", PlainTableOfWidth(kItemCells + 2))) {
        if (row.CellCount() >= kItemCells) {
            ids.Note(row, items.emplace_back(Item(row)).item_id);
        } else {
            log::Warning("[LoadItemData] line {}: columns insufficient({}) -> need >=13, skip", row.Line(),
                         row.CellCount());
        }
    }
    log::Info("LoadItemData: {} records loaded.", items.size());
    return items;
}

std::vector<QualityData> LoadQualityData(const DataFiles& files) {
    std::vector<QualityData> qualities;
    IdWatch ids("quality_level");
    // One cell more than a row must have, for the English name at the end.
    for (const TableRow& row : ReadRequiredTable(files, "quarity_master.csv", PlainTableOfWidth(kQualityCells + 1))) {
        if (row.CellCount() < kQualityCells) continue;
        QualityData& quality = qualities.emplace_back();
        quality.quality_level = row.StrictInt(0);
        ids.Note(row, std::to_string(quality.quality_level));
        quality.drop_rate = row.StrictFloat(1);
        quality.quarity_name = row.At(2);
        quality.quarity_bonus = row.StrictFloat(3);
        quality.quarity_name_en = row.At(4);
    }
    log::Info("LoadQualityData: {} records loaded.", qualities.size());
    return qualities;
}

std::vector<PrefixData> LoadPrefixData(const DataFiles& files) {
    std::vector<PrefixData> prefixes;
    IdWatch ids("prefix_id");
    // No fixed width is asked for, since the commas in a bonus list make the number of cells vary.
    for (const TableRow& row : ReadRequiredTable(files, "prefix_master.csv", kPlainTable)) {
        // `Prefix` takes what follows the third cell and uses the fourth without checking, so
        // shorter rows must not reach it.
        if (row.CellCount() >= kPrefixCells)
            ids.Note(row, std::to_string(prefixes.emplace_back(Prefix(row)).prefix_id));
    }
    log::Info("[MasterDataManager] ReloadPrefixData: {} records reloaded.", prefixes.size());
    return prefixes;
}

std::vector<NormalDropData> LoadNormalDropData(const DataFiles& files) {
    std::vector<NormalDropData> drops;
    for (const TableRow& row : ReadRequiredTable(files, "drop_master.csv", PlainTableOfWidth(kDropCells))) {
        if (row.CellCount() < kDropCells) continue;
        // The quotes around the whole list go first, or they would stick to the first and last id:
        // `"A01&B02"` gives `A01` and `B02`. The pieces are views into the row and are copied into
        // strings below.
        const std::vector<std::string_view> ids = Split(StripQuotes(row.At(2)), "&");
        drops.push_back(
            {.min_level = row.StrictInt(0), .max_level = row.StrictInt(1), .item_ids = {ids.begin(), ids.end()}});
    }
    log::Info("[MasterDataManager] LoadNormalDropData: {} records loaded.", drops.size());
    return drops;
}

std::vector<std::string> LoadForgeList(const DataFiles& files, std::string_view name) {
    const auto rows = ReadTable(files, name, kPlainTable);
    if (!rows) {
        log::Warning("[Forge] {} not found: {}", name, files.PathOf(name));
        return {};
    }
    std::vector<std::string> ids;
    for (const TableRow& row : *rows) {
        // The first cell alone counts; further cells may hold notes. Duplicates and file order are
        // kept.
        if (!IsBlank(row.At(0))) ids.emplace_back(Trim(row.At(0)));
    }
    log::Info("[Forge] Loaded {}: {} items", name, ids.size());
    return ids;
}

}  // namespace gorvane
