#pragma once

#include "battle/rules/battle_tuning.h"
#include "battle/rules/orders.h"
#include "battle/rules/skills.h"

namespace gorvane {

struct AutoBattleRules {
    const BattleTuning& tuning;
    const GameData& data;
    /// Heals in danger and otherwise deals the most damage, with no support skills.
    bool fullPower = false;
};

/// An attack or a skill. `known` are the ally's skills and his sub-commander's, affordable or not.
AllyCommand DecideAutoActionForAlly(const Battlefield& field, int allyIndex, const Skills& known,
                                    const AutoBattleRules& rules, Random& random);

}  // namespace gorvane
