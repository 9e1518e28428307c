#include "campaign/title/title_scene_controller.h"

#include "campaign/rules/campaign_starts.h"
#include "platform/base/log.h"
#include "platform/ui/label.h"
#include "services/widgets/user_settings.h"

namespace gorvane {
namespace {

/// How long the title stands before the map is read behind it.
constexpr float kCountryReadDelay = 0.5f;
/// The most frames that the title waits, once a slot is read, for the map's first pictures.
constexpr int kMostFramesForTheMap = 30;

}  // namespace

TitleSceneController::TitleSceneController(Game& owner, ui::Ref<> sceneRoot)
    : Screen(owner, std::move(sceneRoot)),
      difficulty(
          game, Find("modePanel"),
          {.pushes = pushes, .pushSound = music.selectSEClip, .yes = "normalModeButton", .no = "hardModeButton"}),
      slots(game, loadDataPanel,
            {.emptyKey = "Title_Empty",
             .pushes = delayedPushes,
             .maxSaveSlots = Tuning("maxSaveSlots", SlotListOptions().maxSaveSlots)}),
      loadConfirm(game, Find("confirmPanel"), {.sideways = Sideways::Toggles, .pushes = delayedPushes}),
      settings(game, Find("configPanel"),
               {.soundsRows = true, .onChanged = [this] { SaveUserSettingsToPrefs(game); }}) {
    Find<ui::Label>("confirmPanel/question")->SetKey("Confirm_Load");
}

void TitleSceneController::Start() {
    LoadUserSettingsFromPrefsAndApply(game);
    music.PlayBGMClip(music.titleBGM, true, 0);
    sequences.Start(Run());
    sequences.Start(ReadTheCountryAhead());
}

Sequence<> TitleSceneController::Run() {
    while (true) {
        switch (co_await topMenu.Choose()) {
            case TopMenu::Choice::NewGame: co_await OfferNewGame(); break;
            case TopMenu::Choice::Continue: co_await OfferSlots(); break;
            case TopMenu::Choice::Config: co_await settings.Run(); break;
        }
    }
}

Sequence<> TitleSceneController::OfferNewGame() {
    game.engine.scenes.Foresee("DaimyoSelect2");
    game.Country();
    const Answer answer = co_await difficulty.Ask();
    if (answer == Answer::Cancelled) co_return;
    music.PlayConfirmSE();
    PrepareNewGame(game, answer == Answer::Yes ? GameDifficulty::Normal : GameDifficulty::Hard);
    LoadScene("DaimyoSelect2");
}

Sequence<> TitleSceneController::OfferSlots() {
    game.Country();
    loadDataPanel->Show();
    slots.Open();
    for (CursorEvent event = CursorEvent::None; event != CursorEvent::Cancelled;) {
        co_await NextFrame();
        event = slots.Update();
        if (event == CursorEvent::Moved) music.PlaySelectOrEnterSE();
        // Here a Submit pressed with a push is for the row pushed to.
        if ((event == CursorEvent::Moved || event == CursorEvent::Blocked) && input.SubmitPressedThisFrame()) {
            slots.RepeatChosenRow();
            event = CursorEvent::Submitted;
        }
        if (event != CursorEvent::Submitted || !slots.HasSaveData()) continue;
        music.PlayConfirmSE();
        if (!co_await ConfirmAndLoad()) continue;
        co_await AwaitTheMap();
        co_return LoadScene("MainMap");
    }
    loadDataPanel->Hide();
}

Sequence<bool> TitleSceneController::ConfirmAndLoad() {
    // Yes and No stand side by side, so the hint says so while they are asked.
    const ui::Ref<ui::Label> hint = loadDataPanel->Find<ui::Label>("hint");
    hint->SetKey("Question_Hint");
    loadConfirm.Open();
    while (co_await loadConfirm.Answered() == Answer::Yes) {
        music.PlayConfirmSE();
        if (LoadGame(slots.Slot())) co_return true;
    }
    loadConfirm.Close();
    hint->SetKey("SaveSlots_Hint");
    // The cursor goes back to its slot, and is heard doing so.
    music.PlaySelectOrEnterSE();
    co_return false;
}

Sequence<> TitleSceneController::AwaitTheMap() {
    // The ground around the hero is known only now that the slot is read. The title, which has nothing left to do,
    // stands while it is decoded, rather than the map's first frame wait for it.
    game.engine.scenes.Foresee("MainMap");
    co_await Until([this, frames = 0]() mutable {
        return !game.engine.host.display.IsPreparing() || ++frames > kMostFramesForTheMap;
    });
}

Sequence<> TitleSceneController::ReadTheCountryAhead() {
    // Every way on from here shows the map, which would otherwise be read in the first frame of the next screen; a
    // still frame of the title has the time. A player quicker than this has it read on choosing.
    co_await Seconds(kCountryReadDelay);
    game.Country();
}

bool TitleSceneController::LoadGame(int slot) {
    log::Info("Loading slot {}", slot);
    if (!game.saves.LoadGame(slot)) {
        log::Warning("セーブが見つからないか読込失敗");
        return false;
    }
    // The player's own settings win over those the slot brought.
    LoadUserSettingsFromPrefsAndApply(game);
    return true;
}

}  // namespace gorvane
