#pragma once

#include "battle/battle_presenter.h"
#include "battle/rules/rewards.h"

namespace gorvane {

/// Everything between the last enemy's fall and leaving the field: the drop, gold, experience and level-ups.
class VictoryPayout : public BattlePresenter {
public:
    using BattlePresenter::BattlePresenter;

    Sequence<> Pay();

private:
    Sequence<> ReviveFallen();
    Sequence<> OpenChest(Drop drop);
    Sequence<> GiveExp(ExpShare share);
    Sequence<> ShowLevelUpAndLearned(const AllyStatus& ally, LevelChange change, const ItemData* crystal);
    /// `added` is what the inventory answered.
    Sequence<> SellIfOverLimit(int added, std::string itemId);
    std::string BuildItemTypeIconForLog(std::string_view itemId) const;
};

}  // namespace gorvane
