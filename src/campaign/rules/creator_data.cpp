/*
 * Reads the hero creator's two CSV tables into plain structs. `ReadRows` splits a file into cells,
 * and the loaders keep the rows whose key or id they can read. A row of the schools table is read
 * in two ways: its first cell names the weapon that gets the description and candidates, and its
 * `skill_type_id` cell names the one that gets skills and resistances. Columns other than the
 * first few are found by name in the header, so they may move.
 */
#include "campaign/rules/creator_data.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/masterdata/csv.h"
#include "core/masterdata/data_files.h"
#include "platform/base/file_system.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

using Cells = std::vector<std::string>;

// In the order of `WeaponType`, whose value is the index here in both directions: 3 is `Gun` and
// "gun".
constexpr std::array<std::string_view, kWeaponTypeCount> kWeaponKeys{"sword", "spear", "cavalry", "gun",   "bow",
                                                                     "spell", "heal",  "buff",    "debuff"};
constexpr std::size_t kMaxPortraitCells = 12;
constexpr std::string_view kSchoolsFile = "NewBushoSkill_master.csv";

/// Trimmed and without quotes; empty past the end of the row.
std::string_view CellAt(const Cells& cells, std::size_t column) {
    // The view points into the row, which has to outlive it.
    return column < cells.size() ? StripQuotes(Trim(cells[column])) : std::string_view();
}

/// The header too: it begins with neither a weapon nor a number, so the readers pass over it.
std::vector<Cells> ReadRows(const DataFiles& files, std::string_view name, std::string_view missingWarning) {
    const std::string path = files.PathOf(name);
    std::vector<Cells> rows;
    try {
        // Thrown so that a missing file ends in the same warning as a failed read.
        if (!files.DataFileExists(path)) throw IoError(path);
        for (const std::string& line : files.SafeReadAllLines(path)) rows.push_back(SplitCsv(Trim(line)));
    } catch (const IoError& error) {
        log::Warning("{}{}", missingWarning, error.what());
    }
    return rows;
}

void ReadOffer(const Cells& header, const Cells& row, WeaponSchool& school) {
    // A row with nothing but a key keeps the description read earlier, while a longer one replaces
    // it. Candidates add up over all rows of the weapon.
    if (row.size() > 1) {
        school.description = Trim(row[1]);
        school.description_en = row.size() > 2 ? Trim(row[2]) : "";
    }
    std::vector<int>& candidates = school.skill6Candidates;
    // The list runs from its named column to the last one of the header, with one id in each cell.
    // Cells 12, x, 7 and 12 give 12 and 7.
    for (std::size_t column = ColumnOf(header, "skill6_list"); column < header.size(); ++column) {
        const std::optional<int> id = ParseInt(CellAt(row, column));
        if (id && std::ranges::count(candidates, *id) == 0) candidates.push_back(*id);
    }
}

void ReadHeroValues(const Cells& header, const Cells& row, WeaponSchool& school) {
    const auto text = [&](std::string_view column) { return std::string(CellAt(row, ColumnOf(header, column))); };
    const auto number = [&](std::string_view column) {
        const std::string cell = text(column);
        if (const auto value = ParseInt(cell)) return *value;
        log::Warning("{}, the {} row: {} \"{}\" is not an integer and is read as 0", kSchoolsFile, CellAt(row, 0),
                     column, cell);
        return 0;
    };
    // `BuildCustomHero` unpacks these by position, so the order has to stay.
    school.skills = {text("skill_01"), text("skill_05"), text("skill_10"), text("skill_15"), text("skill_20")};
    school.resist_fire = number("resist_fire");
    school.resist_ice = number("resist_ice");
    school.resist_light = number("resist_light");
    school.resist_holy = number("resist_holy");
    school.weapon_type = number("weapon_type");
}

}  // namespace

std::string_view WeaponTypeToKey(WeaponType weapon) {
    // A negative value turns into a huge index, so this one comparison covers both ends.
    const auto index = static_cast<std::size_t>(weapon);
    return index < kWeaponKeys.size() ? kWeaponKeys[index] : "";
}

std::string WeaponTypeName(WeaponType weapon) {
    std::string name(WeaponTypeToKey(weapon));
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

std::optional<WeaponType> TryParseWeapon(std::string_view text) {
    const std::string key = ToLower(Trim(text));
    // Accepts one misspelling as well. Such a row still gives its description and candidates, but
    // fails the exact comparison in `LoadWeaponSchools` and gives no hero values.
    if (key == "cavarly") return WeaponType::Cavalry;
    const auto* found = std::ranges::find(kWeaponKeys, key);
    if (found == kWeaponKeys.end()) return std::nullopt;
    return static_cast<WeaponType>(found - kWeaponKeys.begin());
}

WeaponSchools LoadWeaponSchools(const DataFiles& files) {
    const std::vector<Cells> rows = ReadRows(files, kSchoolsFile, fmt::format("{} not found: ", kSchoolsFile));
    WeaponSchools schools;
    std::set<WeaponType> valuesRead;
    for (const Cells& row : rows) {
        const Cells& header = rows.front();
        if (const auto weapon = TryParseWeapon(CellAt(row, 0))) ReadOffer(header, row, schools[*weapon]);

        // The hero's own values come from the first row that spells the key exactly.
        const std::string_view key = CellAt(row, ColumnOf(header, "skill_type_id"));
        const auto weapon = TryParseWeapon(key);
        // The insertion comes last, so that a row with another spelling does not use up the
        // weapon's place. Of "Sword", "sword" and "sword" the second row is read and the third
        // ignored.
        if (weapon && key == WeaponTypeToKey(*weapon) && valuesRead.insert(*weapon).second)
            ReadHeroValues(header, row, schools[*weapon]);
    }
    return schools;
}

std::vector<OriginalImageRow> LoadOriginalImageList(const DataFiles& files) {
    std::vector<OriginalImageRow> images;
    for (const Cells& row : ReadRows(files, "OriginalImageList.csv", "[NewBusho/Image] CSV not found: ")) {
        const std::optional<int> id = ParseInt(CellAt(row, 0));
        if (id && row.size() > 1) images.push_back({*id, std::string(CellAt(row, 1))});
    }
    // Stable, so that rows with the same id keep the order of the file.
    std::ranges::stable_sort(images, {}, &OriginalImageRow::id);
    // Cut after sorting: of 15 rows the 12 lowest ids stay, wherever they stood. Without the
    // minimum a short list would be filled up with empty rows.
    images.resize(std::min(images.size(), kMaxPortraitCells));
    return images;
}

}  // namespace gorvane
