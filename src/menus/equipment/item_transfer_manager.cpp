#include "menus/equipment/item_transfer_manager.h"

#include "menus/rules/carry_over.h"

namespace gorvane {

void ItemTransferManager::OnBeforeInit() {
    FillInventoryFromPool(game);
    EnsureHeroHasStatus(game);
    data.selectedAllyID = data.mainCharaId;
}

void ItemTransferManager::OnRequestExit() {
    Find<ui::Label>("kakuninText")->SetText(Tr("Transfer_Question"));
    // While Yes and No are asked, Esc answers No instead of setting out, so the hint names the keys of the question.
    Find<ui::Label>("hint")->SetKey("Question_Hint");
    confirmation.Open();
}

void ItemTransferManager::TickModal() {
    const std::optional<Answer> answer = confirmation.Update();
    if (!answer) return;
    confirmation.Close();
    Find<ui::Label>("hint")->SetKey("Transfer_Hint");
    if (answer != Answer::Yes) return;
    KeepOnlyHeroEquipment(game);
    LoadScene(SceneAfter());
}

void ItemTransferManager::OnInventoryItemConfirmed(const InventoryRecord& selectedItem, EquipSlot slot) {
    EquipItemToSlot(selectedItem, slot);
}

}  // namespace gorvane
