#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/inventory_record.h"
#include "core/localization/language.h"
#include "core/state/ally_job.h"
#include "core/state/stat_mod.h"

namespace gorvane {

struct AllyData;
struct GameData;
struct MasterTables;

/// Everything outside a character that his stats depend on. The game's own is `Core::statSources`.
struct StatSources {
    const MasterTables& tables;
    const std::vector<InventoryRecord>& inventory;
    const GameData& gameData;
};

struct LevelChange {
    int oldLevel = 0;
    int newLevel = 0;

    bool LeveledUp() const { return newLevel > oldLevel; }
};

/// Power, magic or agility at a level: half of `init` at level 1, all of it at level 11.
int CalcScaledStat(int init, int level);

/// A skill id in digits becomes that skill's name; anything else comes back as it is.
std::string ConvertSkillIDtoName(const MasterTables& tables, std::string_view skill);

/// One character as he stands in the campaign. Whoever changes his level, bonuses, job or equipment calls
/// `RecalculateFinalStats` afterwards.
struct AllyStatus : IStatusWithMods {
    AllyStatus() = default;
    /// At level 1, unhurt and unequipped.
    AllyStatus(const AllyData& row, const StatSources& sources);

    int chara_id = 0;
    std::string chara_name;
    std::string chara_name_kana;
    std::string chara_img;
    int weapon_type = 0;
    std::string crystal;

    int shikanID = 0;
    int nakama_flag = 0;
    AllyJob party_flag = AllyJob::None;

    int current_level = 1;
    int sum_exp = 0;
    bool level30RewardClaimed = false;
    int currentHP = 0, currentMP = 0;

    // From the table row
    int init_maxHP = 0, init_maxMP = 0, HP_perlevel = 0, MP_perlevel = 0;
    int init_power = 0, init_mag = 0, init_agi = 0;
    int base_resist_fire = 0, base_resist_ice = 0, base_resist_light = 0, base_resist_holy = 0;

    // At the current level, before equipment and bonuses
    int base_maxHP = 0, base_maxMP = 0, base_power = 0, base_mag = 0, base_agi = 0;

    // Lent by the sub-commander, and won for good in events
    int subCommanderId = 0;
    int subBonusPower = 0, subBonusMag = 0, subBonusAgi = 0;
    int sessionBonusPower = 0, sessionBonusMag = 0, sessionBonusAgi = 0;

    // Inventory ids; 0 is an empty slot
    int Equip_weapon = 0, Equip_Armor = 0, Equip_Crystal = 0, Equip_Acce1 = 0, Equip_Acce2 = 0;

    // Derived by RecalculateFinalStats. The raw values have equipment and bonuses but no level scaling.
    int raw_power = 0, raw_mag = 0, raw_agi = 0;
    int current_power = 0, current_mag = 0, current_agi = 0;
    int current_maxHP = 0, current_maxMP = 0;
    int atk = 0, def = 0, spd = 0, spell = 0;
    int resist_fire = 0, resist_ice = 0, resist_light = 0, resist_holy = 0;

    // The Japanese names of the skills learned at levels 1, 5, 10, 15, 20 and 30, and of one more from elsewhere
    std::string skill_a, skill_b, skill_c, skill_d, skill_e, skill_f, skill_g;
    // What the table row says he will learn
    std::string skill_05id, skill_10id, skill_15id, skill_20id, skill_30id;

    bool IsCompanion() const { return nakama_flag == 1; }
    bool IsInParty() const { return IsCompanion() && party_flag == AllyJob::Party; }
    /// His table row's name in that language.
    std::string DisplayName(const MasterTables& tables, GameLanguage language) const;

    /// Learns the skills that are due and derives every stat. HP and MP are lowered to their maxima, never raised.
    void RecalculateFinalStats(const StatSources& sources);
    /// After `current_level` was set directly; `RecalculateFinalStats` follows it.
    void RebuildBaseStatsFromLevel();
    /// A copy to try equipment on. It has no buffs and never learns a skill.
    AllyStatus Clone(const StatSources& sources) const;
    /// Refills HP and MP.
    void RestoreFully();

    /// Unscaled and unequipped, with what events have added.
    int GetInitialPower() const;
    int GetInitialMag() const;
    int GetInitialAgi() const;

    /// A new level refills HP and MP and teaches its skills.
    LevelChange AddExp(int amount, const StatSources& sources);
    void EnsureSumExpAtLeastForCurrentLevel(const MasterTables& tables);
    /// 0 at the highest level.
    int GetExpToNextLevel(const MasterTables& tables);

    void CheckLearnNewSkills(const MasterTables& tables);
    /// `skill_a` to `skill_g`, blank ones left out.
    std::vector<std::string> EnumerateLearnedSkills() const;

    /// Weapon, armour, crystal, first accessory, ring.
    std::array<int*, 5> EquipmentSlots();
    std::array<int, 5> Equipment() const;
    /// Empties the slots that hold this inventory id, and says whether there were any.
    bool UnequipIfMatch(int invId);

    bool operator==(const AllyStatus&) const = default;
};

}  // namespace gorvane
