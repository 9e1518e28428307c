/*
 * Checks a campaign's state between steps of play and answers with one sentence for each rule that
 * is broken; an empty list means that all of them hold. BrokenInvariants makes an Inspection for a
 * single use, whose Run goes through the checks in turn. They only read the Core and pass each
 * condition to Expect, which gathers the failures, so one fault does not hide the next. Links that
 * are stored on both sides, such as an item's owner and an officer's slots, are followed from
 * either end.
 */
#include "invariants.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/format.h>

namespace gorvane::testing {
namespace {

/// In the order of `AllyStatus::Equipment`.
constexpr std::array kSlotTypes{ItemType::Weapon, ItemType::Armor, ItemType::Consumable, ItemType::Shield,
                                ItemType::Ring};

// Lives for one call: it holds references to the campaign, which must outlive it, and the list of
// sentences gathered so far.
class Inspection {
public:
    explicit Inspection(const Core& inspected) : core(inspected), roster(inspected.roster) {}

    // Callable on a temporary only, since it moves the list out and leaves the object spent.
    std::vector<std::string> Run() && {
        Expect(roster.gold >= 0, "gold is {}", roster.gold);
        CheckParty();
        CheckSubCommanders();
        CheckItems();
        for (const AllyStatus& ally : roster.allyStatusList) {
            CheckPools(ally);
            CheckSlots(ally);
        }
        return std::move(broken);
    }

private:
    // The arguments are evaluated even when the condition holds, so a caller may not reach through
    // a pointer in them that the condition itself has yet to test.
    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        if (!holds) broken.push_back(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    void CheckParty() {
        std::set<int> ids;
        for (const AllyStatus& ally : roster.allyStatusList) {
            // The insertion is part of the test: second is false when the id was there already, so
            // the later of two equal officers is reported.
            Expect(ids.insert(ally.chara_id).second, "officer {} is on the roster twice", ally.chara_id);
        }
        const auto size = std::ranges::count_if(roster.allyStatusList, &AllyStatus::IsInParty);
        Expect(size <= AllyStatusManager::kMaxPartySize, "the party has {} members", size);
        const AllyStatus* hero = roster.Find(core.gameData.mainCharaId);
        Expect(hero && hero->IsInParty(), "the hero {} is not in the party", core.gameData.mainCharaId);
    }

    // Works in two passes, since the second asks who serves nobody, and that is known only once
    // the first has put every leader's sub-commander into serving.
    void CheckSubCommanders() {
        const auto isSubCommander = [](const AllyStatus& ally) {
            return ally.IsCompanion() && ally.party_flag == AllyJob::SubCommander;
        };
        std::set<int> serving;
        for (const AllyStatus& leader : roster.allyStatusList) {
            const int id = leader.subCommanderId;
            // Zero or less stands for having no sub-commander.
            if (id <= 0) continue;
            const AllyStatus* second = roster.Find(id);
            Expect(second && isSubCommander(*second), "officer {} has {} as his sub-commander, who is none",
                   leader.chara_id, id);
            // A leader outside the party may keep his sub-commander only while he is a companion
            // on the saved list.
            Expect(leader.IsInParty() || (leader.IsCompanion() && IsSetAside(leader)),
                   "officer {} has left the party, and kept his sub-commander", leader.chara_id);
            Expect(serving.insert(id).second, "sub-commander {} serves two officers", id);
        }
        for (const AllyStatus& ally : roster.allyStatusList) {
            Expect(!isSubCommander(ally) || serving.contains(ally.chara_id), "sub-commander {} serves nobody",
                   ally.chara_id);
            // The bonuses are copied onto the leader, so they can outlast the link; any one that
            // is not zero without a sub-commander is a leftover.
            const bool isLent = ally.subBonusPower != 0 || ally.subBonusMag != 0 || ally.subBonusAgi != 0;
            Expect(ally.subCommanderId > 0 || !isLent, "officer {} has no sub-commander, and is still lent {}, {}, {}",
                   ally.chara_id, ally.subBonusPower, ally.subBonusMag, ally.subBonusAgi);
        }
    }

    /// While the hero meets the rebel alone, the rest of the party waits aside, each with his sub-commander.
    bool IsSetAside(const AllyStatus& ally) const {
        return std::ranges::count(core.gameData.honnoujiSavedParty, ally.chara_id) > 0;
    }

    void CheckItems() {
        std::set<int> ids;
        for (const InventoryRecord& item : core.inventory.inventoryList) {
            // An id of zero or less fails before the insertion, so several such items are each
            // reported for themselves.
            Expect(item.inv_id > 0 && ids.insert(item.inv_id).second, "item {} has no id of its own", item.inv_id);
            if (item.owner == 0) continue;
            const AllyStatus* owner = roster.Find(item.owner);
            // Exactly one slot must hold the item: none means that the owner does not wear it, and
            // two that it is worn twice.
            Expect(owner && owner->IsCompanion() && std::ranges::count(owner->Equipment(), item.inv_id) == 1,
                   "item {} belongs to officer {}, who has left or does not wear it", item.inv_id, item.owner);
        }
    }

    // The other direction of CheckItems: it starts from the slots, and so finds worn ids that no
    // item has or whose item names another owner.
    void CheckSlots(const AllyStatus& ally) {
        const std::array<int, 5> worn = ally.Equipment();
        for (std::size_t slot = 0; slot < worn.size(); ++slot) {
            if (worn[slot] == 0) continue;
            const InventoryRecord* item = core.inventory.Find(worn[slot]);
            Expect(item && item->owner == ally.chara_id, "officer {} wears item {}, which is not his", ally.chara_id,
                   worn[slot]);
            // A missing item was reported just above, so it passes here and is not reported twice.
            Expect(!item || GetItemType(item->item_id) == kSlotTypes[slot],
                   "officer {} wears item {} in the wrong slot", ally.chara_id, worn[slot]);
        }
    }

    // Both ends are allowed: an officer may be at 0 HP or exactly at his maximum.
    void CheckPools(const AllyStatus& ally) {
        Expect(ally.currentHP >= 0 && ally.currentHP <= ally.current_maxHP, "officer {} has {} of {} HP", ally.chara_id,
               ally.currentHP, ally.current_maxHP);
        Expect(ally.currentMP >= 0 && ally.currentMP <= ally.current_maxMP, "officer {} has {} of {} MP", ally.chara_id,
               ally.currentMP, ally.current_maxMP);
    }

    const Core& core;
    const AllyStatusManager& roster;
    std::vector<std::string> broken;
};

}  // namespace

std::vector<std::string> BrokenInvariants(const Core& core) {
    return Inspection(core).Run();
}

}  // namespace gorvane::testing
