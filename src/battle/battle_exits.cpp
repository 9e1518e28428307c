#include "battle/battle_exits.h"

#include "battle/rules/aftermath.h"
#include "battle/rules/final_battle.h"
#include "core/state/special_battle_types.h"

namespace gorvane {

std::string FinalPhaseKey(const GameData& data, int phasesAhead) {
    const int phase = data.shiro999BattlePhase;
    const bool isPhase = data.specialBattleType == kFinalBattle && phase >= 1 && phase <= kFinalBattlePhases;
    return isPhase ? fmt::format("Battle_Sekigahara_Phase{}", phase + phasesAhead) : "";
}

Sequence<> BattleExits::Lose() {
    battleLog.LogBattle(Tr(DefeatKey()));
    DropModifiers();
    PayForDefeat(game);
    if (data.specialBattleType == kRebellion) {
        const AllyStatus* hero = game.roster.Hero();
        battleLog.LogBattle(Line("Battle_Lose_Honnouji", hero ? Literal(hero->chara_name) : "主人公"));
        // The ending is decoded while the line is read, over the panel of the hero who fell: the party is restored
        // only once the line is read, and after the panels have taken their numbers for the battle's last picture.
        game.handOver.endingContext.EndingId = kRebellionEnding;
        game.engine.scenes.Foresee("Ending");
        co_await battleLog.WaitForEnter();
        co_await EndOfFrame();
        FallToRebellion(game, field);
        LoadScene("Ending");
    } else {
        RestoreParty(field);
        for (const Unit ally : field.Everyone(Side::Allies)) {
            panels.Refresh(ally);
            panels.RefreshPortrait(ally);
        }
        co_await battleLog.WaitForEnter();
        Retreat(data);
        LoadScene("MainMap");
    }
}

std::string_view BattleExits::DefeatKey() const {
    if (data.specialBattleType == kUprising) return "Battle_Lose_Kokujin";
    if (data.specialBattleType == kRestoration) return "Battle_Lose_Oie";
    return data.specialBattleType == kEncirclement ? "Battle_Lose_Houi" : "Battle_Lose_Default";
}

Sequence<> BattleExits::HandleRunCommand(Unit runner) {
    battleLog.LogBattle(Line("Battle_RunAway", NameOf(runner)));
    co_await WaitScaled(kBeatSeconds);
    DropModifiers();
    // The fallen get up only once the panels have taken their numbers for the battle's last picture.
    co_await EndOfFrame();
    Escape(game, field, battle.encounterPosition);
    LoadScene("MainMap");
}

void BattleExits::ForeseeVictory() const {
    // A won floor uncovers the climb at once, with no fade to decode it behind, and the climb's backdrop left the
    // picture cache while the battle covered it.
    if (WinsAFloor()) game.engine.scenes.Foresee("Dungeon");
}

bool BattleExits::IsFinalBattle() const {
    return !FinalPhaseKey(data).empty();
}

bool BattleExits::HasSecondWave() const {
    return data.specialBattleType == kEncirclement && data.houiBattlePhase == 1;
}

bool BattleExits::WinsAFloor() const {
    return data.isDungeonBattle && !IsFinalBattle() && !HasSecondWave();
}

Sequence<> BattleExits::LeaveAfterVictory() {
    if (IsFinalBattle()) {
        co_await (data.shiro999BattlePhase < kFinalBattlePhases ? BeginNextPhase() : EndCampaign());
    } else if (HasSecondWave()) {
        co_await BeginSecondWave();
    } else if (WinsAFloor()) {
        ReturnToDungeon();
    } else {
        ReturnToMap();
    }
}

Sequence<> BattleExits::BeginNextPhase() {
    battleLog.LogBattle(Tr(FinalPhaseKey(data, 1)));
    co_await battleLog.WaitForEnter();
    AdvanceFinalBattle(game);
    LoadScene("Battle");
}

Sequence<> BattleExits::BeginSecondWave() {
    battleLog.LogBattle(Tr("Battle_HouiPhase2Prompt"));
    co_await battleLog.WaitForEnter();
    data.fixedEnemyString = data.houiReserveString;
    data.houiBattlePhase = 2;
    LoadScene("Battle");
}

Sequence<> BattleExits::EndCampaign() {
    const AllyStatus* hero = game.roster.Hero();
    battleLog.LogBattle(Line("Battle_FinalBattleWin", hero ? NameOf(*hero) : game.localization.Pick("主人公", "Hero")));
    WinCampaign(game, tuning);
    // The ending is decoded while the line is read.
    game.engine.scenes.Foresee("Ending");
    co_await battleLog.WaitForEnter();
    LoadScene("Ending");
}

void BattleExits::ReturnToDungeon() {
    DungeonClimb* dungeon = game.handOver.dungeon;
    if (dungeon) dungeon->BattleEnd_AdvanceFloor();
    data.isDungeonBattle = false;
    if (!dungeon || dungeon->CurrentFloor() <= dungeon->MaxFloor()) music.SwitchBGM(BGMSceneType::Dungeon);
    LeaveField();
}

void BattleExits::ReturnToMap() {
    if (data.specialBattleType == kRebellion) PutDownRebellion(game);
    if (game.engine.scenes.Count() == 1) data.houiBattlePhase = 0;
    LeaveField();
}

void BattleExits::LeaveField() {
    data.specialBattleType.clear();
    if (game.engine.scenes.Count() > 1) {
        game.engine.scenes.Unload("Battle");
    } else {
        LoadScene("MainMap");
    }
}

}  // namespace gorvane
