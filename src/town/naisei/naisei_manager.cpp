/*
 * Alternates between a board of job slots and the strip of candidates until Cancel on the board
 * leads back to town. A chosen slot opens the strip, and DecideBusho applies the choice to the
 * roster, the strip and the board. The slots and the strip's list hold pointers to the same
 * officers, so both are brought up to date after each change.
 */
#include "town/naisei/naisei_manager.h"

#include "services/widgets/hint_bar.h"
#include "town/naisei/busho_card.h"

namespace gorvane {

Sequence<> NaiseiManager::Run() {
    ReadRoster();
    ShowBoard();
    game.engine.scenes.Foresee("Town");
    for (;;) {
        // Also reached on the way back from the strip, whose last press would otherwise act on the
        // board.
        co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
        if (!co_await ChooseSlot()) break;
        // A click has sounded already.
        if (input.SubmitPressedThisFrame()) music.OnButtonConfirm();
        co_await EnterBushoSelect(cursor.Index());
    }
    music.PlayEnterSE();
    ReturnToScene("Town");
}

Sequence<bool> NaiseiManager::ChooseSlot() {
    for (;;) {
        co_await NextFrame();
        // Submit on the board is heard before Cancel and the stick.
        if (input.SubmitPressedThisFrame()) co_return true;
        const CursorEvent event = cursor.Update();
        if (event == CursorEvent::Submitted || event == CursorEvent::Cancelled)
            co_return event == CursorEvent::Submitted;
        if (event == CursorEvent::Moved) music.PlaySelectSE();
    }
}

Sequence<> NaiseiManager::EnterBushoSelect(int slot) {
    cursor.SetParked(true);
    // Only the strip sorts, and it is a single row.
    const std::optional<AllyStatus*> chosen =
        co_await WithHint(Find<ui::Label>("hint"), "Naisei_StripHint", strip.Choose());
    // An empty optional is Cancel and changes nothing; a null officer inside it is a real choice,
    // to empty the slot.
    if (chosen) DecideBusho(slot, *chosen);
    cursor.SetParked(false);
}

void NaiseiManager::DecideBusho(int slot, AllyStatus* officer) {
    // Read before AssignJob fills the slot, or the strip could not get the relieved officer back.
    AllyStatus* former = slotBusho[slot];
    AssignJob(slotBusho, slot, officer);
    if (officer) {
        strip.Exchange(*officer, former);
    } else {
        // Reading everything again puts the freed officer back in joining order, not at the end as
        // Exchange would.
        ReadRoster();
    }
    ShowBoard();
}

void NaiseiManager::ReadRoster() {
    slotBusho = InitSlotBushoFromFlags(game.roster);
    strip.BuildCandidateList();
}

void NaiseiManager::ShowBoard() {
    for (int slot = 0; slot < kJobSlotCount; ++slot) {
        const AllyStatus* holder = slotBusho[slot];
        const ui::Ref<> card = buttons->Child(slot)->Find("BushoUI");
        buttons->Child(slot)->Find("vacancy")->SetShown(!holder);
        card->SetShown(holder != nullptr);
        if (holder) ShowBushoCard(game, card, *holder);
    }
    UpdateBonusDisplays();
}

void NaiseiManager::UpdateBonusDisplays() {
    // The three figures below come from this recount, so it has to run first.
    game.roster.RecountDomesticBonuses();
    agriBonusText->SetText(std::to_string(data.agriBonus));
    busiBonusText->SetText(std::to_string(data.busiBonus));
    poliBonusText->SetText(std::to_string(data.poliBonus));
}

}  // namespace gorvane
