/*
 * Fills the grid with the items for one slot and opens a popup with the effects of the one under
 * the cursor. Listing comes first: rows and records share their index, and the current item is
 * looked up by the cursor's position. Each listing rewrites the rows and hides the popups, so the
 * highlight has to be applied again afterwards.
 */
#include "menus/equipment/item_list.h"

#include "core/inventory/item_effects.h"
#include "services/widgets/names.h"

namespace gorvane {

ItemList::ItemList(Game& owner, ui::Ref<> inventoryPanel, PushRules pushes)
    : Presenter(owner, std::move(inventoryPanel)), cursor(owner, root, {.rowEnd = RowEnd::Flow, .pushes = pushes}) {
    cursor.SetShown(false);
}

void ItemList::UpdateInventoryPanel(EquipSlot slot, const ItemOrder& order) {
    filteredInventoryItems = ListItemsForSlot(game, data.selectedAllyID, slot, order);
    // One row for each record, so the loop below can use the same index for both.
    root->Resize(Count(filteredInventoryItems), "InventoryItem");
    for (int i = 0; i < root->ChildCount(); ++i) WriteRow(root->Child(i).As<ui::Button>(), filteredInventoryItems[i]);
    HidePopups();
    cursor.Refresh();
}

void ItemList::Enter(int row) {
    cursor.SetShown(true);
    cursor.MoveTo(row);
    cursor.LockAxes();
}

void ItemList::HighlightInventoryItem() {
    log::Info("HighlightInventoryItem() 呼ばれました。selectedInventoryIndex = {}, 子オブジェクト数 = {}", Index(),
              root->ChildCount());
    // WriteRow gives the "none" row a resting state of its own; this takes it off while the list
    // is in use, until the next listing restores it.
    root->Child(0).As<ui::Button>()->SetRestingState("");
    HidePopups();

    const std::string effects = BuildItemStatusText(game.masterData, Current(), game.localization.Current());
    const ui::Ref<> popup = cursor.Current()->Find("ItemStatus");
    popup->SetShown(!effects.empty());
    popup->SetState(Index() >= firstRowWithPopupAbove ? "above" : "");
    popup->Find<ui::Label>("ItemStatusText")->SetText(effects);

    // Left of the list lies the comparison, which a long text must not cover.
    const ui::Ref<> frame = popup->Find("ItemStatusFrame");
    // With two columns, index 4 leaves remainder 0 and is in the first column, while 5 is in the
    // second. Only a frame wider than its popup has to grow rightwards.
    const bool firstColumn = Index() % root->Columns() == 0;
    frame->SetState(firstColumn && frame->Size().x > popup->Size().x ? "rightwards" : "");
}

void ItemList::ClearInventoryHighlight() {
    cursor.SetShown(false);
    cursor.MoveTo(0);
    HidePopups();
}

void ItemList::WriteRow(const ui::Ref<ui::Button>& row, const InventoryRecord& item) const {
    const auto name = row->Find<ui::Label>("InventoryItemName");
    name->SetText(IsEnglish() ? TruncateToFitSingleLine(name, item.displayName, kWithEllipsis)
                              : Literal(item.displayName));
    row->Find("wornMark")->SetShown(item.owner != 0);
    row->SetRestingState(StateOf(item));
}

// The "none" record is tested first, so its owner never matters. Otherwise owner 0 means that
// nobody wears the item.
std::string_view ItemList::StateOf(const InventoryRecord& item) const {
    if (item.inv_id == 0) return "none";
    if (item.owner == 0) return "";
    return item.owner == data.selectedAllyID ? "worn" : "taken";
}

void ItemList::HidePopups() const {
    for (const ui::Ref<>& row : root->Children()) row->Find("ItemStatus")->Hide();
}

}  // namespace gorvane
