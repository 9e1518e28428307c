/*
 * Builds an enemy for one battle by scaling a table row to a level. Both constructors first fill
 * the shared fields, which fixes the clamped level, and then work out their own stats, rewards and
 * skills from that level. Ordinary enemies grow by a fixed step per level, while officers take
 * scaled ally stats and flat rewards.
 */
#include "battle/rules/battle_enemy.h"

#include "battle/rules/skills.h"
#include "core/state/ally_status.h"
#include "core/state/game_data.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr int kOfficerRewardPerLevel = 5;

// The row's value holds at level 1 and each further level adds one step: 100 with 12 per level
// gives 208 at level 10. Extreme rows saturate instead of overflowing.
int Grown(int initial, int perLevel, int level) {
    return SaturatingAdd(initial, SaturatingMultiply(perLevel, level - 1));
}

template <class Row>
void FillCommonFields(BattleEnemy& enemy, const Row& row, int wantedLevel) {
    enemy.weapon_type = row.weapon_type;
    // Set before HP and MP, which are computed from the clamped level and not from the wanted one.
    enemy.level = ClampEnemyLevel(wantedLevel);
    enemy.currentHP = enemy.maxHP = Grown(row.maxHP, row.HP_perlevel, enemy.level);
    enemy.currentMP = enemy.maxMP = Grown(row.maxMP, row.MP_perlevel, enemy.level);
    enemy.raw_mag = row.mag;
    enemy.resist_fire = row.resist_fire;
    enemy.resist_ice = row.resist_ice;
    enemy.resist_light = row.resist_light;
    enemy.resist_holy = row.resist_holy;
}

}  // namespace

int ClampEnemyLevel(int level) {
    return std::clamp(level, 1, GameData::ENEMY_LEVEL_CAP);
}

BattleEnemy::BattleEnemy(const EnemyData& row, int wantedLevel, GameLanguage language)
    : enemy_id(row.enemy_id), enemyName(PickName(row.name_ja, row.name_en, language)), image(row.image) {
    // Has to come first, since the lines below read the member `level`, which stands at its
    // default of 1 until this call.
    FillCommonFields(*this, row, wantedLevel);
    power = Grown(row.power, row.power_perlevel, level);
    spell = mag = Grown(row.mag, row.mag_perlevel, level);
    def = Grown(row.body, row.body_perlevel, level);
    agi = Grown(row.agi, row.agi_perlevel, level);
    exp = SaturatingMultiply(level, row.exp);
    gold = SaturatingMultiply(level, row.gold);
    for (int i = 0; i < Count(kSkillLevels); ++i) {
        // Ids of 0 or less are passed over; a skill is unlocked from the very level listed for its
        // slot.
        if (row.skillByLevel[i] > 0 && kSkillLevels[i] <= level) unlockedSkills.push_back(row.skillByLevel[i]);
    }
}

BattleEnemy::BattleEnemy(const AllyData& row, int wantedLevel, int defPerLevel, GameLanguage language)
    : enemy_id(row.chara_id),
      enemyName(PickName(row.chara_name, row.chara_name_en, language)),
      image(row.chara_img),
      isBusho(true) {
    FillCommonFields(*this, row, wantedLevel);
    power = CalcScaledStat(row.power, level);
    spell = mag = CalcScaledStat(row.mag, level);
    // No base value enters here: 3 per level at level 20 gives 60.
    def = defPerLevel * level;
    agi = CalcScaledStat(row.agi, level);
    exp = gold = kOfficerRewardPerLevel * level;
    const auto cells = SkillCells(row);
    for (int i = 0; i < Count(kSkillLevels); ++i) {
        // A cell that does not parse as a number unlocks nothing.
        const std::optional<int> id = ParseInt(cells[i]);
        if (id && kSkillLevels[i] <= level) unlockedSkills.push_back(*id);
    }
}

int BattleEnemy::Spd() const {
    return SaturatingAdd(agi, isBusho ? level : 0);
}

// Undoes Spd, so that a value set is the value read back: for an officer of level 12, setting 42
// stores an agility of 30.
void BattleEnemy::SetSpd(int spd) {
    agi = SaturatingSubtract(spd, isBusho ? level : 0);
}

}  // namespace gorvane
