#pragma once

#include "services/widgets/grid_cursor.h"
#include "services/widgets/officer_sort.h"

namespace gorvane {

/// The row of idle officers from which a job is filled. Its first card is the one that empties the slot.
class CandidateStrip : public Presenter {
public:
    CandidateStrip(Game& owner, ui::Ref<> strip);

    /// Every idle officer, in joining order.
    void BuildCandidateList();
    /// Takes out one who was given a job, and puts last the one he relieved, if any.
    void Exchange(const AllyStatus& hired, AllyStatus* relieved);

    /// Sorts by name and gives the player the strip. Null stands for the first card; none for Cancel.
    Sequence<std::optional<AllyStatus*>> Choose();

private:
    void SortAndRebuildBushoList();
    void ShowCards();

    std::vector<AllyStatus*> candidates;
    ui::Ref<> cards = Find("selectContent");
    GridCursor cursor{game,
                      cards,
                      {.columns = CursorOptions::kOneRow,
                       .rowEnd = RowEnd::Stop,
                       .scrolling = Scrolling::Centred,
                       .submitsOnFirstClick = true,
                       .cancel = CancelOrder::Last}};
    SortBar sortBar{game, Find("sortBar"), DomesticOrders()};
};

}  // namespace gorvane
