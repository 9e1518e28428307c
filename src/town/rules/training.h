#pragma once

#include "core/core.h"

namespace gorvane {

enum class TrainingRefusal { None, IsHero, AtHerosLevel };

/// Why a character cannot be trained, whatever the gold. Without a hero there is no limit.
TrainingRefusal RefusalToTrain(Core& core, const AllyStatus& ally);
/// The level that training starts from, and is priced by: at least 1.
int LevelBeforeTraining(const AllyStatus& ally);
int TrainingCost(const AllyStatus& ally, int goldPerLevel);
/// Pays for one level and grants it. False, with nothing changed, when the gold is short.
bool Train(Core& core, AllyStatus& ally, int goldPerLevel);

}  // namespace gorvane
