/*
 * Fills a panel from one daimyo row and turns the player's click or cancel into a `Choice`. `Show`
 * must come before `Ask`: it decides which buttons are offered, how the selection moves between
 * them and which one is selected first. `Ask` only reports the choice, so it can be awaited again
 * until the owner calls `Hide`.
 */
#include "campaign/starts/daimyo_confirmation.h"

#include "core/state/ids.h"
#include "platform/ui/label.h"
#include "services/widgets/names.h"

namespace gorvane {
namespace {

constexpr int kMostStars = 5;

std::string Stars(int difficultyLevel) {
    std::string stars;
    // A level of 7 still gives five stars, and 0 or less gives none.
    for (int i = 0; i < std::min(difficultyLevel, kMostStars); ++i) stars += "★";
    return stars;
}

void OfferStart(const ui::Ref<ui::Button>& button, bool offered, std::string_view captionKey) {
    button->SetShown(offered);
    button->SetInteractable(offered);
    button->Find<ui::Label>("label")->SetKey(captionKey);
}

}  // namespace

DaimyoConfirmation::DaimyoConfirmation(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {
    OnLanguageChanged([this] { WriteName(); });
}

void DaimyoConfirmation::Show(const DaimyoData& daimyo) {
    // The row is kept because `WriteName` reads it, now and again whenever the language changes.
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
    OfferStart(normalStartButton, !createsHero, picksOfficer ? "DaimyoSelect_StartIppan" : "ui.start.normal");
    OfferStart(hellStartButton, !picksOfficer, createsHero ? "DaimyoSelect_StartNew" : "ui.start.hell");
    // The links must skip a hidden button. An ordinary officer's row hides the second one, so the
    // first leads to Return; otherwise the second is Return's neighbour.
    normalStartButton->Link(ui::Direction::Right, picksOfficer ? returnButton : hellStartButton);
    returnButton->Link(ui::Direction::Left, picksOfficer ? normalStartButton : hellStartButton);
    SelectConfirmationButton(createsHero ? Choice::HellStart : Choice::NormalStart);
}

void DaimyoConfirmation::WriteName() {
    const AllyData* lord = game.masterData.FindAlly(shown.chara_id);
    Find<ui::Label>("daimyoNameText")
        ->SetText(lord ? OfficerName(game, *lord)
                       : game.localization.Pick(shown.daimyo_name, shown.daimyo_name_en, Fallback::JapaneseOnly));
}

void DaimyoConfirmation::SelectConfirmationButton(Choice choice) {
    // The order must be that of `Choice`, whose value is the index.
    const std::array buttons{normalStartButton, hellStartButton, returnButton};
    buttons[static_cast<std::size_t>(choice)]->Select();
}

Sequence<DaimyoConfirmation::Choice> DaimyoConfirmation::Ask() {
    clicks.IgnoreTheRestOfADoubleClick();
    // The press that opened the panel must be let go first, or it could choose a button at once.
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
