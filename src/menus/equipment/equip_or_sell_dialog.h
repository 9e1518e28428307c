#pragma once

#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// Asks whether to equip an item or sell it, and before a sale whether the price will do. It changes nothing.
class EquipOrSellDialog : public Presenter {
public:
    enum class Decision { Equip, Sell };

    EquipOrSellDialog(Game& owner, ui::Ref<> dialog, PushRules pushes);

    void Open(const InventoryRecord& item);
    bool IsOpen() const { return choice.IsOpen() || price.IsOpen(); }
    /// Call it in every frame while the dialog is open. A decision closes it; so does Cancel, with none.
    std::optional<Decision> Update();

    const InventoryRecord& Item() const { return pendingSelectedItem; }

private:
    std::optional<Decision> UpdateChoice();
    std::optional<Decision> UpdatePrice();
    void OpenItemSelectPanel();
    void OpenSellConfirmPanel();

    const float deadzone;
    YesNoButtons choice;
    YesNoButtons price;
    InventoryRecord pendingSelectedItem;
    /// Input counts for nothing until all of it has been released.
    bool modalInputGate = false;
};

}  // namespace gorvane
