/*
 * Decides whether a character may train, prices one level and grants it. Train checks only the
 * gold, so RefusalToTrain has to be asked first.
 */
#include "town/rules/training.h"

#include "platform/base/numbers.h"

namespace gorvane {

TrainingRefusal RefusalToTrain(Core& core, const AllyStatus& ally) {
    if (ally.chara_id == core.gameData.mainCharaId) return TrainingRefusal::IsHero;
    if (ally.party_flag == AllyJob::Fallen) return TrainingRefusal::Fallen;
    const AllyStatus* hero = core.roster.Hero();
    return hero && ally.current_level >= hero->current_level ? TrainingRefusal::AtHerosLevel : TrainingRefusal::None;
}

int LevelBeforeTraining(const AllyStatus& ally) {
    return std::max(ally.current_level, 1);
}

int TrainingCost(const AllyStatus& ally, int goldPerLevel) {
    // Level 12 at 50 gold costs 600. A level of 0 is priced as 1, and a negative rate as 0.
    return SaturatingMultiply(std::max(goldPerLevel, 0), LevelBeforeTraining(ally));
}

bool Train(Core& core, AllyStatus& ally, int goldPerLevel) {
    const int cost = TrainingCost(ally, goldPerLevel);
    if (core.roster.gold < cost) return false;
    core.roster.AddGold(-cost);
    // The new level is set first because the experience and base stats below are brought into line
    // with it. A level of 0 counts as 1 and so becomes 2.
    ally.current_level = SaturatingAdd(LevelBeforeTraining(ally), 1);
    ally.EnsureSumExpAtLeastForCurrentLevel(core.masterData);
    ally.RebuildBaseStatsFromLevel();
    core.roster.Refresh(ally);
    return true;
}

}  // namespace gorvane
