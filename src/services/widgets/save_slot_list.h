#pragma once

#include "services/widgets/grid_cursor.h"

namespace gorvane {

struct SlotListOptions {
    std::string_view emptyKey = "Slot_NoData";
    Scrolling scrolling = Scrolling::Centred;
    PushRules pushes = {};
    int maxSaveSlots = 10;
    CancelOrder cancel = CancelOrder::First;
};

/// The two lines of one row. Slots count from 1.
std::string SaveSlotText(const Core& core, int slot, const std::optional<SaveDataSummary>& summary,
                         std::string_view emptyKey);

/// The rows of the template "SaveSlotPanel", with a cursor that goes round at both ends.
class SaveSlotList : public Presenter {
public:
    SaveSlotList(Game& owner, const ui::Ref<>& panel, SlotListOptions listOptions = {});

    /// Reads the slots, and starts at the first. The press that opens it never chooses a slot.
    void Open();
    /// Reads the slots again, as after a save.
    void Refresh();
    /// Call it in every frame in which the input belongs to the list. It makes no sound.
    CursorEvent Update();
    /// Does that from the next frame on, with the select sound at each move, until Submit (true) or Cancel (false).
    Sequence<bool> Choose();

    /// The slot under the cursor, counting from 1.
    int Slot() const { return cursor.Index() + 1; }
    bool HasSaveData() const { return filled.contains(Slot()); }
    /// The question covers the list, so the row that it is about is repeated above it.
    void RepeatChosenRow();

private:
    SlotListOptions options;
    GridCursor cursor;
    ui::Ref<ui::Label> chosenSlotText;
    std::set<int> filled;
};

}  // namespace gorvane
