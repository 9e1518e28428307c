/*
 * Moves campaign state between GameData and SaveData in both directions. CopySharedFields holds
 * the single list of fields that match by name, and both directions run it, so a field added there
 * is saved and loaded alike. Writing then adds the members whose name or shape differs and repairs
 * nothing. Reading copies first and corrects afterwards, inside GameData: numbers are pulled into
 * range, positions off the map are replaced, and a cleared save loses its final opponent.
 */
#include "core/save/campaign_fields.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_records.h"
#include "core/state/game_data.h"

namespace gorvane {
namespace {

constexpr float kFarthestCoordinate = 100'000;

/// The fields that have the same name and type in both records.
template <class From, class To>
void CopySharedFields(const From& from, To& to) {
    to.playerDaimyoId = from.playerDaimyoId;
    to.clearMarkDaimyoId = from.clearMarkDaimyoId;
    to.mainCharaId = from.mainCharaId;
    to.ippanSelectedHeroId = from.ippanSelectedHeroId;
    to.ippanSelectedMateId = from.ippanSelectedMateId;
    to.heroRowIndexHint = from.heroRowIndexHint;
    to.partyDisplayOrderNonHero = from.partyDisplayOrderNonHero;
    to.lap = from.lap;
    to.turn = from.turn;
    to.lastHarvestTurn = from.lastHarvestTurn;
    to.battleSpeedMode = from.battleSpeedMode;
    to.typewriterEnabled = from.typewriterEnabled;

    to.playerCastleIds = from.playerCastleIds;
    // Building from an iterator range lets the two records keep these ids in different kinds of
    // container.
    to.visitedMeishoIds = {from.visitedMeishoIds.begin(), from.visitedMeishoIds.end()};
    to.triggeredShogunateIds = {from.triggeredShogunateIds.begin(), from.triggeredShogunateIds.end()};
    to.defeatedDaimyoIds = {from.defeatedDaimyoIds.begin(), from.defeatedDaimyoIds.end()};
    to.currentDungeonID = from.currentDungeonID;
    to.currentDungeonFloor = from.currentDungeonFloor;
    to.isDungeonBattle = from.isDungeonBattle;

    to.eventCountdownActive = from.eventCountdownActive;
    to.eventStepsAfterReturn = from.eventStepsAfterReturn;
    to.pendingEventId = from.pendingEventId;
    to.pendingEventText = from.pendingEventText;
    to.triggerEventOnMapLoadId = from.triggerEventOnMapLoadId;

    to.agriBonus = from.agriBonus;
    to.busiBonus = from.busiBonus;
    to.poliBonus = from.poliBonus;

    to.specialDungeonRevealed = from.specialDungeonRevealed;
    to.specialDungeonTargetDaimyoId = from.specialDungeonTargetDaimyoId;
    to.specialDungeonSequencePhase = from.specialDungeonSequencePhase;
    to.specialDungeonOpponentName = from.specialDungeonOpponentName;
    to.specialBattleType = from.specialBattleType;
    to.shiro999Reserve2 = from.shiro999Reserve2;
    to.shiro999Reserve3 = from.shiro999Reserve3;
    to.shiro999BattlePhase = from.shiro999BattlePhase;
}

// The largest absolute coordinate decides, so one axis too far out rejects the whole position. A
// null in the file is read as minus infinity, which exceeds the limit and yields the fallback,
// while 100000 itself still passes.
MapPosition OnTheMapOr(MapPosition position, MapPosition fallback) {
    const float farthest = std::max({std::abs(position.x), std::abs(position.y), std::abs(position.z)});
    return farthest <= kFarthestCoordinate ? position : fallback;
}

void ReadWhereabouts(const SaveData& save, GameData& gameData) {
    gameData.homeCastlePos = OnTheMapOr({save.homePosX, save.homePosY, save.homePosZ}, MapPosition());
    gameData.homeCastleInitialized = true;
    gameData.resumePos = OnTheMapOr({save.resumePosX, save.resumePosY, save.resumePosZ}, MapPosition::None());
    // Derived from the checked resumePos, so it has to come after it. A resume position equal to
    // the default MapPosition gives no encounter position, though resumePos keeps that value.
    gameData.encounterPosition = gameData.resumePos == MapPosition() ? MapPosition::None() : gameData.resumePos;

    gameData.selectedShiroId = save.lastVisitedShiroId;
    // The start town counts only while no castle has been visited. With lastVisitedShiroId 0 and
    // startTownId 7 both town fields become 7; with lastVisitedShiroId 3, newBushoStartTownId is 0
    // and gameData.startTownId stays as it was.
    const bool startsInTown = save.lastVisitedShiroId < 1 && save.startTownId > 0;
    gameData.newBushoStartTownId = startsInTown ? save.startTownId : 0;
    if (startsInTown) gameData.startTownId = save.startTownId;
}

// Corrects the copied values in place, so CopySharedFields must have run before it. A clear mark
// below 1 falls back to the player's daimyo, and a turn of 0 becomes 1.
void RepairNumbers(GameData& gameData) {
    if (gameData.clearMarkDaimyoId < 1) gameData.clearMarkDaimyoId = gameData.playerDaimyoId;
    if (gameData.heroRowIndexHint == 0) gameData.heroRowIndexHint = -1;
    if (gameData.triggerEventOnMapLoadId < 1) gameData.triggerEventOnMapLoadId = -1;
    gameData.battleSpeedMode = std::clamp(gameData.battleSpeedMode, 0, 1);
    gameData.turn = std::clamp(gameData.turn, 1, kLargestSavedCounter);
    // The range is symmetric because negative values are legal here: the -1 given to
    // heroRowIndexHint above must survive the clamp.
    for (int* counter : {&gameData.lap, &gameData.heroRowIndexHint, &gameData.eventStepsAfterReturn,
                         &gameData.agriBonus, &gameData.busiBonus, &gameData.poliBonus,
                         &gameData.specialDungeonSequencePhase, &gameData.shiro999BattlePhase}) {
        *counter = std::clamp(*counter, -kLargestSavedCounter, kLargestSavedCounter);
    }
}

// Wipes values that CopySharedFields has brought in, so calling it before the copy would have no
// effect. The target daimyo goes back to -1, not 0.
void ForgetFinalOpponent(GameData& gameData) {
    gameData.specialDungeonRevealed = false;
    gameData.specialDungeonTargetDaimyoId = -1;
    gameData.specialDungeonSequencePhase = 0;
    gameData.specialDungeonOpponentName.clear();
    gameData.specialBattleType.clear();
    gameData.shiro999Reserve2.clear();
    gameData.shiro999Reserve3.clear();
    gameData.shiro999BattlePhase = 0;
}

}  // namespace

void WriteCampaignFields(const GameData& gameData, SaveData& save) {
    CopySharedFields(gameData, save);
    save.difficulty = static_cast<int>(gameData.difficulty);
    save.isCleared = gameData.isClearedData;
    save.homePosX = gameData.homeCastlePos.x;
    save.homePosY = gameData.homeCastlePos.y;
    save.homePosZ = gameData.homeCastlePos.z;
    save.resumePosX = gameData.resumePos.x;
    save.resumePosY = gameData.resumePos.y;
    save.resumePosZ = gameData.resumePos.z;
    save.lastVisitedShiroId = gameData.selectedShiroId;
    save.startTownId = gameData.startTownId;
    // Entries are appended, so the save must arrive with an empty dungeonClearList.
    for (const auto& [id, cleared] : gameData.dungeonClearDict) save.dungeonClearList.push_back({id, cleared});
}

void ReadCampaignFields(const SaveData& save, GameData& gameData) {
    CopySharedFields(save, gameData);
    RepairNumbers(gameData);
    ReadWhereabouts(save, gameData);
    // Any number is accepted: 2 loads as Hard and -1 as Normal.
    gameData.difficulty = save.difficulty >= 1 ? GameDifficulty::Hard : GameDifficulty::Normal;
    gameData.dungeonClearDict.clear();
    // Should an id occur twice in the list, its last entry wins.
    for (const auto& [id, cleared] : save.dungeonClearList) gameData.dungeonClearDict[id] = cleared;
    gameData.isClearedData = save.isCleared;
    if (save.isCleared) ForgetFinalOpponent(gameData);
}

}  // namespace gorvane
