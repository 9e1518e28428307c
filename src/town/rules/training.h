#pragma once

#include "core/core.h"

namespace gorvane {

enum class TrainingRefusal { None, IsHero, Fallen, AtHerosLevel };

/// Why a character cannot be trained, whatever the gold. Without a hero there is no limit of level; an officer who
/// fell in the rebellion never fights again, so no gold is spent on him.
TrainingRefusal RefusalToTrain(Core& core, const AllyStatus& ally);
/// The level that training starts from, and is priced by: at least 1.
int LevelBeforeTraining(const AllyStatus& ally);
int TrainingCost(const AllyStatus& ally, int goldPerLevel);
/// Pays for one level and grants it. False, with nothing changed, when the gold is short.
bool Train(Core& core, AllyStatus& ally, int goldPerLevel);

}  // namespace gorvane
