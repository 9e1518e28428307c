/*
 * Runs one battle from muster to exit. Start prepares the scene and launches BattleFlow, a
 * coroutine that alternates orders and rounds until somebody flees or a side has fallen. Update
 * runs beside it frame by frame, and the two meet in battle.orders and autoButtonsOffered: Update
 * records what the player asks for, and BattleFlow acts on it between steps.
 */
#include "battle/battle_manager.h"

#include "battle/rules/enemy_party.h"
#include "battle/rules/final_battle.h"
#include "core/state/special_battle_types.h"

namespace gorvane {
namespace {

constexpr float kLeastStickTravel = 0.1f;

}  // namespace

// Muster has to come before the panels are set up, since they are built from the units then on the
// field.
void BattleManager::Start() {
    ChooseMusic();
    Muster();
    battle.panels.Setup();
    const std::string phaseKey = FinalPhaseKey(data);
    battle.battleLog.ShowOpeningLine(Tr(phaseKey.empty() ? "Battle_EnemyAppeared" : phaseKey));
    sequences.Start(BattleFlow());
}

void BattleManager::Update() {
    Orders& orders = battle.orders;
    if (autoButtonsOffered) {
        if (clicks.Was(autoButton)) orders.EnableAuto(false);
        if (clicks.Was(fullPowerAutoButton)) orders.EnableAuto(true);
    }
    // This only files a request. The round under way plays out, and BattleFlow switches auto off
    // after it.
    if (orders.autoBattleEnabled && AsksToTakeCommand()) orders.autoCancelRequestedThisTurn = true;
    autoNotice->SetShown(orders.autoBattleEnabled);
    autoNotice->SetState(orders.autoCancelRequestedThisTurn ? "stopping" : "");
}

bool BattleManager::AsksToTakeCommand() const {
    return input.SubmitPressedThisFrame() || input.CancelPressedThisFrame() ||
           input.ReadNavigate().Length() > kLeastStickTravel || clicks.Was(autoNotice);
}

void BattleManager::ChooseMusic() {
    const bool isFinal = data.specialBattleType == kFinalBattle;
    if (isFinal && !music.specialBattleBGM.empty()) {
        // A final battle without a clip of its own falls through to the common battle music; other
        // battles, save the second phase of an encirclement, keep what is playing.
        music.PlayBGMClip(music.specialBattleBGM, true, 0);
    } else if (isFinal || (data.specialBattleType == kEncirclement && data.houiBattlePhase == 2)) {
        music.SwitchBGM(BGMSceneType::Battle);
    }
}

void BattleManager::Muster() {
    game.roster.InitializeAllyStatus();
    game.roster.RefreshAllFinalStats();
    if (data.specialBattleType == kFinalBattle && data.shiro999BattlePhase == 0) {
        InitializeShiro999Battles(game, game.random);
    }
    battle.field.battleAllies = game.roster.GetOrderedPartyAllies();
    battle.field.battleEnemies = BuildEnemyParty(game, battle.encounterPosition, battle.tuning, game.random);
    battle.orders.allyCommands.resize(battle.field.battleAllies.size());
    // Spent once the enemies are built: a forced level of 30 becomes -1, so the next battle does
    // not inherit it.
    if (data.forcedEnemyLevel > 0) data.forcedEnemyLevel = -1;
}

Sequence<> BattleManager::BattleFlow() {
    Orders& orders = battle.orders;
    do {
        if (!orders.autoBattleEnabled) co_await inputHandler.CollectOrders();
        OfferAutoDuringRound(true);
        const std::optional<Unit> runner = co_await actionExecutor.ExecuteTurn();
        OfferAutoDuringRound(false);
        // A successful flight ends the flow here, past both the end check and EndBattle.
        if (runner) co_return co_await exits.HandleRunCommand(*runner);
        orders.ResetDecision();
        if (orders.autoCancelRequestedThisTurn) DisableAuto();
    } while (!battle.field.CheckBattleEnd());
    co_await EndBattle();
}

void BattleManager::OfferAutoDuringRound(bool offered) {
    autoButtonsOffered = offered;
    inputHandler.SetClickableCommands(offered ? BattleInputHandler::ClickableCommands::AutoOnly
                                              : BattleInputHandler::ClickableCommands::None);
}

// The allies are checked first, so a battle in which both sides have fallen counts as lost.
Sequence<> BattleManager::EndBattle() {
    DisableAuto();
    if (battle.field.HasFallen(Side::Allies)) co_return co_await exits.Lose();
    exits.ForeseeVictory();
    co_await payout.Pay();
    co_await exits.LeaveAfterVictory();
}

}  // namespace gorvane
