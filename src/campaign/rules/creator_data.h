#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The tables that only the hero creator reads. A file that is missing or unreadable is logged and gives nothing.
namespace gorvane {

class DataFiles;

enum class WeaponType { Sword, Spear, Cavalry, Gun, Bow, Spell, Heal, Buff, Debuff };
inline constexpr int kWeaponTypeCount = 9;

/// "sword", as the table has it.
std::string_view WeaponTypeToKey(WeaponType weapon);
/// "Sword", for the log.
std::string WeaponTypeName(WeaponType weapon);
/// A key in any letter case.
std::optional<WeaponType> TryParseWeapon(std::string_view text);

/// What a weapon gives a created hero.
struct WeaponSchool {
    /// Of the first five skills.
    std::string description;
    std::string description_en;
    std::vector<int> skill6Candidates;
    /// Learned at levels 1, 5, 10, 15 and 20.
    std::array<std::string, 5> skills;
    int resist_fire = 0;
    int resist_ice = 0;
    int resist_light = 0;
    int resist_holy = 0;
    int weapon_type = 0;
};

struct WeaponSchools {
    std::array<WeaponSchool, kWeaponTypeCount> schools;

    WeaponSchool& operator[](WeaponType weapon) { return schools[static_cast<std::size_t>(weapon)]; }
    const WeaponSchool& operator[](WeaponType weapon) const { return schools[static_cast<std::size_t>(weapon)]; }
};

WeaponSchools LoadWeaponSchools(const DataFiles& files);

/// The cell of the portrait grid that opens the device's picker; those below it are built-in pictures.
inline constexpr int kDevicePictureId = 12;

struct OriginalImageRow {
    int id = 0;
    std::string file;

    bool operator==(const OriginalImageRow&) const = default;
};

/// By ascending id, and no more than the grid holds.
std::vector<OriginalImageRow> LoadOriginalImageList(const DataFiles& files);

}  // namespace gorvane
