/*
 * Builds a character from his table row and carries him through levels, skills and equipment. His
 * numbers come in layers: `init_` values from the row, `base_` values derived from those and the
 * level, and `current_` values that the game plays with. A change of level must therefore update
 * the base layer before `RecalculateFinalStats` runs. Sums and products of stats and experience
 * mostly go through saturating helpers, so extreme input stops at a limit instead of overflowing.
 */
#include "core/state/ally_status.h"

#include <algorithm>

#include "core/masterdata/find_row.h"
#include "core/masterdata/master_tables.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

// Pointers to members let one table serve all characters: `reference` names where the skill's id
// waits and `slot` where its name goes once learnt.
struct SkillLesson {
    int level;
    std::string AllyStatus::*reference;
    std::string AllyStatus::*slot;
};

// Must stay in rising order of level, because `CheckLearnNewSkills` stops at the first lesson
// above the character's level. `skill_a` has no entry, as the constructor fills it at once.
constexpr std::array<SkillLesson, 5> kSkillLessons{{
    {5, &AllyStatus::skill_05id, &AllyStatus::skill_b},
    {10, &AllyStatus::skill_10id, &AllyStatus::skill_c},
    {15, &AllyStatus::skill_15id, &AllyStatus::skill_d},
    {20, &AllyStatus::skill_20id, &AllyStatus::skill_e},
    {30, &AllyStatus::skill_30id, &AllyStatus::skill_f},
}};

int Grown(int value, int perLevel, int levels) {
    return SaturatingAdd(value, SaturatingMultiply(perLevel, levels));
}

void ScaleBaseStats(AllyStatus& ally) {
    ally.base_power = CalcScaledStat(ally.init_power, ally.current_level);
    ally.base_mag = CalcScaledStat(ally.init_mag, ally.current_level);
    ally.base_agi = CalcScaledStat(ally.init_agi, ally.current_level);
}

}  // namespace

// Level 1 gives half of `init` and each further level adds a twentieth of it, rounded up at the
// end. An `init` of 51 gives 25.5 and so 26 at level 1, and 51 at level 11.
int CalcScaledStat(int init, int level) {
    return CeilToInt((static_cast<float>(init) * 0.5f) * (static_cast<float>(level) * 0.1f + 0.9f));
}

// Text that is not a number, or an id without a row, comes back unchanged. A value that is already
// a name thus passes through.
std::string ConvertSkillIDtoName(const MasterTables& tables, std::string_view skill) {
    const auto id = ParseInt(skill);
    const SkillData* found = id ? tables.GetSkillById(*id) : nullptr;
    return found ? found->skill_name : std::string(skill);
}

AllyStatus::AllyStatus(const AllyData& row, const StatSources& sources)
    : chara_id(row.chara_id),
      chara_name(row.chara_name),
      chara_name_kana(row.chara_name_kana),
      chara_img(row.chara_img),
      weapon_type(row.weapon_type),
      crystal(row.crystal),
      shikanID(row.shikanID),
      nakama_flag(row.nakama_flag),
      party_flag(row.party_flag),
      currentHP(row.maxHP),
      currentMP(row.maxMP),
      init_maxHP(row.maxHP),
      init_maxMP(row.maxMP),
      HP_perlevel(row.HP_perlevel),
      MP_perlevel(row.MP_perlevel),
      init_power(row.power),
      init_mag(row.mag),
      init_agi(row.agi),
      base_resist_fire(row.resist_fire),
      base_resist_ice(row.resist_ice),
      base_resist_light(row.resist_light),
      base_resist_holy(row.resist_holy),
      skill_a(ConvertSkillIDtoName(sources.tables, row.skill_01)),
      skill_05id(row.skill_05),
      skill_10id(row.skill_10),
      skill_15id(row.skill_15),
      skill_20id(row.skill_20),
      skill_30id(row.skill_30) {
    // Fills the base values that the next call builds on. Swapping the two would leave the plain
    // base values as the final ones.
    RebuildBaseStatsFromLevel();
    RecalculateFinalStats(sources);
}

std::string AllyStatus::DisplayName(const MasterTables& tables, GameLanguage language) const {
    const AllyData* row = tables.FindAlly(chara_id);
    return row ? PickName(row->chara_name, row->chara_name_en, language) : chara_name;
}

// Overwrites the current maxima, power, mag and agi with the base values, so anything added on top
// is lost until `RecalculateFinalStats` runs. `currentHP` and `currentMP` are not touched.
void AllyStatus::RebuildBaseStatsFromLevel() {
    const int levelsGained = SaturatingSubtract(current_level, 1);
    current_maxHP = base_maxHP = Grown(init_maxHP, HP_perlevel, levelsGained);
    current_maxMP = base_maxMP = Grown(init_maxMP, MP_perlevel, levelsGained);
    ScaleBaseStats(*this);
    current_power = base_power;
    current_mag = base_mag;
    current_agi = base_agi;
}

AllyStatus AllyStatus::Clone(const StatSources& sources) const {
    AllyStatus copy = *this;
    copy.activeBuffs.clear();
    copy.activeDebuffs.clear();
    // Without these references `CheckLearnNewSkills` has nothing to teach the copy. Skills already
    // in its slots remain.
    for (const SkillLesson& lesson : kSkillLessons) (copy.*lesson.reference).clear();
    copy.RecalculateFinalStats(sources);
    return copy;
}

void AllyStatus::RestoreFully() {
    currentHP = current_maxHP;
    currentMP = current_maxMP;
}

int AllyStatus::GetInitialPower() const {
    return SaturatingAdd(init_power, sessionBonusPower);
}

int AllyStatus::GetInitialMag() const {
    return SaturatingAdd(init_mag, sessionBonusMag);
}

int AllyStatus::GetInitialAgi() const {
    return SaturatingAdd(init_agi, sessionBonusAgi);
}

LevelChange AllyStatus::AddExp(int amount, const StatSources& sources) {
    sum_exp = SaturatingAdd(sum_exp, amount);
    int reached = current_level;
    // Relies on rows sorted by rising `sum_exp`, since the loop ends at the first total not yet
    // reached.
    for (const LevelUpData& row : sources.tables.levelUpDataList) {
        if (row.sum_exp > sum_exp) break;
        reached = row.level;
    }
    // The larger of the two keeps a level from falling. A character at level 5 whose total only
    // reaches level 3 stays at 5, and the call returns below without healing him.
    const LevelChange change{.oldLevel = current_level, .newLevel = std::max(reached, current_level)};
    if (!change.LeveledUp()) return change;

    const int levelsGained = SaturatingSubtract(change.newLevel, change.oldLevel);
    current_level = change.newLevel;
    // Adds growth for the gained levels only, on top of the stored base, while power, mag and agi
    // are recomputed from `init_` values.
    base_maxHP = Grown(base_maxHP, HP_perlevel, levelsGained);
    base_maxMP = Grown(base_maxMP, MP_perlevel, levelsGained);
    current_maxHP = Grown(current_maxHP, HP_perlevel, levelsGained);
    current_maxMP = Grown(current_maxMP, MP_perlevel, levelsGained);
    ScaleBaseStats(*this);
    RecalculateFinalStats(sources);
    // Only now are the maxima final: farming and the collections raise them by shares.
    RestoreFully();
    log::Info("[LevelUp] {}: oldLv={} newLv={}", chara_name, change.oldLevel, change.newLevel);
    return change;
}

// Lifts a total that lags behind the level. At level 3, with 300 needed for it, a total of 120
// becomes 300, while 350 stays. Each row is tested, so their order does not matter here.
void AllyStatus::EnsureSumExpAtLeastForCurrentLevel(const MasterTables& tables) {
    if (tables.levelUpDataList.empty()) return;
    sum_exp = std::max(sum_exp, 0);
    for (const LevelUpData& row : tables.levelUpDataList) {
        if (row.level <= std::max(1, current_level)) sum_exp = std::max(sum_exp, row.sum_exp);
    }
}

// Not a pure query: it may raise `sum_exp` first. If the table has no row for the next level, it
// takes the first row with a higher total, and 0 means that none is left.
int AllyStatus::GetExpToNextLevel(const MasterTables& tables) {
    EnsureSumExpAtLeastForCurrentLevel(tables);
    const std::vector<LevelUpData>& levels = tables.levelUpDataList;
    if (const LevelUpData* next = FindRow(levels, &LevelUpData::level, SaturatingAdd(current_level, 1))) {
        return std::max(0, SaturatingSubtract(next->sum_exp, sum_exp));
    }
    const auto ahead = std::ranges::find_if(levels, [&](const LevelUpData& row) { return row.sum_exp > sum_exp; });
    // Plain subtraction cannot overflow here: a row was found, so the table is not empty, and
    // `sum_exp` has been raised to at least 0.
    return ahead == levels.end() ? 0 : ahead->sum_exp - sum_exp;
}

void AllyStatus::CheckLearnNewSkills(const MasterTables& tables) {
    for (const SkillLesson& lesson : kSkillLessons) {
        if (lesson.level > current_level) break;
        std::string& slot = this->*lesson.slot;
        // A filled slot is left alone, so repeated calls neither replace a skill nor log it again.
        if (!slot.empty() || (this->*lesson.reference).empty()) continue;
        slot = ConvertSkillIDtoName(tables, this->*lesson.reference);
        log::Info("{} Lv{}スキル習得: {}", chara_name, lesson.level, slot);
    }
}

std::vector<std::string> AllyStatus::EnumerateLearnedSkills() const {
    std::vector<std::string> skills{skill_a, skill_b, skill_c, skill_d, skill_e, skill_f, skill_g};
    std::erase_if(skills, IsBlank);
    return skills;
}

// The pointers lead into this object and are valid only as long as it lives. The order matches
// `Equipment`.
std::array<int*, 5> AllyStatus::EquipmentSlots() {
    return {&Equip_weapon, &Equip_Armor, &Equip_Crystal, &Equip_Acce1, &Equip_Acce2};
}

std::array<int, 5> AllyStatus::Equipment() const {
    return {Equip_weapon, Equip_Armor, Equip_Crystal, Equip_Acce1, Equip_Acce2};
}

// Clears each slot that holds the id, not just the first. It expects a non-zero id, because 0
// marks an empty slot and would count as a match.
bool AllyStatus::UnequipIfMatch(int invId) {
    bool matched = false;
    for (int* slot : EquipmentSlots()) {
        if (*slot != invId) continue;
        *slot = 0;
        matched = true;
    }
    return matched;
}

}  // namespace gorvane
