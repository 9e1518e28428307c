#include "town/roster/training_manager.h"

#include "services/widgets/hint_bar.h"
#include "town/message_wait.h"
#include "town/rules/training.h"

namespace gorvane {
namespace {

constexpr int kFramesBeforeListReturns = 2;

}  // namespace

Sequence<> TrainingManager::Run() {
    UpdateGoldUI();
    roster.Open();
    while (AllyStatus* ally = co_await roster.Choose()) {
        co_await Open(*ally);
        co_await Frames(kFramesBeforeListReturns);
        roster.RefreshAfterTraining();
    }
    roster.Leave();
}

Sequence<> TrainingManager::Open(AllyStatus& ally) {
    trainingPanel->Show();
    UpdateGoldUI();
    switch (RefusalToTrain(game, ally)) {
        case TrainingRefusal::IsHero: co_await ShowMessage("Training_IsHero"); break;
        case TrainingRefusal::Fallen: co_await ShowMessage("Training_Fallen"); break;
        case TrainingRefusal::AtHerosLevel: co_await ShowMessage("Training_AtHerosLevel"); break;
        case TrainingRefusal::None: co_await Offer(ally); break;
    }
    answers.Close();
    trainingPanel->Hide();
    // A stick dismisses a message at a slight lean, and the rest of that push is not for the list.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
}

Sequence<> TrainingManager::Offer(AllyStatus& ally) {
    const int level = LevelBeforeTraining(ally);
    const int cost = TrainingCost(ally, goldPerLevelMultiplier);
    trainingText->SetText(
        Format(WithLineBreaks(Tr("Training_Question")), cost, Literal(ally.chara_name), level, level + 1));

    // Yes and No stand side by side and nothing sorts behind them, so the hint names only the keys of the question.
    answers.Open();
    const Answer answer = co_await WithHint(Find<ui::Label>("hint"), "Question_Hint", answers.Answered());
    if (answer != Answer::Yes) {
        music.PlayCancelSE();
    } else if (Train(game, ally, goldPerLevelMultiplier)) {
        UpdateGoldUI();
        music.PlaySE(levelUpSEClip);
    } else {
        music.PlayCancelSE();
        co_await ShowMessage("Training_NotEnoughGold");
        if (input.CancelPressedThisFrame()) music.PlayCancelSE();
    }
}

Sequence<> TrainingManager::ShowMessage(std::string_view key) {
    // Any press only dismisses it, which its mark says; the list's keys are not for now.
    const ui::Ref<> hint = Find("hint");
    trainingText->SetText(Tr(key));
    nextMark->Show();
    hint->Hide();
    co_await NextFrame();
    // At rest, for a stick on its way back would dismiss the message as soon as it came inside the dead zone.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    co_await MessageDismissed(input);
    nextMark->Hide();
    hint->Show();
}

void TrainingManager::UpdateGoldUI() {
    goldText->SetText(std::to_string(game.roster.gold));
}

}  // namespace gorvane
