/*
 * Works out values that follow from the campaign state, such as the difficulty and landmark
 * bonuses, and changes that state when a castle is assigned, a daimyo is cleared, the party order
 * is edited or a campaign ends. The two free functions at the end derive a recruit's level and
 * price from a level alone.
 */
#include "core/state/game_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/masterdata/strategy_tables.h"
#include "core/state/special_battle_types.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr float kHardModeChanceBonus = 0.05f;
constexpr float kChanceBonusPerLandmark = 0.01f;
constexpr int kFallbackHomeCastleId = 1;
constexpr float kRecruitLevelShare = 0.9f;
constexpr int kRecruitPricePerLevel = 50;
constexpr std::array kSpecialBattleTypes{kUprising, kRestoration, kEncirclement, kRebellion, kFinalBattle};

// Each landmark counts once, being in a set: 25 visited give 0.25, and from 100 on the bonus stays
// at 1.
float LandmarkBonus(const std::set<int>& visited) {
    return std::min(kChanceBonusPerLandmark * static_cast<float>(visited.size()), 1.0f);
}

}  // namespace

int GameData::GetEnemyHpMultiplier() const {
    return IsHardMode() ? ENEMY_HP_MULTIPLIER_HARD : ENEMY_HP_MULTIPLIER_NORMAL;
}

int GameData::GetEnemyBushoDefPerLevel() const {
    return IsHardMode() ? ENEMY_BUSHO_DEF_PER_LEVEL_HARD : ENEMY_BUSHO_DEF_PER_LEVEL_NORMAL;
}

float GameData::HardModeRareDropBonus() const {
    return IsHardMode() ? kHardModeChanceBonus : 0.0f;
}

float GameData::HardModeRecruitBonus() const {
    return IsHardMode() ? kHardModeChanceBonus : 0.0f;
}

float GameData::MeishoRareDropBonus() const {
    return LandmarkBonus(visitedMeishoIds);
}

float GameData::MeishoRecruitBonus() const {
    return LandmarkBonus(visitedMeishoIds);
}

bool GameData::IsSpecialBattle() const {
    return std::ranges::find(kSpecialBattleTypes, specialBattleType) != kSpecialBattleTypes.end();
}

void GameData::MarkDaimyoCleared(int daimyoId) {
    if (daimyoId > 0) clearedDaimyoIds.insert(daimyoId);
}

void GameData::InitializePlayerCastles(const StrategyTables& tables, int daimyoId) {
    const DaimyoData* daimyo = tables.FindDaimyo(daimyoId);
    // Replaces all castles held before with a single one; an unknown daimyo gets the fallback
    // castle.
    playerCastleIds = {daimyo ? daimyo->daimyo_shiro_id : kFallbackHomeCastleId};
}

void GameData::ClearRespawnPoints() {
    resumePos = MapPosition::None();
    encounterPosition = MapPosition::None();
}

// Clears what was pending or under way. The landmarks visited and the daimyo cleared aren't
// touched here.
void GameData::ResetAfterEnding() {
    ClearRespawnPoints();
    townReturnGrid = {};
    townReturnPending = false;
    targetShiroId = -1;
    selectedAllyID = 0;
    heroRowIndexHint = -1;

    currentBGMClip.clear();
    currentBGMTime = 0;
    continueBGMFromMenu1 = false;

    lastFieldEventId = -1;
    pendingEventId = -1;
    pendingEventText.clear();
    triggerEventOnMapLoadId = -1;

    fixedEnemyString.clear();
    specialBattleType.clear();
    shiro999Reserve2.clear();
    shiro999Reserve3.clear();
    shiro999BattlePhase = 0;
    houiReserveString.clear();
    houiBattlePhase = 0;
    pendingDeathCharaId = -1;
    // `RecalculateFinalStats` counts the ids in this list as party members, so leftovers would go
    // on receiving the farm bonus.
    honnoujiSavedParty.clear();

    pendingBushoCharaId = -1;
    pendingBushoLevel = 1;
    pendingBushoCost = 0;
}

void GameData::AddPartyDisplayOrderFromBar(int charaId) {
    if (charaId <= 0 || charaId == mainCharaId) return;
    // Removing first keeps the id single and moves it to the end: adding 3 to 3, 5 gives 5, 3.
    RemovePartyDisplayOrder(charaId);
    partyDisplayOrderNonHero.push_back(charaId);
}

void GameData::RemovePartyDisplayOrder(int charaId) {
    std::erase(partyDisplayOrderNonHero, charaId);
}

// Nine tenths of the level, rounded up: 15 gives 13.5 and so 14.
int RecruitLevel(int level) {
    return CeilToInt(static_cast<float>(level) * kRecruitLevelShare);
}

int RecruitPrice(int level) {
    // A negative level costs nothing, and a huge one stops at the integer limit instead of
    // overflowing. Level 12 costs 600.
    return SaturatingMultiply(std::max(0, level), kRecruitPricePerLevel);
}

}  // namespace gorvane
