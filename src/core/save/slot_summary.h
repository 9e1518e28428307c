#pragma once

#include <optional>
#include <string>

#include "core/localization/language.h"

namespace gorvane {

struct MasterTables;
struct SaveData;
struct StrategyTables;

/// What a list of slots shows of one save. A created hero's name is the player's own text: show it literally.
struct SaveDataSummary {
    int level = 0;
    std::string heroName;
    std::string shiroName;   ///< The last castle or the starting town, and the lap after the first playthrough.
    std::string daimyoName;  ///< The hero's name when he serves nobody.
    int difficulty = 0;
    bool isCleared = false;
};

/// None for a save without characters.
std::optional<SaveDataSummary> Summarize(const SaveData& save, const MasterTables& tables,
                                         const StrategyTables& strategy, GameLanguage language);

}  // namespace gorvane
