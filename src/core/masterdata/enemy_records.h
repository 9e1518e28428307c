#pragma once

#include <array>
#include <string>
#include <vector>

namespace gorvane {

struct EnemyData {
    int enemy_id = 0;
    std::string name;
    std::string name_ja;
    std::string name_en;
    std::string image;
    int maxHP = 0;
    int HP_perlevel = 0;
    int maxMP = 0;
    int MP_perlevel = 0;
    int power = 0;
    int power_perlevel = 0;
    int mag = 0;
    int mag_perlevel = 0;
    int body = 0;  ///< Defence.
    int body_perlevel = 0;
    int agi = 0;
    int agi_perlevel = 0;
    int exp = 0;
    int gold = 0;
    std::string drop_normal;
    std::string drop_rare;
    std::array<int, 6> skillByLevel{};  ///< Skill ids for levels 1, 5, 10, 15, 20 and 30; 0 for none.
    int resist_fire = 0;
    int resist_ice = 0;
    int resist_light = 0;
    int resist_holy = 0;
    int weapon_type = 0;
};

/// The dungeon of the castle with the same id.
struct DungeonData {
    int dungeon_id = 0;
    std::string dungeon_name;
    std::string dungeon_name_en;
    std::string dungeon_image;
    std::string dungeon_text;
    std::string dungeon_text_en;
    int max_floor = 0;
    std::vector<std::string> floorNames;  ///< May be shorter than `max_floor`.
    std::vector<std::string> floorNames_en;
    std::vector<std::string> floorEnemies;  ///< One enemy list for each floor, the first floor's first.
};

struct DungeonEventData {
    int event_id = 0;
    std::string dungeon_event_type;  ///< "good", "bad" or "special".
    std::string dungeon_event_text;
    std::string dungeon_event_text_en;
    std::string dungeon_event_effect;
};

}  // namespace gorvane
