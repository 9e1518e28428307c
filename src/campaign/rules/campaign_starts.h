#pragma once

#include <string_view>
#include <vector>

#include "core/core.h"

/// What each way of beginning a campaign writes. Those that answer false have logged why, and must not go on.
namespace gorvane {

inline constexpr int kStartTownCount = 8;

/// The title's New Game, which comes before every start: the lap, an empty roster and the starting items.
void PrepareNewGame(Core& core, GameDifficulty difficulty);

/// The daimyo with all his retainers.
bool StartNormal(Core& core, const DaimyoData& daimyo);
/// The daimyo alone, his retainers scattered as ronin.
bool StartHell(Core& core, const DaimyoData& daimyo);

bool PrepareIppanBushoStart(Core& core);
/// Who may be an ordinary officer or his mate, in table order: everyone but the daimyo and the special characters.
std::vector<const AllyData*> BuildIppanBushoPool(const MasterTables& tables);
void CommitIppanBushoStart(Core& core, int heroId, int mateId);

void PrepareNewBushoStart(Core& core);

/// For a hero without a castle. Towns count from 1.
bool CommitStartTown(GameData& data, int townId);

/// The carry-over screen when there is something to carry over, else the tutorial.
std::string_view SceneAfterStartTown(Core& core);
/// The same, but only once a playthrough has been finished.
std::string_view SceneAfterDaimyoStart(Core& core);

}  // namespace gorvane
