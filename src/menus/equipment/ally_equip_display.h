#pragma once

#include "menus/rules/equipment.h"
#include "services/screen.h"

namespace gorvane {

struct ComparisonColors {
    std::string gain = "#0075FF";
    std::string loss = "#FF6700";
};

/// The tentative value: blue with its gain, orange with its loss, or plain.
std::string MakeColoredString(int currentValue, int tentativeValue, const ComparisonColors& colors = {});

/// The member being equipped: his portrait, his values, and beside them what they would be with another item.
class AllyEquipDisplay : public Presenter {
public:
    AllyEquipDisplay(Game& owner, ui::Ref<> panel) : Presenter(owner, std::move(panel)) {}

    /// Shows a member, with no comparison.
    void Setup(AllyStatus& ally);
    void UpdateDisplay();
    /// Compares the member shown with himself wearing that item.
    void Preview(EquipSlot slot, const InventoryRecord& item);
    void SetFrameActive(bool active) { Find("frame")->SetShown(active); }

private:
    AllyStatus* currentAllyStatus = nullptr;
    ui::Ref<> comparison = Find("comparison");
    const ComparisonColors colors{.gain = Tuning("gainColor", ComparisonColors().gain),
                                  .loss = Tuning("lossColor", ComparisonColors().loss)};
};

}  // namespace gorvane
