#include "campaign/starts/daimyo_confirmation.h"

#include "core/state/ids.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

constexpr int kMostStars = 5;

std::string Stars(int difficultyLevel) {
    std::string stars;
    for (int i = 0; i < std::min(difficultyLevel, kMostStars); ++i) stars += "★";
    return stars;
}

}  // namespace

DaimyoConfirmation::DaimyoConfirmation(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    OnLanguageChanged([this] { WriteName(); });
}

void DaimyoConfirmation::Show(const DaimyoData& daimyo) {
    shown = daimyo;
    root->Show();
    WriteName();
    Find<ui::Image>("daimyoImage")->SetPicture(game.portraits.Load(daimyo.daimyo_image));
    Find<ui::Label>("difficultyLevelText")->SetText(Stars(daimyo.difficulty_level));
    biography.Show(daimyo.chara_id);

    const bool createsHero = daimyo.daimyo_id == kCustomHeroDaimyoId;
    const bool picksOfficer = daimyo.daimyo_id == kOrdinaryOfficerDaimyoId;
    Find("aboutNewBusho")->SetShown(createsHero);
    Find("aboutIppanBusho")->SetShown(picksOfficer);
    Find("buttonDescriptionText")->SetShown(!createsHero && !picksOfficer);
    EnableButtons(!createsHero, !picksOfficer);
}

void DaimyoConfirmation::WriteName() {
    const AllyData* lord = game.masterData.FindAlly(shown.chara_id);
    Find<ui::Label>("daimyoNameText")
        ->SetText(lord ? OfficerName(game, *lord)
                       : game.localization.Pick(shown.daimyo_name, shown.daimyo_name_en, Fallback::JapaneseOnly));
}

void DaimyoConfirmation::EnableButtons(bool normal, bool hell) {
    normalStartButton->SetInteractable(normal);
    hellStartButton->SetInteractable(hell);
    normalStartButton->Link(ui::Direction::Right, hell ? hellStartButton : returnButton);
    returnButton->Link(ui::Direction::Left, hell ? hellStartButton : normalStartButton);
    (normal ? normalStartButton : hellStartButton)->Select();
}

Sequence<DaimyoConfirmation::Choice> DaimyoConfirmation::Ask() {
    co_await input.SubmitReleased();
    while (true) {
        co_await NextFrame();
        input.DriveSelection();
        if (clicks.Was(normalStartButton)) co_return Choice::NormalStart;
        if (clicks.Was(hellStartButton)) co_return Choice::HellStart;
        if (clicks.Was(returnButton) || input.CancelPressedThisFrame()) co_return Choice::Return;
    }
}

void DaimyoConfirmation::Hide() {
    stage.ClearSelection();
    root->Hide();
}

}  // namespace gorvane
