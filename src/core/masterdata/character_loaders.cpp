/*
 * Turns the master tables of officers, skills and level thresholds into records, one loader per
 * table and result. The officer table has two loaders for the same file: `LoadAllyData` finds
 * cells by column name, `LoadAllyDataByPosition` by their place in the row. Skills and levels are
 * read by position only. Rows with too few cells are left out by the positional loaders, and the
 * two loaders that watch ids pass each one to an `IdWatch` as they go.
 */
#include "core/masterdata/data_files.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/loaders.h"
#include "core/masterdata/table.h"
#include "core/state/ids.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr std::string_view kAllyFile = "ally_master.csv";
// Covers the columns from `chara_id` to `resist_holy`. The English name, weapon type and
// biographies come after these.
constexpr int kShortLayoutCells = 24;
// The short layout's 24 cells and one growth column for each of the three stats. The cell count
// alone decides how a row is read.
constexpr int kLongLayoutCells = 27;
// The fewest cells a skill row may have; the two English columns after them are optional.
constexpr int kSkillCells = 10;

// Each field asks for its column by name, so the columns may stand in any order, but renaming one
// in the file means renaming it here.
AllyData AllyByName(const TableRow& row) {
    return {
        .chara_id = row.Int("chara_id"),
        .chara_name = row.Text("chara_name"),
        .chara_name_en = row.Text("chara_name_en"),
        .chara_name_kana = row.Text("chara_name_kana"),
        .retsuden = row.Text("retsuden"),
        .retsuden_en = row.Text("retsuden_en"),
        .weapon_type = row.Int("weapon_type"),
        .chara_img = row.Text("chara_img"),
        .shikanID = row.Int("shikanID"),
        .nakama_flag = row.Int("nakama_flag"),
        .party_flag = static_cast<AllyJob>(row.Int("party_flag")),
        .maxHP = row.Int("maxHP"),
        .HP_perlevel = row.Int("HP_perlevel"),
        .maxMP = row.Int("maxMP"),
        .MP_perlevel = row.Int("MP_perlevel"),
        .power = row.Int("power"),
        .mag = row.Int("mag"),
        .agi = row.Int("agi"),
        .skill_01 = row.Text("skill_01"),
        .skill_05 = row.Text("skill_05"),
        .skill_10 = row.Text("skill_10"),
        .skill_15 = row.Text("skill_15"),
        .skill_20 = row.Text("skill_20"),
        .skill_30 = row.Text("skill_30"),
        .crystal = row.Text("crystal"),
        .resist_fire = row.Int("resist_fire"),
        .resist_ice = row.Int("resist_ice"),
        .resist_light = row.Int("resist_light"),
        .resist_holy = row.Int("resist_holy"),
    };
}

// `cell` runs along the row, so the order of these statements is the order of the columns; moving
// or adding one shifts all that follow. `crystal`, for instance, is cell 19 in the short layout
// and 22 in the long one. The kana name is not read here and stays empty.
AllyData AllyByPosition(const TableRow& row) {
    AllyData ally;
    int cell = 0;
    ally.chara_id = row.StrictInt(cell++);
    ally.chara_name = row.At(cell++);
    ally.chara_img = row.At(cell++);
    ally.shikanID = row.StrictInt(cell++);
    ally.nakama_flag = row.StrictInt(cell++);
    ally.party_flag = static_cast<AllyJob>(row.StrictInt(cell++));
    // Each pool is followed by its growth per level, so the four pointers must keep this order.
    for (int* pool : {&ally.maxHP, &ally.HP_perlevel, &ally.maxMP, &ally.MP_perlevel}) *pool = row.StrictInt(cell++);
    for (int* stat : {&ally.power, &ally.mag, &ally.agi}) {
        *stat = row.StrictInt(cell++);
        // The long layout follows each stat with a growth column that is no longer used.
        if (row.CellCount() >= kLongLayoutCells) ++cell;
    }
    for (std::string* skill :
         {&ally.skill_01, &ally.skill_05, &ally.skill_10, &ally.skill_15, &ally.skill_20, &ally.skill_30}) {
        *skill = Trim(row.At(cell++));
    }
    ally.crystal = row.At(cell++);
    for (int* resist : {&ally.resist_fire, &ally.resist_ice, &ally.resist_light, &ally.resist_holy}) {
        *resist = row.StrictInt(cell++);
    }
    // A row of just 24 cells ends before this point, so from here on `At` is asked for cells past
    // its end.
    ally.chara_name_en = Trim(row.At(cell++));
    ally.weapon_type = ParseInt(row.At(cell++)).value_or(0);
    ally.retsuden = row.At(cell++);
    ally.retsuden_en = row.At(cell);
    return ally;
}

}  // namespace

std::vector<AllyData> LoadAllyData(const DataFiles& files) {
    log::Info("[LoadAllyData] path={}", files.PathOf(kAllyFile));
    const std::vector<TableRow> rows =
        ReadRequiredTable(files, kAllyFile, {.cellsSpanLines = true, .mostCells = kHeaderWidth});
    // An empty table returns here, without the record count in the log.
    if (rows.empty()) return {};

    std::vector<AllyData> allies;
    allies.reserve(rows.size());
    IdWatch ids("chara_id");
    for (const TableRow& row : rows) {
        // Rows without a positive id are passed over before a record is built; 0 is also what
        // `shikanID` uses for "no lord", so it cannot be an officer.
        if (row.Int("chara_id") <= 0) continue;
        // The officer is stored first, and the id that is noted is read back from the stored
        // record.
        ids.Note(row, std::to_string(allies.emplace_back(AllyByName(row)).chara_id));
    }
    log::Info("[LoadAllyData] {} records loaded (header-based).", allies.size());
    // The message spells the number out while the search uses the constant, so the two must be
    // changed together.
    log::Info("[LoadAllyData] contains 50004 = {}",
              FindRow(allies, &AllyData::chara_id, KONOE_ALLY_ID) ? "True" : "False");
    return allies;
}

// Unlike `LoadAllyData`, this neither checks that an id is positive nor watches for ids, so the
// two lists can differ for the same file.
std::vector<AllyData> LoadAllyDataByPosition(const DataFiles& files) {
    std::vector<AllyData> allies;
    for (const TableRow& row : ReadRequiredTable(files, kAllyFile, kPlainTable)) {
        if (row.CellCount() >= kShortLayoutCells) allies.push_back(AllyByPosition(row));
    }
    return allies;
}

std::vector<SkillData> LoadSkillData(const DataFiles& files) {
    // The limit allows for the ten required cells and the two English ones.
    constexpr TableFormat kFormat{.cells = {.trimCells = true}, .cellsSpanLines = true, .mostCells = kSkillCells + 2};
    std::vector<SkillData> skills;
    IdWatch ids("skill_id");
    for (const TableRow& row : ReadRequiredTable(files, "skill_master.csv", kFormat)) {
        // Short rows are dropped before a number is parsed, so a stray line cannot trip the strict
        // reads below.
        if (row.CellCount() < kSkillCells) continue;
        SkillData& skill = skills.emplace_back();
        skill.skill_id = row.StrictInt(0);
        ids.Note(row, std::to_string(skill.skill_id));
        skill.skill_name = row.At(1);
        skill.skill_type = row.At(2);
        skill.base_stat = row.At(3);
        skill.skill_att = row.At(4);
        skill.skill_target = row.At(5);
        skill.skill_rate = row.StrictFloat(6);
        skill.skill_effect = row.At(7);
        skill.skill_mp = row.StrictInt(8);
        skill.note = row.At(9);
        // A row of ten cells gets this far too, so this read and the next may lie past its end.
        skill.skill_name_en = row.At(10);
        skill.note_en = row.At(11);
    }
    log::Info("LoadSkillData: {} records loaded.", skills.size());
    return skills;
}

std::vector<LevelUpData> LoadLevelUpData(const DataFiles& files) {
    std::vector<LevelUpData> levels;
    for (const TableRow& row : ReadRequiredTable(files, "levelup_master.csv", PlainTableOfWidth(2))) {
        // Rows are kept in file order; nothing here sorts the levels or checks that the experience
        // rises.
        if (row.CellCount() >= 2) levels.push_back({.level = row.StrictInt(0), .sum_exp = row.StrictInt(1)});
    }
    log::Info("LoadLevelUpData: {} records loaded.", levels.size());
    return levels;
}

}  // namespace gorvane
