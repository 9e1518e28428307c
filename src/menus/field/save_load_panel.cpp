/*
 * Runs the slot list and its question as one coroutine: a slot is chosen, the question is asked,
 * and Yes saves or loads. After a save the list is offered again, while a tried load ends the
 * coroutine whether or not it worked. The hint label belongs to the screen around the panel, so
 * its key is kept at the start and put back when that screen goes on without a new campaign.
 */
#include "menus/field/save_load_panel.h"

#include "services/widgets/hint_bar.h"

namespace gorvane {

SaveLoadPanel::SaveLoadPanel(Game& owner, ui::Ref<> saveDataPanel, ui::Ref<ui::Label> screenHint, PushRules pushes)
    : Presenter(owner, std::move(saveDataPanel)),
      slots(owner, root,
            {.pushes = pushes,
             .maxSaveSlots = Tuning("maxSaveSlots", SlotListOptions().maxSaveSlots),
             .cancel = CancelOrder::Last}),
      confirmation(owner, Find("confirmPanel"),
                   {.pushes = pushes, .pushSound = music.selectSEClip, .pushEndsFrame = true}),
      hint(std::move(screenHint)) {
    root->Hide();
    for (const auto& button : {confirmation.YesButton(), confirmation.NoButton()}) button->SetPointerEnabled(false);
}

Sequence<bool> SaveLoadPanel::ShowSaveLoadMenu(Mode mode) {
    const bool saving = mode == Mode::Save;
    // The slots lie in one column, and Yes and No side by side.
    const std::string screenHint = hint->Key();
    hint->SetKey("SaveSlots_Hint");
    root->Show();
    slots.Open();
    music.PlaySelectSE();
    panelTitle->SetKey(saving ? "Menu_Save" : "Menu_Load");
    ShowPrompt(Tr(saving ? "Save_Select_Slot" : "Load_Select_Slot"));

    while (co_await slots.Choose()) {
        const Answer answer = co_await Confirm(saving ? "Confirm_Save" : "Confirm_Load");
        // Cancelled goes back to the list with the prompt still up. No clears it first, which also
        // brings the title back.
        if (answer == Answer::Cancelled) continue;
        music.PlayEnterSE();
        ShowPrompt({});
        if (answer == Answer::No) continue;
        if (!saving) {
            const bool loaded = Load();
            // After a successful load the hint keeps the slots' key, since the caller leaves the
            // screen anyway.
            if (!loaded) hint->SetKey(screenHint);
            co_return loaded;
        }
        Save();
    }
    root->Hide();
    hint->SetKey(screenHint);
    co_return false;
}

Sequence<Answer> SaveLoadPanel::Confirm(std::string_view questionKey) {
    saveLoadKakunin->SetKey(questionKey);
    music.PlayEnterSE();
    co_return co_await WithHint(hint, "Question_Hint", confirmation.Ask());
}

// The title and the prompt take turns: the title shows only while the text is empty.
void SaveLoadPanel::ShowPrompt(std::string_view text, std::string_view state) {
    saveLoadText->SetText(text);
    saveLoadText->SetState(state);
    panelTitle->SetShown(text.empty());
}

void SaveLoadPanel::Save() {
    // The prompt was cleared before saving, so the failure text stays up while the list is offered
    // again.
    if (!game.saves.SaveGame(slots.Slot())) ShowPrompt(Tr("Save_Failed"), "failed");
    slots.Refresh();
}

bool SaveLoadPanel::Load() {
    if (game.saves.LoadGame(slots.Slot())) {
        // Done only after a success, so that a failed load leaves the respawn points of the
        // running campaign alone.
        data.ClearRespawnPoints();
        return true;
    }
    log::Warning("[Menu1] slot{} のロードに失敗しました", slots.Slot());
    root->Hide();
    return false;
}

}  // namespace gorvane
