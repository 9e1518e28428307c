#include "support/campaign.h"

namespace gorvane::testing {
namespace {

const DaimyoData& House(const Core& core, int daimyoId) {
    for (const DaimyoData& row : core.strategyData.daimyoDataList) {
        const bool isHouse = row.daimyo_id != kCustomHeroDaimyoId && row.daimyo_id != kOrdinaryOfficerDaimyoId;
        if (isHouse && (daimyoId == 0 || row.daimyo_id == daimyoId)) return row;
    }
    throw std::runtime_error(fmt::format("no daimyo {}", daimyoId));
}

void BeginNewGame(Core& core, GameDifficulty difficulty) {
    core.gameData = {};
    core.gameData.difficulty = difficulty;
    core.saves.progress.ApplyMasterLapToNewGame();
    core.masterData.LoadAllMasterData();
    core.roster.allyStatusList.clear();
    core.inventory.inventoryList.clear();
    core.inventory.isInitialLoaded = false;
    core.inventory.LoadInitialInventory();
}

void StartAs(Core& core, const DaimyoData& house) {
    GameData& data = core.gameData;
    data.selectedShiroId = house.daimyo_shiro_id;
    data.playerDaimyoId = data.clearMarkDaimyoId = house.daimyo_id;
    core.roster.ApplyInitialAllyFlags(house.daimyo_id);
    data.selectedAllyID = data.mainCharaId;
    data.InitializePlayerCastles(core.strategyData, house.daimyo_id);
    data.continueBGMFromMenu1 = true;
}

void RecruitEveryone(Core& core) {
    for (AllyData& row : core.masterData.allyDataList) {
        if (row.nakama_flag == 1) continue;
        row.nakama_flag = 1;
        core.roster.Add(row);
    }
    core.roster.RecalculateWeaponTypeCollectionBonuses();
    core.roster.RefreshAllFinalStats();
}

}  // namespace

Player& BeginCampaign(Player& player, const CampaignSetup& setup) {
    Core& core = player.TheGame();
    BeginNewGame(core, setup.difficulty);
    StartAs(core, House(core, setup.daimyo));
    core.roster.gold = setup.gold;
    if (setup.everyOfficer) RecruitEveryone(core);
    for (AllyStatus& ally : core.roster.allyStatusList) {
        if (ally.IsInParty()) SetLevel(core, ally, &ally == core.roster.Hero() ? setup.heroLevel : setup.partyLevel);
    }
    return player;
}

void SetLevel(Core& core, AllyStatus& ally, int level) {
    ally.current_level = level;
    ally.EnsureSumExpAtLeastForCurrentLevel(core.masterData);
    ally.RebuildBaseStatsFromLevel();
    core.roster.Refresh(ally);
    ally.RestoreFully();
}

}  // namespace gorvane::testing
