/*
 * Lets the player pick a slot and confirm it, until a save has worked or been declined. `Offer`
 * runs the list frame by frame and hands a submitted slot to `ConfirmAndSave`, whose result says
 * whether the offer is over. Cancel ends the offer in the list, but in the question it only leads
 * back to the list.
 */
#include "campaign/ending/ending_save_panel.h"

#include "platform/ui/label.h"
#include "services/widgets/hint_bar.h"

namespace gorvane {

EndingSavePanel::EndingSavePanel(Game& owner, ui::Ref<> panel, PushRules pushes)
    : Presenter(owner, std::move(panel)),
      slots(game, root, {.scrolling = Scrolling::Least, .pushes = pushes, .cancel = CancelOrder::Last}),
      confirm(game, Find("confirmPanel"), {.pushes = pushes, .pushSound = music.selectSEClip, .pushEndsFrame = true}) {
    // Here No does not lead back to the list, and a bare "No" would cost the player the finished campaign.
    confirm.NoButton()->Find<ui::Label>("label")->SetKey("Ending_Quit");
}

Sequence<> EndingSavePanel::Offer() {
    root->Show();
    slots.Open();
    hint->SetKey("Ending_SaveHint");
    music.PlaySelectSE();
    while (true) {
        co_await NextFrame();
        const CursorEvent event = slots.Update();
        if (event == CursorEvent::Cancelled) break;
        // After a cancelled question the loop goes on, and the next line sounds the return to the
        // list.
        if (event == CursorEvent::Submitted && co_await WithHint(hint, "Ending_ConfirmHint", ConfirmAndSave())) break;
        if (event != CursorEvent::None) music.PlaySelectSE();
    }
    root->Hide();
}

Sequence<bool> EndingSavePanel::ConfirmAndSave() {
    music.PlayEnterSE();
    question->SetKey("Confirm_Save");
    while (true) {
        const Answer answer = co_await confirm.Ask();
        if (answer == Answer::Cancelled) co_return false;
        music.PlayEnterSE();
        // No is tested first, so declining writes nothing. A failed save asks again for the same
        // slot.
        if (answer == Answer::No || game.saves.SaveGame(slots.Slot(), true)) co_return true;
        question->SetText(Tr("Save_Failed") + "\n" + Tr("Ending_TryAgain"));
    }
}

}  // namespace gorvane
