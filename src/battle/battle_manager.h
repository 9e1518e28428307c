#pragma once

#include "battle/actions/battle_action_executor.h"
#include "battle/battle_exits.h"
#include "battle/battle_input_handler.h"
#include "battle/victory_payout.h"

namespace gorvane {

/// The scene "Battle": musters both sides, then alternates orders and rounds until one side has fallen or fled.
class BattleManager : public Screen {
public:
    using Screen::Screen;

    void Start() override;
    void Update() override;
    void LateUpdate() override { battle.panels.Update(); }

    Battlefield& Field() { return battle.field; }

    void DisableAuto() { battle.orders.DisableAuto(); }
    void ClearAutoTurnCancelFlag() { battle.orders.autoCancelRequestedThisTurn = false; }
    void RefreshAllAllyHPBars() { battle.panels.RefreshAll(Side::Allies); }
    void RefreshAllEnemyHPBars() { battle.panels.RefreshAll(Side::Enemies); }
    void ShowSkillNoteInLog(int skillId) { battle.battleLog.ShowSkillNoteInLog(game.masterData.GetSkillById(skillId)); }

private:
    void ChooseMusic();
    void Muster();
    Sequence<> BattleFlow();
    Sequence<> EndBattle();
    bool AsksToTakeCommand() const;
    /// While a round plays out, the two auto buttons alone answer a click: they hand the rest of the round and those
    /// after it to auto battle, or switch it to the other mode.
    void OfferAutoDuringRound(bool offered);

    Battle battle{game, root};
    BattleInputHandler inputHandler{battle};
    BattleActionExecutor actionExecutor{battle};
    VictoryPayout payout{battle};
    BattleExits exits{battle};
    /// Shown during auto battle; a click anywhere on it asks for the commands back.
    ui::Ref<> autoNotice = Find("autoNotice");
    ui::Ref<> autoButton = Find("autoButton");
    ui::Ref<> fullPowerAutoButton = Find("fullPowerAutoButton");
    bool autoButtonsOffered = false;
    ClickWatch clicks{game.engine};
};

}  // namespace gorvane
