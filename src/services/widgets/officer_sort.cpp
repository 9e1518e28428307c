#include "services/widgets/officer_sort.h"

#include <functional>

#include "platform/base/unicode.h"

namespace gorvane {
namespace {

using enum SortMode;

constexpr SortOrder kRosterOrders[] = {
    {NameAsc, "名前順", "Name ↑"},       {NameDesc, "名前逆順", "Name ↓"}, {PowerDesc, "武勇順", "STR ↓"},
    {PowerAsc, "武勇逆順", "STR ↑"},     {MagDesc, "智謀順", "INT ↓"},     {MagAsc, "智謀逆順", "INT ↑"},
    {AgiDesc, "機敏順", "AGI ↓"},        {AgiAsc, "機敏逆順", "AGI ↑"},    {LevelDesc, "レベル順", "Level ↓"},
    {LevelAsc, "レベル逆順", "Level ↑"},
};
constexpr std::size_t kOrdersWithoutLevels = 8;

constexpr SortOrder kDomesticOrders[] = {
    {NameAsc, "名前順", "Name Order"}, {PowerDesc, "武勇順", "STR Order"},     {MagDesc, "智謀順", "INT Order"},
    {AgiDesc, "敏捷順", "AGI Order"},  {LevelDesc, "レベル順", "Level Order"},
};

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
        return a.first == b.first ? a.second->chara_id < b.second->chara_id : before(a.first, b.first);
    });
    std::ranges::transform(entries, officers.begin(), &Entry::second);
}

}  // namespace

void SortOfficers(std::vector<AllyStatus*>& officers, SortMode mode) {
    switch (mode) {
        case NameAsc: return SortBy(officers, NameKey, std::less());
        case NameDesc: SortOfficers(officers, NameAsc); return std::reverse(officers.begin(), officers.end());
        case PowerDesc: return SortBy(officers, &AllyStatus::GetInitialPower, std::greater());
        case PowerAsc: return SortBy(officers, &AllyStatus::GetInitialPower, std::less());
        case MagDesc: return SortBy(officers, &AllyStatus::GetInitialMag, std::greater());
        case MagAsc: return SortBy(officers, &AllyStatus::GetInitialMag, std::less());
        case AgiDesc: return SortBy(officers, &AllyStatus::GetInitialAgi, std::greater());
        case AgiAsc: return SortBy(officers, &AllyStatus::GetInitialAgi, std::less());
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

SortBar::SortBar(Game& owner, ui::Ref<> bar, std::span<const SortOrder> round)
    : Presenter(owner, std::move(bar)), orders(round) {
    Reset();
    OnLanguageChanged([this] { Choose(index); });
}

bool SortBar::Update() {
    const bool forward = input.RightShoulderPressedThisFrame() || clicks.Was(next);
    if (!forward && !input.LeftShoulderPressedThisFrame() && !clicks.Was(previous)) return false;
    Choose(index + (forward ? 1 : -1));
    music.PlaySelectSE();
    return true;
}

void SortBar::Choose(int order) {
    index = Wrap(order, Count(orders));
    sortModeText->SetText(game.localization.Pick(orders[index].ja, orders[index].en));
}

}  // namespace gorvane
