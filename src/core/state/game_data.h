#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/state/map_position.h"

namespace gorvane {

struct StrategyTables;

enum class GameDifficulty { Normal = 0, Hard = 1 };

/// The running campaign, which every screen reads and writes. It is never reset as a whole: each way of starting
/// sets the fields it needs. Gold and the party are the roster's (`AllyStatusManager`).
struct GameData {
    static constexpr int ENEMY_LEVEL_CAP = 95;
    static constexpr int ENEMY_HP_MULTIPLIER_NORMAL = 2;
    static constexpr int ENEMY_HP_MULTIPLIER_HARD = 4;
    static constexpr int ENEMY_BUSHO_DEF_PER_LEVEL_NORMAL = 3;
    static constexpr int ENEMY_BUSHO_DEF_PER_LEVEL_HARD = 5;
    static constexpr float ENEMY_BUSHO_SPD_MULTIPLIER_HARD_DUNGEON_EVENT = 1.2f;

    // Campaign and player
    int turn = 1;  ///< Four to a year; each conquest adds one.
    int lap = 0;   ///< Playthroughs finished before this one.
    GameDifficulty difficulty = GameDifficulty::Normal;
    int playerDaimyoId = 0;     ///< 0 for a created hero.
    int clearMarkDaimyoId = 0;  ///< The daimyo credited at the ending.
    int mainCharaId = 0;        ///< The hero.
    int selectedAllyID = 0;     ///< The officer a menu opens with.
    bool isClearedData = false;
    std::set<int> clearedDaimyoIds;  ///< Cleared in any playthrough.
    int battleSpeedMode = 0;         ///< 0 normal, 1 double.
    bool typewriterEnabled = true;
    std::vector<int> partyDisplayOrderNonHero;

    // Castles and conquest
    std::vector<int> playerCastleIds;
    int selectedShiroId = -1;  ///< Where the hero stands, or the castle he last entered.
    int targetShiroId = -1;
    std::set<int> defeatedDaimyoIds;
    std::map<int, bool> dungeonClearDict;  ///< Castle id to "conquered".
    bool showCastleClearPanel = false;
    std::set<int> triggeredShogunateIds;
    std::set<int> visitedMeishoIds;

    // Map position and routing
    MapPosition homeCastlePos;
    bool homeCastleInitialized = false;
    MapPosition sekigaharaPos;
    MapPosition resumePos = MapPosition::None();          ///< Where a dungeon was entered; an escape returns there.
    MapPosition encounterPosition = MapPosition::None();  ///< Where the map puts the hero back.
    int currentRegionID = 0;
    int stepsSinceLastEncounter = 9999;
    int currentTownID = 0;
    Cell townReturnGrid;
    bool townReturnPending = false;
    bool shouldAutoRunInn = false;
    bool showTownOverlayRequest = false;
    bool townVisitFromTown = false;  ///< False when the town is that of one of the player's castles.
    bool continueBGMFromMenu1 = false;
    std::string currentBGMClip;  ///< Resource path; empty for none.
    float currentBGMTime = 0;

    // Dungeons and battles
    int currentDungeonID = 0;
    int currentDungeonFloor = 0;
    bool isDungeonBattle = false;
    std::string fixedEnemyString;  ///< The next battle's enemies, such as "3_busho1001"; empty to draw them.
    int forcedEnemyLevel = -1;
    std::string specialBattleType;  ///< "kokujin", "oie", "houi", "honnouji", "shiro999", or empty.
    std::string houiReserveString;
    int houiBattlePhase = 0;
    std::string shiro999Reserve2;
    std::string shiro999Reserve3;
    int shiro999BattlePhase = 0;
    int pendingDeathCharaId = -1;
    std::vector<int> honnoujiSavedParty;
    int pendingBushoCharaId = -1;  ///< The officer who offers to join after a battle.
    int pendingBushoLevel = 1;
    int pendingBushoCost = 0;

    // Events
    bool eventCountdownActive = false;
    int eventStepsAfterReturn = 0;
    int pendingEventId = -1;
    std::string pendingEventText;
    int triggerEventOnMapLoadId = -1;
    int lastFieldEventId = -1;
    bool specialDungeonRevealed = false;
    int specialDungeonTargetDaimyoId = -1;
    std::string specialDungeonOpponentName;
    int specialDungeonSequencePhase = 0;

    // Domestic bonuses in percent: the party's maximum HP, battle gold, battle experience
    int agriBonus = 0;
    int busiBonus = 0;
    int poliBonus = 0;
    int lastHarvestTurn = -1;

    // Collection bonuses as fractions; see AllyStatusManager::RecalculateWeaponTypeCollectionBonuses
    float rangedDamageBonus = 0;
    float spearDamageBonus = 0;
    float cavalryDamageBonus = 0;
    float otherMaxMPBonus = 0;

    // Choices made while a campaign is being started
    int newBushoType = 0;
    int newBushoPower = 0;
    int newBushoMag = 0;
    int newBushoAgi = 0;
    int newBushoSkill6Id = -1;
    std::string newBushoHeroSprite;  ///< Picture name; empty for none.
    int newBushoHeroImageId = 0;
    std::string newBushoHeroSourcePath;
    int newBushoStartTownId = 0;  ///< The map puts the hero in this town, then clears it.
    int startTownId = 0;
    bool isRonin = true;
    bool isIppanBushoStart = false;
    int ippanSelectedHeroId = 0;
    int ippanSelectedMateId = 0;
    int heroRowIndexHint = -1;

    bool IsHardMode() const { return difficulty == GameDifficulty::Hard; }
    int GetEnemyHpMultiplier() const;
    int GetEnemyBushoDefPerLevel() const;
    float HardModeRareDropBonus() const;
    float HardModeRecruitBonus() const;
    float MeishoRareDropBonus() const;
    float MeishoRecruitBonus() const;
    bool IsSpecialBattle() const;

    float BattleSpeedMultiplier() const { return battleSpeedMode == 1 ? 2.0f : 1.0f; }
    void SetBattleSpeedMode(int mode) { battleSpeedMode = mode == 1 ? 1 : 0; }
    bool TypewriterEnabled() const { return typewriterEnabled; }
    void SetTypewriterEnabled(bool enabled) { typewriterEnabled = enabled; }

    bool IsDaimyoCleared(int daimyoId) const { return clearedDaimyoIds.contains(daimyoId); }
    void MarkDaimyoCleared(int daimyoId);

    /// Leaves the player with that daimyo's home castle only (castle 1 for an unknown daimyo).
    void InitializePlayerCastles(const StrategyTables& tables, int daimyoId);
    void ClearRespawnPoints();
    /// Clears the routing and battle hand-overs; the campaign itself stays.
    void ResetAfterEnding();

    /// Moves a party member to the end of the display order. The hero always comes first and is not listed.
    void AddPartyDisplayOrderFromBar(int charaId);
    void RemovePartyDisplayOrder(int charaId);

    bool operator==(const GameData&) const = default;
};

/// The level at which a newcomer joins: nine tenths of `level`, rounded up. The battle's offer takes the level of
/// the officer beaten, an event's recruit the hero's.
int RecruitLevel(int level);
/// The gold an officer asks for joining at `level`: what the battle writes into `pendingBushoCost` and the map
/// charges.
int RecruitPrice(int level);

}  // namespace gorvane
