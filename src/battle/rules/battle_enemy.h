#pragma once

#include <string>
#include <vector>

#include "core/localization/language.h"
#include "core/masterdata/character_records.h"
#include "core/masterdata/enemy_records.h"
#include "core/state/stat_mod.h"

namespace gorvane {

/// Brings a level into 1..95.
int ClampEnemyLevel(int level);

/// One enemy of one battle: a row of the enemy table, or an officer, scaled to a level.
struct BattleEnemy : IStatusWithMods {
    BattleEnemy() = default;
    BattleEnemy(const EnemyData& row, int wantedLevel, GameLanguage language);
    BattleEnemy(const AllyData& row, int wantedLevel, int defPerLevel, GameLanguage language);

    int enemy_id = 0;  ///< An officer's `chara_id`.
    std::string enemyName;
    std::string image;
    bool isBusho = false;
    int weapon_type = 0;
    int level = 1;
    int maxHP = 0, maxMP = 0;
    int power = 0, mag = 0, agi = 0, def = 0, spell = 0;
    int raw_mag = 0;  ///< Before level scaling.
    int exp = 0, gold = 0;
    int currentHP = 0, currentMP = 0;
    int resist_fire = 0, resist_ice = 0, resist_light = 0, resist_holy = 0;
    std::vector<int> unlockedSkills;

    /// Agility, and for an officer his level on top.
    int Spd() const;
    void SetSpd(int spd);
};

}  // namespace gorvane
