#pragma once

#include "menus/equipment/ally_equip_display.h"
#include "menus/equipment/equip_or_sell_dialog.h"
#include "menus/equipment/item_list.h"
#include "menus/equipment/shoulder_arrows.h"
#include "menus/equipment/slot_grid.h"

namespace gorvane {

/// The scene "Menu2": equipping and selling, one member at a time. The forge borrows it to pick an item, and the
/// carry-over screen is built on it.
class Menu2Manager : public Screen {
public:
    Menu2Manager(Game& owner, ui::Ref<> sceneRoot) : Screen(owner, std::move(sceneRoot)) {}

    void Start() override;
    void Update() override;

protected:
    /// Before anything is shown.
    virtual void OnBeforeInit();
    /// Cancel on the slots.
    virtual void OnRequestExit();
    /// Where the screen leads when it is left.
    virtual std::string SceneAfter() const;
    /// While it is true, the frame goes to `TickModal`.
    virtual bool HasModalActive() const { return dialog.IsOpen(); }
    virtual void TickModal();
    /// Submit on a row of the list.
    virtual void OnInventoryItemConfirmed(const InventoryRecord& selectedItem, EquipSlot slot);

    /// Equips the member on the screen, or for the "none" row empties the slot, and goes back to the slots.
    void EquipItemToSlot(const InventoryRecord& selectedItem, EquipSlot slot);

private:
    void UpdateSlotMode();
    void UpdateListMode();
    void EnterSlotMode();
    void EnterListMode(int row = 0);
    void SwitchSelectedCharacter(int delta);
    void CycleSort(int delta);
    void DoSellPendingItem();
    void ReturnToForge(int pickedInvId);
    bool IsPicking() const { return game.handOver.menu2.ForgeRerollPickMode; }

    /// Everything that depends on the member, the slot, the order or the inventory.
    void Redraw();
    void SetupEquipCharaPanel();
    void HighlightInventoryItem();

    const PushRules pushes{.deadzone = Tuning("inputDeadzone", PlayerInputFacade::kDeadzone)};
    const bool switchesMembers = Tuning("switchesMembers", true);
    ui::Ref<> slotPanel = Find("slots");
    ui::Ref<> inventoryPanel = Find("inventoryPanel");
    ui::Ref<ui::Label> orderText = Find<ui::Label>("OrderText");
    ui::Ref<ui::Label> goldText = Find<ui::Label>("goldText");
    SlotGrid slots{game, slotPanel, pushes};
    ItemList items{game, inventoryPanel, pushes};
    AllyEquipDisplay status{game, Find("equipCharaPanel")};
    ShoulderArrows memberArrows{game, Find("memberArrows")};
    ShoulderArrows orderArrows{game, Find("orderArrows"), /*rightFirst=*/true};
    EquipOrSellDialog dialog{game, root, pushes};
    ClickWatch clicks{game.engine};

    bool inEquipTypeSelection = true;
    int sortIndex = 0;
    EquipSlot pendingEquipSlot = EquipSlot::Weapon;
};

}  // namespace gorvane
