#include "menus/equipment/slot_grid.h"

namespace gorvane {
namespace {

/// The slot of each cell, row by row.
constexpr std::array kGridMapping{EquipSlot::Weapon, EquipSlot::Acce1, EquipSlot::Armor, EquipSlot::Acce2,
                                  EquipSlot::Crystal};

}  // namespace

SlotGrid::SlotGrid(Game& owner, ui::Ref<> grid, PushRules pushes)
    : Presenter(owner, std::move(grid)),
      cursor(owner, root, {.columnEnd = ColumnEnd::StopNearest, .pushes = pushes, .submitsOnFirstClick = true}) {}

CursorEvent SlotGrid::Update() {
    const CursorEvent event = cursor.Update();
    // Only a row goes round; the top and the bottom take a push up or down in silence.
    const bool wrapsOntoItself = event == CursorEvent::Blocked && cursor.LastPushWasSideways();
    if (event == CursorEvent::Moved || wrapsOntoItself) music.PlaySelectSE();
    if (event == CursorEvent::Submitted && input.SubmitPressedThisFrame()) cursor.Current().As<ui::Button>()->Submit();
    DimEmptyNames();
    return event;
}

EquipSlot SlotGrid::Selected() const {
    return kGridMapping.at(cursor.Index());
}

void SlotGrid::SetFocused(bool focused) {
    cursor.SetParked(!focused);
    // Unlike an idle list, the slots take a click while the items are chosen: it goes back to them.
    root->SetPointerEnabled(true);
    cursor.LockAxes();
    DimEmptyNames();
}

void SlotGrid::UpdateEquipTypeDisplay(const AllyStatus& ally) {
    for (int cell = 0; cell < Count(kGridMapping); ++cell) {
        const InventoryRecord* item = game.inventory.Find(EquippedIn(ally, kGridMapping[cell]));
        root->Child(cell)
            ->Find<ui::Label>("itemName")
            ->SetText(item ? Literal(item->displayName) : Tr("Inventory_None"));
        empty.at(cell) = !item;
    }
    DimEmptyNames();
}

void SlotGrid::DimEmptyNames() {
    for (int cell = 0; cell < Count(kGridMapping); ++cell) {
        const ui::Ref<> slot = root->Child(cell);
        const bool coloured = slot->State() == "lit" || slot->State() == "chosen";
        slot->Find<ui::Label>("itemName")->SetState(empty.at(cell) && !coloured ? "empty" : "");
    }
}

}  // namespace gorvane
