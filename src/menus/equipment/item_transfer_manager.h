#pragma once

#include "menus/equipment/menu2_manager.h"

namespace gorvane {

/// The scene "ItemTransfer": the hero of a new playthrough equips himself from what the last ending left, and takes
/// along only what he wears.
class ItemTransferManager : public Menu2Manager {
public:
    using Menu2Manager::Menu2Manager;

private:
    void OnBeforeInit() override;
    void OnRequestExit() override;
    std::string SceneAfter() const override { return "Tutorial"; }
    bool HasModalActive() const override { return confirmation.IsOpen(); }
    void TickModal() override;
    void OnInventoryItemConfirmed(const InventoryRecord& selectedItem, EquipSlot slot) override;

    YesNoButtons confirmation{
        game, Find("kakuninPanel"), {.sideways = Sideways::Toggles, .pushSound = music.selectSEClip}};
};

}  // namespace gorvane
