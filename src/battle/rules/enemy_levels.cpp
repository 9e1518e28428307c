/*
 * Turns distance from the home castle, the party's strength and the turn count into enemy levels.
 * CalcEnemyLevel supplies the map level and MeasureParty the party's two figures; ListedEnemyLevel
 * then picks the rule for the special battle, and leaves whatever no such rule covers to
 * DungeonEnemyLevel. Nothing here keeps state between calls.
 */
#include "battle/rules/enemy_levels.h"

#include "battle/rules/battle_enemy.h"
#include "core/state/special_battle_types.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr float kLevelsPerCell = 0.25f;
/// How far enemies rise towards a party that has outgrown the map; officers rise further as the turns pass.
constexpr int kCatchUpLevels = 3;
constexpr int kTurnsPerOfficerLevel = 3;

int EncirclementStage(int turn) {
    if (turn <= 10) return 1;
    return turn <= 16 ? 2 : 3;
}

}  // namespace

PartyLevels MeasureParty(const AllyStatusManager& roster, int heroId) {
    const AllyStatus* hero = roster.Find(heroId);
    const int heroLevel = hero ? hero->current_level : 0;
    const int average = std::max(roster.AveragePartyLevel().value_or(heroLevel), 1);
    return {.hero = heroLevel > 0 ? heroLevel : average, .average = average};
}

int CalcEnemyLevel(const GameData& data, MapPosition position) {
    if (data.forcedEnemyLevel > 0) return ClampEnemyLevel(data.forcedEnemyLevel);
    // Distance is horizontal plus vertical: 6 across and 3 up make 9, which is 2.25 levels,
    // rounded up to 3.
    const float distance = std::abs(position.x - data.homeCastlePos.x) + std::abs(position.y - data.homeCastlePos.y);
    return std::isfinite(distance) ? ClampEnemyLevel(CeilToInt(kLevelsPerCell * distance)) : 1;
}

int StageLevel(int stage, PartyLevels party) {
    // With the hero at 30 and an average of 28, stage 1 gives max(25, 24) = 25 and stage 3 gives
    // 27.
    return std::max({party.hero - (6 - stage), party.average - (5 - stage), 1});
}

int DungeonEnemyLevel(const GameData& data, int mapLevel, PartyLevels party, EnemyKind kind) {
    if (data.isDungeonBattle && data.IsHardMode()) return std::max({mapLevel + 1, party.average - 2, party.hero - 5});
    if (mapLevel >= party.average) return mapLevel + 1;
    // At map level 10, average 20 and turn 9, officers rise by 3 + 3 to 16 and others by 3 to 13.
    // With an average of 12, both stop at 12.
    const int rise = kCatchUpLevels + (kind == EnemyKind::Officer ? data.turn / kTurnsPerOfficerLevel : 0);
    return std::min(mapLevel + rise, party.average);
}

int ListedEnemyLevel(const GameData& data, int mapLevel, PartyLevels party, EnemyKind kind) {
    const std::string& type = data.specialBattleType;
    if (type == kFinalBattle && data.forcedEnemyLevel > 0) return data.forcedEnemyLevel;
    if (type == kEncirclement) return StageLevel(EncirclementStage(data.turn), party);
    if (type == kRestoration) return party.average;
    if (type == kUprising) return std::max(party.average - 1, 1);
    return DungeonEnemyLevel(data, mapLevel, party, kind);
}

}  // namespace gorvane
