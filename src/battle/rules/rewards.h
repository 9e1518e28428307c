#pragma once

#include <deque>
#include <optional>

#include "battle/rules/battle_tuning.h"
#include "battle/rules/battlefield.h"
#include "battle/rules/skills.h"
#include "core/masterdata/master_tables.h"
#include "core/state/game_data.h"

namespace gorvane {

/// One of the masterless officers among the enemies may offer to join. The offer waits in `data` for the map.
void RollRecruitOffer(const Battlefield& field, const MasterTables& tables, const BattleTuning& tuning, GameData& data,
                      Random& random);

struct Drop {
    Unit enemy;
    std::string itemId;
};
/// An officer's crystal, an ordinary item of the enemy's level, or nothing.
std::optional<Drop> RollDrop(const Battlefield& field, const MasterTables& tables, const BattleTuning& tuning,
                             const GameData& data, Random& random);

struct Spoils {
    int exp = 0;
    int gold = 0;
};
/// With the bonuses of policing and trade.
Spoils CalcSpoils(const Battlefield& field, const GameData& data);

struct ExpShare {
    AllyStatus* ally = nullptr;
    int exp = 0;
};
/// The fighters first, then sub-commanders, domestic officers, idle companions and trainees. A rebel who has just
/// fallen against his lord gets nothing.
std::vector<ExpShare> ShareExp(int totalExp, const Battlefield& field, std::deque<AllyStatus>& roster,
                               const GameData& data);

/// The character's own crystal, the first time that he levels up to 30 or beyond; otherwise null.
const ItemData* TryGetLevel30CrystalReward(AllyStatus& ally, const MasterTables& tables);
Skills GetNewlyUnlockedSkills(const AllyStatus& ally, LevelChange change, const MasterTables& tables);

}  // namespace gorvane
