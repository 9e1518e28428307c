#pragma once

#include <string>

#include "core/state/ally_job.h"

namespace gorvane {

/// One officer. `shikanID`, `nakama_flag` and `party_flag` change during a campaign; reloading restores them.
struct AllyData {
    int chara_id = 0;
    std::string chara_name;
    std::string chara_name_en;
    std::string chara_name_kana;
    std::string retsuden;  ///< Biography.
    std::string retsuden_en;
    int weapon_type = 0;  ///< 1 ranged, 2 spear, 3 cavalry, 4 other.
    std::string chara_img;
    int shikanID = 0;     ///< The daimyo he serves; 0 for a ronin.
    int nakama_flag = 0;  ///< 1 when he is the player's companion.
    AllyJob party_flag = AllyJob::None;
    int maxHP = 0;
    int HP_perlevel = 0;
    int maxMP = 0;
    int MP_perlevel = 0;
    int power = 0;
    int mag = 0;
    int agi = 0;
    std::string skill_01;  ///< The skill learned at that level, by name or id; empty for none.
    std::string skill_05;
    std::string skill_10;
    std::string skill_15;
    std::string skill_20;
    std::string skill_30;
    std::string crystal;  ///< Item id.
    int resist_fire = 0;
    int resist_ice = 0;
    int resist_light = 0;
    int resist_holy = 0;

    bool operator==(const AllyData&) const = default;
};

/// An officer who serves no lord and is not the player's companion: one who may offer his service.
inline bool IsMasterless(const AllyData& row) {
    return row.shikanID == 0 && row.nakama_flag == 0;
}

/// Leaves a table row, or a roster entry, with no lord and no place beside the player.
template <class Character>
void MakeRonin(Character& character) {
    character.shikanID = 0;
    character.nakama_flag = 0;
    character.party_flag = AllyJob::None;
}

/// Makes a table row, or a roster entry, a companion who is in the party.
template <class Character>
void PutInParty(Character& character) {
    character.nakama_flag = 1;
    character.party_flag = AllyJob::Party;
}

struct SkillData {
    int skill_id = 0;
    std::string skill_name;  ///< Japanese; also how characters refer to the skills they know.
    std::string skill_name_en;
    std::string skill_type;    ///< "damage", "heal", "buff", "debuff", "dispel", "reflesh" or "enemy_aura".
    std::string base_stat;     ///< "atk" or "spell".
    std::string skill_att;     ///< "none", "fire", "ice", "light" or "holy".
    std::string skill_target;  ///< "single" or "all".
    float skill_rate = 0;
    std::string skill_effect;  ///< "none", or modifiers such as "atk+10%&def+10%".
    int skill_mp = 0;
    std::string note;
    std::string note_en;
};

/// The cumulative experience at which a level is reached.
struct LevelUpData {
    int level = 0;
    int sum_exp = 0;
};

}  // namespace gorvane
