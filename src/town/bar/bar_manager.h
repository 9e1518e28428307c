#pragma once

#include "services/widgets/grid_cursor.h"
#include "services/widgets/officer_panels.h"
#include "services/widgets/officer_sort.h"
#include "town/bar/swap_panel.h"

namespace gorvane {

/// The scene "Bar": the player picks a place in the party, then what is to become of it.
class BarManager : public Screen {
public:
    using Screen::Screen;

    void Start() override;

private:
    enum class Next { PartyRow, Town };
    /// The cells that come before the officers.
    enum Option { kRemove, kRemoveSub, kOptionCount };

    Sequence<> Run();
    /// `member` is null for the free place.
    Sequence<Next> EditPlace(AllyStatus* member);
    /// False when cancelled.
    Sequence<bool> ChooseCell(const AllyStatus* member);
    /// False when cancelled.
    Sequence<bool> SwapOrSet(AllyStatus& member, AllyStatus& officer);
    Sequence<Next> ShowHeroRemoveMessage(AllyStatus& hero);
    Next CancelToPartyRow();
    /// Hands the cursor and the pointer to the roster, or back to the party row.
    void SetRosterActive(bool active);

    void LoadAllyDataAndSetupUI();
    void SortAndRebuildAllyList();
    void UpdateCharacterPanel(AllyStatus* ally);
    void DescribeMember();
    void DescribeCell();
    /// Null on an option.
    AllyStatus* OfficerUnderCursor() const;

    /// In display order; a null at the end is the free place.
    std::vector<AllyStatus*> partyAllies;
    std::vector<AllyStatus*> nonPartyAllies;

    ui::Ref<> slots = Find("BarAllyPanel");
    ui::Ref<> cells = Find("AllAllyPanel");
    ui::Ref<> heroRemovePanel = Find("HeroRemovePanel");
    ui::Ref<ui::Label> hint = Find<ui::Label>("hint");
    GridCursor partyCursor{game, slots, {.columns = CursorOptions::kOneRow, .submitsOnFirstClick = true}};
    GridCursor rosterCursor{game, cells, {.rowEnd = RowEnd::FlowAround, .columnEnd = ColumnEnd::Stop}};
    SortBar sortBar{game, Find("sortBar"), RosterOrders()};
    OfficerStatusPanel status{game, Find("statusPanel"), StatusStyle::Bar};
    SwapPanel swapPanel{game, Find("SwapPanel")};
};

}  // namespace gorvane
