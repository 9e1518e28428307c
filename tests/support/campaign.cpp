/*
 * Starts a campaign for tests from cleared game data, then sets gold and levels to the values
 * asked for, and throws if it cannot start.
 */
#include "support/campaign.h"

#include "campaign/rules/campaign_starts.h"

namespace gorvane::testing {
namespace {

// Given 0, takes the first row that is a house. The two excluded ids never match, even when asked
// for by number.
const DaimyoData& House(const Core& core, int daimyoId) {
    for (const DaimyoData& row : core.strategyData.daimyoDataList) {
        const bool isHouse = row.daimyo_id != kCustomHeroDaimyoId && row.daimyo_id != kOrdinaryOfficerDaimyoId;
        if (isHouse && (daimyoId == 0 || row.daimyo_id == daimyoId)) return row;
    }
    throw std::runtime_error(fmt::format("no daimyo {}", daimyoId));
}

void RecruitEveryone(Core& core) {
    for (AllyData& row : core.masterData.allyDataList) {
        const bool isOnlyFought = row.chara_id > kLastCustomCharaId && row.chara_id != KONOE_ALLY_ID;
        // Passing over flagged rows keeps an officer already taken in from being added twice.
        if (row.nakama_flag == 1 || isOnlyFought) continue;
        row.nakama_flag = 1;
        core.roster.Add(row);
    }
    core.roster.RecalculateWeaponTypeCollectionBonuses();
    core.roster.RefreshAllFinalStats();
}

}  // namespace

Player& BeginCampaign(Player& player, const CampaignSetup& setup) {
    Core& core = player.TheGame();
    core.gameData = {};
    PrepareNewGame(core, setup.difficulty);
    if (!StartNormal(core, House(core, setup.daimyo))) throw std::runtime_error("the campaign could not start");
    core.roster.gold = setup.gold;
    if (setup.everyOfficer) RecruitEveryone(core);
    for (AllyStatus& ally : core.roster.allyStatusList) {
        if (ally.IsInParty()) SetLevel(core, ally, &ally == core.roster.Hero() ? setup.heroLevel : setup.partyLevel);
    }
    return player;
}

// The order matters: experience and base stats follow from the new level, and the refill comes
// last, once the stats are refreshed.
void SetLevel(Core& core, AllyStatus& ally, int level) {
    ally.current_level = level;
    ally.EnsureSumExpAtLeastForCurrentLevel(core.masterData);
    ally.RebuildBaseStatsFromLevel();
    core.roster.Refresh(ally);
    ally.RestoreFully();
}

}  // namespace gorvane::testing
