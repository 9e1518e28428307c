#pragma once

#include "menus/rules/equipment.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// The equipment screen's two columns of items for one slot, coloured by who wears them. It makes no sound.
class ItemList : public Presenter {
public:
    ItemList(Game& owner, ui::Ref<> inventoryPanel, PushRules pushes);

    /// Lists the items anew. The cursor keeps its place as far as the rows allow.
    void UpdateInventoryPanel(EquipSlot slot, const ItemOrder& order);
    /// Shows the cursor, on the "none" row unless told otherwise.
    void Enter(int row = 0);
    /// Opens the effects of the item under the cursor, and closes the others'.
    void HighlightInventoryItem();
    void ClearInventoryHighlight();

    CursorEvent Update() { return cursor.Update(); }
    int Index() const { return cursor.Index(); }
    const InventoryRecord& Current() const { return filteredInventoryItems[cursor.Index()]; }

private:
    void WriteRow(const ui::Ref<ui::Button>& row, const InventoryRecord& item) const;
    std::string_view StateOf(const InventoryRecord& item) const;
    void HidePopups() const;

    GridCursor cursor;
    /// Never empty once it has been listed.
    std::vector<InventoryRecord> filteredInventoryItems;
    /// From this row on there is no room under an item, so its effects open above it.
    const int firstRowWithPopupAbove = Tuning("firstRowWithPopupAbove", INT_MAX);
};

}  // namespace gorvane
