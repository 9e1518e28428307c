/*
 * Leads the player through the creator's pages in order and saves the finished hero. Run repeats
 * the whole course until Review reports that the hero was created, and then loads the next scene.
 * The chosen picture and name live in the controller, so the final panel can change either one
 * without touching the stats or the weapon.
 */
#include "campaign/creator/new_busho_controller.h"

#include "campaign/creator/await_choice.h"

namespace gorvane {

Sequence<> NewBushoController::Run() {
    while (true) {
        sheet.Clear();
        co_await statPage.Choose();
        sheet.ShowStats();
        const WeaponType weapon = co_await weaponPage.Choose();
        sheet.ShowSkills(weapon);
        co_await ChoosePictureAndName();
        if (co_await Review(weapon)) break;
        // Starting over drops the picture from both the controller and the game data, and the name
        // with it. Otherwise the name page would open with the old name filled in.
        ApplyHeroImage({});
        enteredBushoName.clear();
    }
    LoadScene("TownSelect");
}

Sequence<> NewBushoController::ChoosePictureAndName() {
    do {
        ApplyHeroImage(co_await picturePage.Choose());
    } while (!co_await EnterName());
}

Sequence<bool> NewBushoController::EnterName() {
    const std::optional<std::string> name = co_await namePage.Ask(enteredBushoName);
    // A cancelled entry keeps the earlier name, which is also the text that the page offers next
    // time.
    enteredBushoName = name.value_or(enteredBushoName);
    sheet.ShowName(enteredBushoName);
    co_return name.has_value();
}

Sequence<bool> NewBushoController::Review(WeaponType weapon) {
    while (true) {
        switch (co_await ShowFinalKakunin()) {
            case FinalChoice::Confirm:
                if (CommitCustomHero(game,
                                     BuildCustomHero(data, schools[weapon], enteredBushoName, picture.resourceFile)))
                    co_return true;
                // `break` leaves only the switch, so the loop opens the panel again with this
                // message showing. ShowFinalKakunin hides it after the next choice.
                saveFailedText->Show();
                break;
            case FinalChoice::RedoAll: co_return false;
            case FinalChoice::Reimage: co_await ChoosePictureAndName(); break;
            // The answer can be ignored, since a cancelled rename leaves the name as it was.
            case FinalChoice::Rename: co_await EnterName(); break;
        }
    }
}

Sequence<NewBushoController::FinalChoice> NewBushoController::ShowFinalKakunin() {
    finalPage->Show();
    finalButtons.Open();
    game.engine.scenes.Foresee("TownSelect");
    const auto choice = static_cast<FinalChoice>(co_await AwaitChoice(finalButtons));
    choice == FinalChoice::RedoAll ? music.PlayCancelSE() : music.PlaySelectSE();
    finalPage->Hide();
    saveFailedText->Hide();
    co_return choice;
}

void NewBushoController::ApplyHeroImage(HeroPicture chosen) {
    // `resourceFile` stays in `picture` alone and reaches the hero through BuildCustomHero; the
    // other three fields are copied to the game data.
    picture = std::move(chosen);
    data.newBushoHeroSprite = picture.sprite;
    data.newBushoHeroImageId = picture.imageId;
    data.newBushoHeroSourcePath = picture.sourcePath;
    sheet.ShowPicture(picture.sprite);
}

}  // namespace gorvane
