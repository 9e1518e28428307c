/*
 * Writes the state with which each kind of campaign begins. The starts with existing characters
 * reload the master tables through `ResetCampaign`, then set the house or the lack of one, and
 * then the roster. The ordinary officer's start has two steps, with the player's choice from the
 * pool between them. A created hero's start only clears and marks the campaign, and
 * `CommitCustomHero` adds him later. The last functions settle the starting town and name the next
 * scene.
 */
#include "campaign/rules/campaign_starts.h"

#include <array>
#include <map>

#include "core/masterdata/table.h"
#include "core/state/ids.h"
#include "platform/base/log.h"

namespace gorvane {
namespace {

// Shared by the two heroes who begin alone: the daimyo of the Hell start and the created hero.
constexpr int kLoneStartGold = 300;
constexpr int kIppanBushoGold = 100;
constexpr int kLastOrdinaryCharaId = 29999;

/// By starting town: the place in the officer table that stands for a created hero when an event looks for his
/// neighbours.
constexpr std::array<int, kStartTownCount> kHeroRowOfTown{1, 76, 64, 125, 170, 208, 238, 273};

// A created hero's start needs only this much; the others get it through `ResetCampaign`.
void ClearStartedCampaign(Core& core) {
    core.saves.PurgeLegacySettingsKeys(core.saves.CurrentSlot);
    core.roster.allyStatusList.clear();
}

/// `logSuffix` names the start in the log.
bool ResetCampaign(Core& core, std::string_view logSuffix) {
    ClearStartedCampaign(core);
    try {
        // Starts write into the master rows, as `CommitIppanBushoStart` does with `shikanID`, so
        // the rows are read afresh before the next one. If that fails, the fields below keep their
        // old values, but the roster is already empty.
        core.masterData.LoadAllMasterData();
    } catch (const DataError& error) {
        log::Error("[GorvaneStartController] {}{}", error.what(), logSuffix);
        return false;
    }
    log::Info("[GorvaneStartController] 全マスターデータを再読み込みしました。{}", logSuffix);

    GameData& data = core.gameData;
    data.dungeonClearDict.clear();
    data.defeatedDaimyoIds.clear();
    data.targetShiroId = -1;
    data.currentDungeonID = data.currentDungeonFloor = 0;
    data.isDungeonBattle = false;
    data.fixedEnemyString.clear();
    data.eventCountdownActive = false;
    data.eventStepsAfterReturn = 0;
    data.pendingEventId = -1;
    data.pendingEventText.clear();
    data.lastHarvestTurn = -1;
    data.playerCastleIds.clear();
    data.specialDungeonRevealed = false;
    return true;
}

void TakeOverHouse(Core& core, const DaimyoData& daimyo) {
    GameData& data = core.gameData;
    data.selectedShiroId = daimyo.daimyo_shiro_id;
    data.playerDaimyoId = data.clearMarkDaimyoId = daimyo.daimyo_id;
    data.InitializePlayerCastles(core.strategyData, daimyo.daimyo_id);
    data.ClearRespawnPoints();
    data.continueBGMFromMenu1 = true;
}

// Both steps of the ordinary officer's start call this, so that it holds again after the roster
// has been filled.
void GoWithoutHouse(GameData& data) {
    data.playerCastleIds.clear();
    data.selectedShiroId = 0;
    data.playerDaimyoId = data.clearMarkDaimyoId = kOrdinaryOfficerDaimyoId;
    data.isRonin = true;
    data.continueBGMFromMenu1 = true;
}

/// By daimyo, his own character: the retainer with the lowest id.
std::map<int, int> LordsOfHouses(const MasterTables& tables) {
    std::map<int, int> lords;
    for (const AllyData& row : tables.allyDataList) {
        if (row.shikanID == 0 || row.chara_id <= 0) continue;
        // `try_emplace` keeps an entry that is already there, and the minimum then lowers it. Ids
        // 12, 5 and 9 of one house leave 12, then 5, then 5.
        int& lord = lords.try_emplace(row.shikanID, row.chara_id).first->second;
        lord = std::min(lord, row.chara_id);
    }
    return lords;
}

}  // namespace

void PrepareNewGame(Core& core, GameDifficulty difficulty) {
    core.gameData.difficulty = difficulty;
    core.gameData.selectedAllyID = 0;
    core.saves.progress.ApplyMasterLapToNewGame();
    core.roster.allyStatusList.clear();
    core.inventory.inventoryList.clear();
    core.inventory.isInitialLoaded = false;
    try {
        core.inventory.LoadInitialInventory();
    } catch (const DataError& error) {
        // The new game goes on without its starting items rather than stopping here.
        log::Error("[TitleSceneController] {}", error.what());
    }
}

bool StartNormal(Core& core, const DaimyoData& daimyo) {
    if (!ResetCampaign(core, "")) return false;
    TakeOverHouse(core, daimyo);
    // Stands only if the house turns out to have nobody.
    core.gameData.mainCharaId = daimyo.daimyo_id;
    core.roster.ApplyInitialAllyFlags(daimyo.daimyo_id);
    // Read back only now, because applying the flags may have put another character in
    // `mainCharaId`.
    core.gameData.selectedAllyID = core.gameData.mainCharaId;
    return true;
}

bool StartHell(Core& core, const DaimyoData& daimyo) {
    if (!ResetCampaign(core, "（HellStart）")) return false;
    TakeOverHouse(core, daimyo);
    const std::map<int, int> lords = LordsOfHouses(core.masterData);
    const auto lord = lords.find(daimyo.daimyo_id);
    if (lord == lords.end()) {
        log::Warning("[HellStart] daimyo_id={} の家臣が見つかりません", daimyo.daimyo_id);
        return false;
    }
    // The id was read from this same table a moment ago, so the result is not tested for null.
    AllyData& hero = *core.masterData.FindAlly(lord->second);
    for (AllyData& row : core.masterData.allyDataList) {
        // Compares addresses, not ids: every other row of the house is scattered, and the hero's
        // own row keeps its house.
        if (row.shikanID == daimyo.daimyo_id && &row != &hero) MakeRonin(row);
    }
    // Comes before `Add`, so that the roster meets a row already marked as in the party.
    PutInParty(hero);
    core.gameData.mainCharaId = core.gameData.selectedAllyID = hero.chara_id;
    core.roster.gold = kLoneStartGold;
    core.roster.Add(hero);
    return true;
}

bool PrepareIppanBushoStart(Core& core) {
    if (!ResetCampaign(core, "（IppanBushoStart）")) return false;
    GameData& data = core.gameData;
    GoWithoutHouse(data);
    // Marks the time between the two steps; `CommitIppanBushoStart` takes it back.
    data.isIppanBushoStart = true;
    data.selectedAllyID = data.ippanSelectedHeroId = data.ippanSelectedMateId = 0;
    core.roster.gold = kIppanBushoGold;
    return true;
}

// The pointers lead into the table's own rows and do not outlive a reload of it.
std::vector<const AllyData*> BuildIppanBushoPool(const MasterTables& tables) {
    const std::map<int, int> lords = LordsOfHouses(tables);
    std::vector<const AllyData*> pool;
    for (const AllyData& row : tables.allyDataList) {
        if (row.chara_id < 1 || row.chara_id > kLastOrdinaryCharaId) continue;
        // `at` finds an entry here, since a row with a house and a positive id was counted among
        // the lords. In a house with ids 5, 9 and 30001, 5 is the lord, 9 joins the pool, and
        // 30001 is above the limit. Those without a house join too.
        if (row.shikanID == 0 || lords.at(row.shikanID) != row.chara_id) pool.push_back(&row);
    }
    return pool;
}

void CommitIppanBushoStart(Core& core, int heroId, int mateId) {
    core.gameData.ippanSelectedHeroId = heroId;
    core.gameData.ippanSelectedMateId = mateId;
    // Fills the roster first, so that the loop finds the entries to change. The house is held in
    // both the master row and the roster entry, and both have to agree.
    core.roster.ApplyInitialAllyFlags_FreeStart(heroId, mateId);
    for (const int id : {heroId, mateId}) {
        if (AllyData* row = core.masterData.FindAlly(id)) row->shikanID = kOrdinaryOfficerDaimyoId;
        if (AllyStatus* ally = core.roster.Find(id)) ally->shikanID = kOrdinaryOfficerDaimyoId;
    }
    GoWithoutHouse(core.gameData);
    core.gameData.isIppanBushoStart = false;
}

void PrepareNewBushoStart(Core& core) {
    ClearStartedCampaign(core);
    // `CommitCustomHero` later sets `playerDaimyoId` to 0, but leaves `clearMarkDaimyoId` as it is
    // set here.
    core.gameData.playerDaimyoId = core.gameData.clearMarkDaimyoId = kCustomHeroDaimyoId;
    core.roster.gold = kLoneStartGold;
}

bool CommitStartTown(GameData& data, int townId) {
    // Checked before anything is written, because the town also indexes the table below.
    if (townId < 1 || townId > kStartTownCount) {
        log::Error("[TownSelect] 異常な TownId={} が検出されました。処理を中断します。", std::max(townId, 0));
        return false;
    }
    data.newBushoStartTownId = townId;
    data.isRonin = true;
    // For a created hero town 3 reads index 2, which is 64; any other hero gets -1. `mainCharaId`
    // must therefore be final before the town is committed.
    data.heroRowIndexHint = data.mainCharaId >= kFirstCustomCharaId ? kHeroRowOfTown[townId - 1] : -1;
    return true;
}

std::string_view SceneAfterStartTown(Core& core) {
    const std::optional<CarryoverPool> pool = core.saves.carryover.TryLoadCarryoverPool();
    return pool && pool->HasItems() ? "ItemTransfer" : "Tutorial";
}

std::string_view SceneAfterDaimyoStart(Core& core) {
    // In a first playthrough the carry-over pool is not even loaded.
    return core.saves.progress.GetMasterLap() >= 1 ? SceneAfterStartTown(core) : "Tutorial";
}

}  // namespace gorvane
