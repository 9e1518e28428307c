/*
 * Writes the outcome of a battle into the campaign state: gold, party membership, map position,
 * battle kind and ending id. PayForDefeat sets its price by the battle kind, so it has to run
 * before Retreat or FallToRebellion, which clear that kind. Whether the rebellion is won or lost,
 * the characters set aside for the duel return through one shared helper.
 */
#include "battle/rules/aftermath.h"

#include <utility>

#include "core/state/special_battle_types.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr int kAfterRebellionEventId = 13;

void ClearBattleKind(GameData& data) {
    data.isDungeonBattle = false;
    data.specialBattleType.clear();
}

/// Those set aside for the rebel's duel rejoin the party, unless they have fallen.
void RecallSetAsideParty(Core& core) {
    // The exchange empties the saved list before the loop starts, so a second call finds nobody
    // and adds no one to the display order twice.
    for (const int id : std::exchange(core.gameData.honnoujiSavedParty, {})) {
        AllyStatus* ally = core.roster.Find(id);
        if (!ally || ally->party_flag == AllyJob::Fallen) continue;
        ally->party_flag = AllyJob::Party;
        core.gameData.AddPartyDisplayOrderFromBar(id);
    }
}

}  // namespace

void PayForDefeat(Core& core) {
    GameData& data = core.gameData;
    data.pendingBushoCharaId = -1;
    data.pendingBushoLevel = 0;
    data.pendingBushoCost = 0;
    int& gold = core.roster.gold;
    // Encirclement takes all the gold and is tested first, as the next branch would take only
    // half. Halving rounds down: 101 gold leaves 50. Any other battle costs nothing.
    if (data.specialBattleType == kEncirclement) {
        gold = 0;
    } else if (data.IsSpecialBattle()) {
        gold = FloorToInt(static_cast<float>(gold) * 0.5f);
    }
}

void RestoreParty(Battlefield& field) {
    for (AllyStatus* ally : field.battleAllies) ally->RestoreFully();
}

void Retreat(GameData& data) {
    // Must be read before ClearBattleKind empties the string it compares.
    const bool wasFinalBattle = data.specialBattleType == kFinalBattle;
    if (wasFinalBattle) data.shiro999BattlePhase = 0;
    data.encounterPosition = wasFinalBattle ? data.sekigaharaPos : data.homeCastlePos;
    ClearBattleKind(data);
}

void FallToRebellion(Core& core, Battlefield& field) {
    // The campaign may be saved at the ending and played on, so it must not wake with a party of one at no strength.
    RestoreParty(field);
    RecallSetAsideParty(core);
    ClearBattleKind(core.gameData);
    core.handOver.endingContext.EndingId = kRebellionEnding;
    core.gameData.ResetAfterEnding();
}

void Escape(Core& core, Battlefield& field, MapPosition encounterPosition) {
    GameData& data = core.gameData;
    // The flag is cleared as it is read, and the saved entrance is used up with it. If no entrance
    // was set, encounterPosition keeps its present value and the argument is ignored.
    if (std::exchange(data.isDungeonBattle, false)) {
        const MapPosition entrance = std::exchange(data.resumePos, MapPosition::None());
        if (entrance.IsSet()) data.encounterPosition = entrance;
    } else {
        data.encounterPosition = encounterPosition;
    }
    core.handOver.battleResult.encounterPosition = data.encounterPosition;
    for (AllyStatus* ally : field.battleAllies) ally->currentHP = std::max(ally->currentHP, 1);
}

void WinCampaign(Core& core, const BattleTuning& tuning) {
    GameData& data = core.gameData;
    ClearBattleKind(data);
    data.shiro999BattlePhase = 0;
    data.shiro999Reserve2.clear();
    data.shiro999Reserve3.clear();

    const auto companions = std::ranges::count(core.masterData.allyDataList, 1, &AllyData::nakama_flag);
    const bool rich = core.roster.gold >= tuning.endingGoldThreshold;
    std::string& ending = core.handOver.endingContext.EndingId;
    if (companions >= tuning.endingNakamaThreshold) {
        ending = rich ? "End_1" : "End_2";
    } else {
        ending = rich ? "End_3" : "End_4";
    }
}

void PutDownRebellion(Core& core) {
    GameData& data = core.gameData;
    // The rebel is marked as fallen before the recall below, which skips the fallen. In the other
    // order, a rebel on the saved list would be put back in the display order.
    if (AllyStatus* rebel = core.roster.Find(std::exchange(data.pendingDeathCharaId, -1))) {
        rebel->party_flag = AllyJob::Fallen;
    }
    RecallSetAsideParty(core);
    // A rebel who held a job at home no longer tills, trades or keeps the peace for the house.
    core.roster.RecountDomesticBonuses();
    data.triggerEventOnMapLoadId = kAfterRebellionEventId;
}

}  // namespace gorvane
