#pragma once

#include "services/widgets/grid_cursor.h"
#include "services/widgets/officer_panels.h"
#include "services/widgets/officer_sort.h"

namespace gorvane {

/// The template "OfficerRoster": a sortable grid of every companion, beside the status of the one under the cursor.
class OfficerRoster : public Presenter {
public:
    OfficerRoster(Game& owner, ui::Ref<> roster);

    /// Fills the grid, with the cursor on the first card, and foresees the scene that `Leave` leads to.
    void Open();
    /// Gives the player the grid until he picks someone. Null when he cancels.
    Sequence<AllyStatus*> Choose();
    /// For the scene that `handOver.bushoList` names.
    void Leave();

    /// Picks out one of the skill slots of the character under the cursor, or none.
    void ShowStatus(std::optional<int> litSkill = {}) { status.Show(Current(), litSkill); }
    /// After the character under the cursor has changed: sorts again, and follows him to his new place.
    void RefreshAfterTraining();

private:
    std::string SceneAfter() const;
    AllyStatus* Current() const { return allies.empty() ? nullptr : allies[cursor.Index()]; }
    void SortAndRebuild();

    std::vector<AllyStatus*> allies;
    ui::Ref<> cards = Find("AllAllyPanel");
    GridCursor cursor{
        game, cards, {.columnEnd = ColumnEnd::WrapNearest, .scrolling = Scrolling::SoftBand, .submitBeforePush = true}};
    SortBar sortBar{game, Find("sortBar"), RosterOrders()};
    OfficerStatusPanel status{game, Find("statusPanel"), StatusStyle::Roster};
};

}  // namespace gorvane
