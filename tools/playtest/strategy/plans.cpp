/*
 * Decides what the simulated player wants next from the state of the game and the few things he
 * remembers in Plans. The questions only read; NoteFailedSiege alone changes the plans here, and
 * the other fields must be kept up by the caller. Gold ties the answers together, since forging
 * and training are both measured against SpareGold.
 */
#include "strategy/plans.h"

#include "battle/rules/battle_tuning.h"
#include "strategy/lineup.h"
#include "strategy/party.h"
#include "town/rules/forging.h"

namespace gorvane::testing {
namespace {

constexpr int kTurnsPerSitting = 12;
constexpr int kLevelsBeforeRetry = 2;
constexpr int kHiringGoldPerLevel = 50;
/// More than the final battle itself pays.
constexpr int kSpoilsOfFinalBattle = 8000;

const BattleTuning kBattle;

bool IsFinalBattleDue(const Core& core) {
    return core.gameData.specialDungeonRevealed && !core.gameData.isClearedData;
}

}  // namespace

void Plans::NoteFailedSiege(const Core& core, int castleId) {
    // A party that can grow no more tries again as it is.
    const std::vector<LevelUpData>& levels = core.masterData.levelUpDataList;
    const int topLevel = levels.empty() ? PartyLevel(core) : levels.back().level;
    // At party level 10 with a top level of 50, the castle waits for level 12, and a second
    // failure in a row also bars all sieges below 11. At level 50 both are capped at 50, so he may
    // go again at once.
    retryAtLevel[castleId] = std::min(PartyLevel(core) + kLevelsBeforeRetry, topLevel);
    if (++failedSiegesInARow > 1) trainUntilLevel = std::min(PartyLevel(core) + 1, topLevel);
    // Makes the forge promising again for a hero of level 1 or more, even if he gave up on it at
    // his present level.
    forgedAtLevel = 0;
}

bool WantsABreak(const Core& core, const Plans& plans) {
    // A sitting begun at turn 1 can end at turn 13 at the earliest, and only while the save is
    // still of the current turn.
    return plans.savedAtTurn == core.gameData.turn && plans.savedAtTurn >= plans.sittingBeganAtTurn + kTurnsPerSitting;
}

bool WantsMoreOfficers(const Core& core, const Plans& plans) {
    return plans.aim && plans.aim->manyOfficers && CompanionCount(core) < kBattle.endingNakamaThreshold;
}

bool WantsMoreGold(const Core& core, const Plans& plans) {
    return plans.aim && plans.aim->muchGold && core.roster.gold < kBattle.endingGoldThreshold;
}

bool WantsLessGold(const Core& core, const Plans& plans) {
    return plans.aim && !plans.aim->muchGold && IsFinalBattleDue(core) &&
           core.roster.gold + kSpoilsOfFinalBattle >= kBattle.endingGoldThreshold;
}

bool WantsToHire(const Core& core, const Plans& plans) {
    // The 1 is the officer to be hired: he must not lift the count to the threshold when the aim
    // is an ending with few officers.
    return !plans.aim || plans.aim->manyOfficers || CompanionCount(core) + 1 < kBattle.endingNakamaThreshold;
}

int SpareGold(const Core& core, const Plans& plans) {
    const bool savesForEnding = plans.aim && plans.aim->muchGold && IsFinalBattleDue(core);
    // Below zero when he holds less than the reserve. A party of level 10 keeps back 500, so 450
    // gold gives -50.
    return core.roster.gold - (savesForEnding ? kBattle.endingGoldThreshold : kHiringGoldPerLevel * PartyLevel(core));
}

bool WantsToForge(const Core& core, const Plans& plans) {
    const bool isPromising = HeroLevel(core) > plans.forgedAtLevel || WantsLessGold(core, plans);
    return isPromising && SpareGold(core, plans) >= CalcGenerateCostByLevel(HeroLevel(core), kDefaultGenerateTiers);
}

bool HasBusinessInTown(const Core& core, const Plans& plans) {
    return NextAppointment(core) || NextPosting(core) || NextTrainee(core, SpareGold(core, plans)) ||
           WantsToForge(core, plans);
}

}  // namespace gorvane::testing
