#pragma once

#include <string>
#include <vector>

namespace gorvane {

struct ItemData {
    std::string item_id;  ///< Its first letter gives the item's kind.
    std::string name;
    std::string name_en;
    int atk_bonus = 0;
    int def_bonus = 0;
    int mag_bonus = 0;
    int spd_bonus = 0;
    int resist_fire_bonus = 0;
    int resist_ice_bonus = 0;
    int resist_light_bonus = 0;
    int resist_holy_bonus = 0;
    int base_power_bonus = 0;  ///< The three base bonuses count before level scaling, and quality leaves them alone.
    int base_mag_bonus = 0;
    int base_agi_bonus = 0;
    int item_rarity = 1;
};

struct QualityData {
    int quality_level = 0;
    float drop_rate = 0;
    std::string quarity_name;
    std::string quarity_name_en;
    float quarity_bonus = 1;  ///< Multiplies the item's bonuses.
};

struct PrefixData {
    int prefix_id = 0;
    float drop_rate = 0;
    std::string prefix_name;
    std::string prefix_name_en;
    std::string prefix_bonus;  ///< Such as "atk:0.1,maxHP:+20".
};

/// The items that enemies of a band of levels may drop.
struct NormalDropData {
    int min_level = 0;
    int max_level = 0;
    std::vector<std::string> item_ids;
};

}  // namespace gorvane
