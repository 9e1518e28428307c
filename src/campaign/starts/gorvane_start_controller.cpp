/*
 * Runs the scene as one loop: the grid yields a row, the confirmation asks how to start with it,
 * and a start that succeeds loads the next scene. While the question stands, `Run` waits inside
 * `ShowDaimyoConfirmation`, so the grid is not updated and `selectedDaimyoId` holds the row asked
 * about. `StartNewBushoFlow` leaves the scene from outside that loop.
 */
#include "campaign/starts/gorvane_start_controller.h"

#include "campaign/rules/campaign_starts.h"
#include "core/state/ids.h"
#include "platform/ui/label.h"

namespace gorvane {

void GorvaneStartController::Start() {
    data.clearedDaimyoIds = game.saves.progress.GetMasterClearedSet();
    grid.ShowDaimyo();
    sequences.Start(Run());
}

void GorvaneStartController::StartNewBushoFlow() {
    // The loop is stopped first, so it cannot go on to load a scene of its own.
    sequences.StopAll();
    music.PlayEnterSE();
    // Without an open confirmation the created hero's row is taken.
    data.playerDaimyoId = selectedDaimyoId.value_or(kCustomHeroDaimyoId);
    LoadScene("NewBusho");
}

Sequence<> GorvaneStartController::Run() {
    while (true) {
        co_await NextFrame();
        const CursorEvent event = grid.Update();
        if (event == CursorEvent::Cancelled) co_return LoadScene("Title");
        if (event != CursorEvent::Submitted || !grid.GetSelectedPanel()) continue;
        if (const DaimyoData* daimyo = game.strategyData.FindDaimyo(grid.GetSelectedPanel()->daimyo_id))
            co_await ShowDaimyoConfirmation(*daimyo);
    }
}

std::string_view GorvaneStartController::SceneAfterStart(int daimyoId) {
    // These must match the scenes that the two confirm methods load, or the wrong one is foreseen.
    if (daimyoId == kOrdinaryOfficerDaimyoId) return "IppanBusho";
    if (daimyoId == kCustomHeroDaimyoId) return "NewBusho";
    return SceneAfterDaimyoStart(game);
}

/// A start that succeeds ends the scene, and this with it; one that fails leaves the question open.
Sequence<> GorvaneStartController::ShowDaimyoConfirmation(DaimyoData daimyo) {
    using enum DaimyoConfirmation::Choice;
    selectedDaimyoId = daimyo.daimyo_id;
    confirmation.Show(daimyo);
    // Enter now starts and Esc goes back to the list, not to the title.
    const ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    hint->SetKey("Question_Hint");
    // The cursor leaves the daimyo for the buttons, as it comes back to him when the question closes.
    music.PlaySelectOrEnterSE();
    game.engine.scenes.Foresee(SceneAfterStart(daimyo.daimyo_id));
    for (auto choice = co_await confirmation.Ask(); choice != Return; choice = co_await confirmation.Ask()) {
        music.PlayEnterSE();
        choice == NormalStart ? ConfirmDaimyoSelection(daimyo) : ConfirmDaimyoSelectionHell(daimyo);
    }
    selectedDaimyoId.reset();
    confirmation.Hide();
    hint->SetKey("DaimyoSelect_Hint");
    music.PlaySelectOrEnterSE();
    // Return may have been chosen with Submit; waiting for its release keeps the grid from taking
    // the same press as a new choice.
    co_await input.SubmitReleased();
}

void GorvaneStartController::ConfirmDaimyoSelection(const DaimyoData& daimyo) {
    if (daimyo.daimyo_id == kOrdinaryOfficerDaimyoId) {
        if (PrepareIppanBushoStart(game)) LoadScene("IppanBusho");
    } else if (StartNormal(game, daimyo)) {
        LoadScene(SceneAfterDaimyoStart(game));
    }
}

void GorvaneStartController::ConfirmDaimyoSelectionHell(const DaimyoData& daimyo) {
    if (daimyo.daimyo_id == kCustomHeroDaimyoId) {
        // This preparation gives no answer to check, so the scene is loaded at once, unlike the
        // starts that can fail.
        PrepareNewBushoStart(game);
        LoadScene("NewBusho");
    } else if (StartHell(game, daimyo)) {
        LoadScene(SceneAfterDaimyoStart(game));
    }
}

}  // namespace gorvane
