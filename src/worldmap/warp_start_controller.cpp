#include "worldmap/warp_start_controller.h"

#include "services/widgets/hint_bar.h"

namespace gorvane {

void WarpStartController::Start() {
    // Leaving comes back to the field menu, whose pictures are decoded meanwhile.
    game.engine.scenes.Foresee("Menu1");
    if (data.playerCastleIds.empty()) log::Warning("[Warp] 所有城がありません。");
    gridController.ShowCastles(data.playerCastleIds);
    const bool noCastle = !gridController.GetSelectedPanel();
    Find("noCastles")->SetShown(noCastle);
    // With no castle to choose, leaving is all there is to do.
    if (noCastle) Find<ui::Label>("hint")->SetKey("Back_Hint");
}

void WarpStartController::Update() {
    if (sequences.AnyRunning()) return;
    const CursorEvent event = gridController.Update();
    const DaimyoPanel* castle = gridController.GetSelectedPanel();
    if (event == CursorEvent::Submitted && castle) {
        sequences.Start(ShowWarpConfirmation(castle->shiro_id));
    } else if (input.CancelPressedThisFrame()) {
        LoadScene("Menu1");
    }
}

Sequence<> WarpStartController::ShowWarpConfirmation(int shiroId) {
    const std::string name = game.strategyData.GetShiroDisplayName(shiroId, game.localization.Current());
    question->SetText(Format(Tr("Warp_Confirm"), name));
    // The cursor goes from the castle to the answers and, unless the warp begins, back again; both moves are heard.
    music.PlaySelectOrEnterSE();
    // Yes and No stand side by side, so the hint says so while they are asked.
    const Answer answer = co_await WithHint(Find<ui::Label>("hint"), "Question_Hint", confirmation.Ask());
    if (answer == Answer::Yes) co_return co_await Warp(shiroId);
    music.PlaySelectOrEnterSE();
}

Sequence<> WarpStartController::Warp(int shiroId) {
    contentGroup->SetPointerEnabled(false);
    co_await fader.DoubleFlash(warpSE, ui::kWhite);
    data.selectedShiroId = shiroId;
    data.encounterPosition = MapPosition::None();
    LoadScene("MainMap");
}

}  // namespace gorvane
