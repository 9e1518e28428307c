/*
 * Sorts officers by a chosen key, and steps through a screen's round of orders by shoulder button
 * or arrow. The bar keeps an index into the orders it was given and shows the name of the current
 * one, but a step moves no officers. When its update returns true, the screen has to sort its list
 * again.
 */
#include "services/widgets/officer_sort.h"

#include <functional>

#include "platform/base/unicode.h"

namespace gorvane {
namespace {

using enum SortMode;

// The round follows this sequence, and a reset goes to its first entry.
constexpr SortOrder kRosterOrders[] = {
    {NameAsc, "Sort_NameAsc"},   {NameDesc, "Sort_NameDesc"}, {PowerDesc, "Sort_PowerDesc"},
    {PowerAsc, "Sort_PowerAsc"}, {MagDesc, "Sort_MagDesc"},   {MagAsc, "Sort_MagAsc"},
    {AgiDesc, "Sort_AgiDesc"},   {AgiAsc, "Sort_AgiAsc"},     {LevelDesc, "Sort_LevelDesc"},
    {LevelAsc, "Sort_LevelAsc"},
};
// Counts from the front of the table above, so the two level orders must stay at its end.
constexpr std::size_t kOrdersWithoutLevels = 8;

constexpr SortOrder kDomesticOrders[] = {
    {NameAsc, "Sort_Job_Name"}, {PowerDesc, "Sort_Job_Power"}, {MagDesc, "Sort_Job_Mag"},
    {AgiDesc, "Sort_Job_Agi"},  {LevelDesc, "Sort_Job_Level"},
};

// An officer without a reading is sorted by his name as written.
std::string NameKey(const AllyStatus& ally) {
    return unicode::CollationKey(ally.chara_name_kana.empty() ? ally.chara_name : ally.chara_name_kana);
}

/// Works each key out once, since a name's is costly.
template <class KeyOf, class Before>
void SortBy(std::vector<AllyStatus*>& officers, KeyOf keyOf, Before before) {
    using Entry = std::pair<std::decay_t<std::invoke_result_t<KeyOf, AllyStatus&>>, AllyStatus*>;
    std::vector<Entry> entries;
    entries.reserve(officers.size());
    for (AllyStatus* officer : officers) entries.emplace_back(std::invoke(keyOf, *officer), officer);
    std::ranges::sort(entries, [&](const Entry& a, const Entry& b) {
        // The sort is not stable, so without the id equal officers could change places from one
        // sort to the next. Two with power 70 and ids 9 and 4 come as 4, 9, whether power rises or
        // falls.
        return a.first == b.first ? a.second->chara_id < b.second->chara_id : before(a.first, b.first);
    });
    // There is one entry for each officer, so the result overwrites the list exactly.
    std::ranges::transform(entries, officers.begin(), &Entry::second);
}

}  // namespace

void SortOfficers(std::vector<AllyStatus*>& officers, SortMode mode) {
    switch (mode) {
        case NameAsc: return SortBy(officers, NameKey, std::less());
        // Turning the whole list round turns the ties too: ids 4 and 9 with one name come as 9, 4.
        case NameDesc: SortOfficers(officers, NameAsc); return std::reverse(officers.begin(), officers.end());
        case PowerDesc: return SortBy(officers, &AllyStatus::GetInitialPower, std::greater());
        case PowerAsc: return SortBy(officers, &AllyStatus::GetInitialPower, std::less());
        case MagDesc: return SortBy(officers, &AllyStatus::GetInitialMag, std::greater());
        case MagAsc: return SortBy(officers, &AllyStatus::GetInitialMag, std::less());
        case AgiDesc: return SortBy(officers, &AllyStatus::GetInitialAgi, std::greater());
        case AgiAsc: return SortBy(officers, &AllyStatus::GetInitialAgi, std::less());
        // The level is a field and the strengths are methods; SortBy takes either through
        // std::invoke.
        case LevelDesc: return SortBy(officers, &AllyStatus::current_level, std::greater());
        case LevelAsc: return SortBy(officers, &AllyStatus::current_level, std::less());
    }
}

std::span<const SortOrder> RosterOrders() {
    return kRosterOrders;
}
std::span<const SortOrder> CandidateOrders() {
    return RosterOrders().first(kOrdersWithoutLevels);
}
std::span<const SortOrder> DomesticOrders() {
    return kDomesticOrders;
}

// The bar keeps a view of `round`, which must outlive it and hold at least one order, since Choose
// reads an entry at once.
SortBar::SortBar(Game& owner, ui::Ref<> bar, std::span<const SortOrder> round)
    : Presenter(owner, std::move(bar)), orders(round) {
    Reset();
    // Choosing the same index again leaves the order alone and fetches its name in the new
    // language.
    OnLanguageChanged([this] { Choose(index); });
}

bool SortBar::Update() {
    const bool forward = input.RightShoulderPressedThisFrame() || clicks.Was(next);
    if (!forward && !input.LeftShoulderPressedThisFrame() && !clicks.Was(previous)) return false;
    // Forward wins when both directions come in one frame.
    Choose(index + (forward ? 1 : -1));
    // Played here and not in Choose, which also serves the silent reset and the change of
    // language.
    music.PlaySelectSE();
    return true;
}

void SortBar::Choose(int order) {
    // A step from either end arrives as -1 or as the number of orders, so it must be wrapped
    // before it is used as an index.
    index = Wrap(order, Count(orders));
    sortModeText->SetText(Tr(orders[index].key));
}

}  // namespace gorvane
