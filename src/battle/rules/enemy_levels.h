#pragma once

#include "core/state/ally_status_manager.h"
#include "core/state/game_data.h"

namespace gorvane {

/// How strong the party is, as the level rules measure it.
struct PartyLevels {
    /// The party's average when there is no hero.
    int hero = 1;
    int average = 1;
};
PartyLevels MeasureParty(const AllyStatusManager& roster, int heroId);

/// The forced level, or else one level for every four cells between the position and the home castle.
int CalcEnemyLevel(const GameData& data, MapPosition position);

/// The level of a stage, 1 to 3, of the final battle or the encirclement: a little below the party's, and closer
/// with each stage.
int StageLevel(int stage, PartyLevels party);

/// Officers rise further than other enemies towards a party that has outgrown the map.
enum class EnemyKind { Officer, Other };

/// The level of a dungeon's enemies, which the map decides and a stronger party raises.
int DungeonEnemyLevel(const GameData& data, int mapLevel, PartyLevels party, EnemyKind kind);
/// The level of an entry of an enemy list: by the special battle's own rule, or else as in a dungeon.
int ListedEnemyLevel(const GameData& data, int mapLevel, PartyLevels party, EnemyKind kind);

}  // namespace gorvane
