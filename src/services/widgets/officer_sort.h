#pragma once

#include <span>

#include "platform/ui/label.h"
#include "services/screen.h"
#include "services/widgets/click_watch.h"

namespace gorvane {

/// Names go by their reading; power, magic and agility by the initial values.
enum class SortMode { NameAsc, NameDesc, PowerDesc, PowerAsc, MagDesc, MagAsc, AgiDesc, AgiAsc, LevelDesc, LevelAsc };

/// Ties go by ascending id, except that `NameDesc` reverses those too.
void SortOfficers(std::vector<AllyStatus*>& officers, SortMode mode);

/// One stop of a screen's round of orders.
struct SortOrder {
    SortMode mode;
    /// Its name in the text tables.
    std::string_view key;
};

/// All ten orders.
std::span<const SortOrder> RosterOrders();
/// Without the levels, for officers who are all at level 1.
std::span<const SortOrder> CandidateOrders();
/// By name, and the best first in each of the rest.
std::span<const SortOrder> DomesticOrders();

/// The template "SortBar": the name of the order in force, between two arrows.
class SortBar : public Presenter {
public:
    SortBar(Game& owner, ui::Ref<> bar, std::span<const SortOrder> round);

    /// True when a shoulder button or an arrow changed the order in this frame. It plays the select sound.
    bool Update();
    /// Back to the first order, silently.
    void Reset() { Choose(0); }
    /// While the officers it sorts wait for an answer elsewhere, its arrows take no clicks.
    void SetClickable(bool clickable) { root->SetPointerEnabled(clickable); }

    SortMode Mode() const { return orders[index].mode; }
    void Sort(std::vector<AllyStatus*>& officers) const { SortOfficers(officers, Mode()); }

private:
    void Choose(int order);

    std::span<const SortOrder> orders;
    ui::Ref<ui::Label> sortModeText = Find<ui::Label>("sortModeText");
    ui::Ref<> previous = Find("previousOrder");
    ui::Ref<> next = Find("nextOrder");
    ClickWatch clicks{game.engine};
    int index = 0;
};

}  // namespace gorvane
