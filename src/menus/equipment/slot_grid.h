#pragma once

#include "menus/rules/equipment.h"
#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// A member's five slots with what is in them: weapon, armour and crystal on the left, the accessories on the right.
class SlotGrid : public Presenter {
public:
    SlotGrid(Game& owner, ui::Ref<> grid, PushRules pushes);

    /// Sounds its own moves, and Submit.
    CursorEvent Update();
    EquipSlot Selected() const;
    /// While the list has the cursor, the selected slot is only marked.
    void SetFocused(bool focused);
    void UpdateEquipTypeDisplay(const AllyStatus& ally);

private:
    /// An empty slot writes "None" dimmed, but not on a lit or chosen cell, where the dimmed grey could not be read.
    void DimEmptyNames();

    GridCursor cursor;
    std::array<bool, 5> empty{};
};

}  // namespace gorvane
