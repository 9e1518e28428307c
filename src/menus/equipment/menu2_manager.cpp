/*
 * Drives the equipment screen as two modes, choosing a slot and choosing an item for it, with a
 * dialog that takes over the input while open. Each frame handles the arrows, then the dialog,
 * then clicks that change the mode, and last the cursor of the current mode. Changes of member,
 * slot, order or equipment end in Redraw, which rebuilds the panels from the shared campaign data.
 * When the forge borrows the screen, a confirmed item is handed back instead of opening the
 * dialog.
 */
#include "menus/equipment/menu2_manager.h"

namespace gorvane {

void Menu2Manager::Start() {
    // Runs before anything reads the inventory or the selected member, because this step may load
    // the one and set the other.
    OnBeforeInit();
    game.inventory.RecalculateAllStats();
    if (data.selectedAllyID == 0) data.selectedAllyID = DefaultEquipTarget(game);
    if (IsPicking()) Find<ui::Label>("hint")->SetKey("Equip_Hint_Pick");
    OnLanguageChanged([this] { Redraw(); });
    EnterSlotMode();
    game.engine.scenes.Foresee(SceneAfter());
}

void Menu2Manager::Update() {
    if (const int delta = memberArrows.Update()) SwitchSelectedCharacter(delta);
    if (const int delta = orderArrows.Update()) CycleSort(delta);
    if (HasModalActive()) return TickModal();

    // The pointer may go straight from the slots to the list, and back. The click that enters the list lights its
    // row, whichever it is: only a second click there asks about the item.
    if (inEquipTypeSelection && clicks.Clicked()->IsInside(inventoryPanel)) {
        const std::vector<ui::Ref<>> rows = inventoryPanel->Children();
        EnterListMode(static_cast<int>(std::ranges::find(rows, clicks.Clicked()) - rows.begin()));
        return music.PlaySelectSE();
    }
    // There is no return here, so the slot cursor is updated in this same frame.
    if (!inEquipTypeSelection && clicks.Clicked()->IsInside(slotPanel)) EnterSlotMode();
    return inEquipTypeSelection ? UpdateSlotMode() : UpdateListMode();
}

void Menu2Manager::OnBeforeInit() {
    game.inventory.LoadInitialInventory();
}

void Menu2Manager::OnRequestExit() {
    if (IsPicking()) return ReturnToForge(0);
    LoadScene(SceneAfter());
    // Cleared only after SceneAfter has read it; the other way round the screen would lead to
    // "Menu1".
    game.handOver.menu2.ReturnTo.clear();
}

std::string Menu2Manager::SceneAfter() const {
    if (IsPicking()) return "Forge";
    const std::string& returnTo = game.handOver.menu2.ReturnTo;
    return returnTo.empty() ? "Menu1" : returnTo;
}

void Menu2Manager::TickModal() {
    const auto decision = dialog.Update();
    // The dialog has closed by the time it returns a decision, but it still holds the item.
    if (decision == EquipOrSellDialog::Decision::Equip) EquipItemToSlot(dialog.Item(), pendingEquipSlot);
    if (decision == EquipOrSellDialog::Decision::Sell) DoSellPendingItem();
}

void Menu2Manager::OnInventoryItemConfirmed(const InventoryRecord& selectedItem, EquipSlot slot) {
    // The dialog knows only the item, so the slot is remembered here until the answer comes.
    pendingEquipSlot = slot;
    dialog.Open(selectedItem);
}

void Menu2Manager::EquipItemToSlot(const InventoryRecord& selectedItem, EquipSlot slot) {
    if (selectedItem.inv_id == 0) {
        Unequip(game, data.selectedAllyID, slot);
    } else if (!Equip(game, data.selectedAllyID, slot, selectedItem.inv_id)) {
        // When equipping fails the list stays as it is, ready for another choice.
        return;
    }
    EnterSlotMode();
}

void Menu2Manager::UpdateSlotMode() {
    switch (slots.Update()) {
        case CursorEvent::Cancelled: return OnRequestExit();
        case CursorEvent::Moved: return Redraw();
        case CursorEvent::Submitted: return EnterListMode();
        default: return;
    }
}

void Menu2Manager::UpdateListMode() {
    switch (items.Update()) {
        case CursorEvent::None: return;
        case CursorEvent::Cancelled:
            if (IsPicking()) game.handOver.menu2.ForgePickedInvId = 0;
            return EnterSlotMode();
        case CursorEvent::Submitted:
            if (IsPicking()) return ReturnToForge(items.Current().inv_id);
            music.OnButtonConfirm();
            // Passes a copy, because Current refers into the list's own records, and equipping
            // redraws the screen and replaces them.
            return OnInventoryItemConfirmed(InventoryRecord(items.Current()), slots.Selected());
        default: HighlightInventoryItem(); return music.PlaySelectSE();
    }
}

void Menu2Manager::EnterSlotMode() {
    // The mode is set before Redraw, which reads it to decide on arrows and highlight.
    inEquipTypeSelection = true;
    slots.SetFocused(true);
    items.ClearInventoryHighlight();
    Redraw();
}

void Menu2Manager::EnterListMode(int row) {
    inEquipTypeSelection = false;
    slots.SetFocused(false);
    items.Enter(row);
    Redraw();
}

void Menu2Manager::SwitchSelectedCharacter(int delta) {
    const std::vector<int> order = BuildEquipTargetOrder(game.roster);
    if (Count(order) < 2) return;
    const auto found = std::ranges::find(order, data.selectedAllyID);
    // A selected member who isn't in the order counts as standing first. With three members, the
    // last at position 2 and a delta of 1 give 3, which Wrap brings back into the range.
    const int position = found == order.end() ? 0 : static_cast<int>(found - order.begin());
    data.selectedAllyID = order[Wrap(position + delta, Count(order))];
    Redraw();
    music.PlaySelectSE();
}

void Menu2Manager::CycleSort(int delta) {
    sortIndex = Wrap(sortIndex + delta, Count(kItemOrders));
    // Enters the list afresh instead of only redrawing, since the old row may now hold a different
    // item.
    EnterListMode();
    music.PlaySelectSE();
}

void Menu2Manager::DoSellPendingItem() {
    Sell(game, dialog.Item().inv_id);
    // The mode doesn't change, so the player can go on choosing from the shortened list, with the
    // gold brought up to date.
    Redraw();
}

void Menu2Manager::ReturnToForge(int pickedInvId) {
    // Replaces the whole hand-over, which also ends the pick mode and empties ReturnTo. A picked
    // id of 0 tells the forge that nothing was chosen.
    game.handOver.menu2 = {.ForgePickedInvId = pickedInvId};
    LoadScene("Forge");
}

void Menu2Manager::Redraw() {
    memberArrows.SetShown(inEquipTypeSelection && switchesMembers);
    orderArrows.SetShown(!inEquipTypeSelection);
    orderText->SetKey(kItemOrders[sortIndex].labelKey);
    goldText->SetText(WithThousands(game.roster.gold));
    SetupEquipCharaPanel();
    items.UpdateInventoryPanel(slots.Selected(), kItemOrders[sortIndex]);
    // Has to come last: setting up the member hides the comparison, and listing the items hides
    // the popups, while this opens both again for the current item.
    if (!inEquipTypeSelection) HighlightInventoryItem();
}

void Menu2Manager::SetupEquipCharaPanel() {
    AllyStatus* ally = game.roster.Find(data.selectedAllyID);
    if (!ally) return log::Warning("EquipCharaPanel: キャラが見つかりません。ID={}", data.selectedAllyID);
    status.Setup(*ally);
    slots.UpdateEquipTypeDisplay(*ally);
}

void Menu2Manager::HighlightInventoryItem() {
    items.HighlightInventoryItem();
    log::Info("UpdateEquipCharaPreview() 呼ばれました。selectedInventoryIndex = {}", items.Index());
    status.Preview(slots.Selected(), items.Current());
}

}  // namespace gorvane
