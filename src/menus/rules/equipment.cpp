/*
 * Equips, lists and sells items while keeping two records in step: the item id in a character's
 * slot, and the owner on the item's inventory record, each 0 for nothing. Equip and Unequip write
 * both and then refresh the characters concerned, while selling looks at the owner alone. Previews
 * go through TryOn, which works on a clone, and the sorted list ranks its rows by such previews.
 */
#include "menus/rules/equipment.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/inventory/item_rules.h"
#include "platform/base/log.h"

namespace gorvane {
namespace {

// The array follows the order of `EquipSlot`, so Crystal lists Consumable items and Acce1 lists
// Shield items. A new slot needs its type at the same position.
ItemType TypeFilter(EquipSlot slot) {
    using enum ItemType;
    return std::array{Weapon, Armor, Consumable, Shield, Ring}[static_cast<std::size_t>(slot)];
}

// A write through this reference changes the slot alone; the owner and the stats are left to the
// caller.
int& SlotOf(AllyStatus& ally, EquipSlot slot) {
    return *ally.EquipmentSlots()[static_cast<std::size_t>(slot)];
}

/// Without a wearer to try them on, all items are equal.
int EvaluateTentative(const Core& core, const AllyStatus* ally, EquipSlot slot, int invId, const ItemOrder& order) {
    // `order.stat` must not be null here; ListItemsForSlot returns before it gets this far without
    // one.
    return ally ? TryOn(core, *ally, slot, invId).*order.stat : 0;
}

}  // namespace

int EquippedIn(const AllyStatus& ally, EquipSlot slot) {
    return ally.Equipment()[static_cast<std::size_t>(slot)];
}

AllyStatus TryOn(const Core& core, const AllyStatus& ally, EquipSlot slot, int invId) {
    AllyStatus copy = ally.Clone(core.statSources);
    SlotOf(copy, slot) = invId;
    // The clone's stats still reflect the old item until they are worked out again with the new id
    // in place.
    copy.RecalculateFinalStats(core.statSources);
    return copy;
}

std::vector<InventoryRecord> ListItemsForSlot(const Core& core, int charaId, EquipSlot slot, const ItemOrder& order) {
    std::vector<InventoryRecord> rows{{.item_id = "none", .displayName = core.localization.Tr("Inventory_None")}};
    std::ranges::copy_if(core.inventory.inventoryList, std::back_inserter(rows),
                         [&](const InventoryRecord& item) { return GetItemType(item.item_id) == TypeFilter(slot); });
    if (!order.stat) return rows;

    // Each value takes a clone and a recalculation, so it is worked out once per item and not in
    // every comparison of the sort.
    std::map<int, int> values;
    for (const InventoryRecord& item : rows) {
        values[item.inv_id] = EvaluateTentative(core, core.roster.Find(charaId), slot, item.inv_id, order);
    }
    // Starting at the second row keeps "none" on top, whatever its value.
    std::sort(rows.begin() + 1, rows.end(), [&](const InventoryRecord& a, const InventoryRecord& b) {
        // The values are swapped between the pairs and the ids are not: values descend, ids
        // ascend. Ids 4, 2 and 9 with values 30, 30 and 50 come out as 9, 2, 4.
        return std::pair(values[b.inv_id], a.inv_id) < std::pair(values[a.inv_id], b.inv_id);
    });
    return rows;
}

void Unequip(Core& core, int charaId, EquipSlot slot) {
    AllyStatus* ally = core.roster.Find(charaId);
    if (!ally) return;
    if (InventoryRecord* worn = core.inventory.Find(std::exchange(SlotOf(*ally, slot), 0))) worn->owner = 0;
    core.roster.Refresh(*ally);
}

bool Equip(Core& core, int charaId, EquipSlot slot, int invId) {
    InventoryRecord* item = core.inventory.Find(invId);
    if (!item) return false;
    // An owner who wears nothing would leave the item shown as worn, and unsellable, for good.
    if (!core.roster.Find(charaId)) {
        log::Warning("[Menu2] chara_id={} has no status; nothing is equipped.", charaId);
        return false;
    }
    if (slot == EquipSlot::Acce2 && GetItemType(item->item_id) != ItemType::Ring) {
        log::Warning("Acce2枠(指輪)には 'r' で始まるアイテムのみ装備可能");
        return false;
    }

    // One recalculation each, after the exchange: a moment without the old item would cost the HP that it gives.
    for (AllyStatus& ally : core.roster.allyStatusList) {
        if (ally.chara_id == charaId) {
            // If the item is already in this slot, `old` is the item itself and loses its owner
            // here; the assignment after the loop gives it back.
            if (InventoryRecord* old = core.inventory.Find(std::exchange(SlotOf(ally, slot), invId))) old->owner = 0;
            core.roster.Refresh(ally);
        } else if (ally.UnequipIfMatch(invId)) {
            core.roster.Refresh(ally);
        }
    }
    item->owner = charaId;
    log::Info("Equipped slot {}: {}", static_cast<int>(slot), item->displayName);
    return true;
}

bool CanSell(const InventoryRecord& item) {
    return item.inv_id != 0 && item.owner == 0;
}

int ComputeSellGold(const Core& core, const InventoryRecord& item) {
    return ItemPrice(core.masterData, item, Sale::Voluntary);
}

bool Sell(Core& core, int invId) {
    const InventoryRecord* item = core.inventory.Find(invId);
    if (!item || !CanSell(*item)) return false;
    // The price is taken while the record still exists, since `item` must not be used after the
    // removal.
    core.roster.AddGold(ComputeSellGold(core, *item));
    return core.inventory.RemoveItemByInvId(invId);
}

std::vector<int> BuildEquipTargetOrder(const AllyStatusManager& roster) {
    std::vector<int> ids;
    for (const AllyStatus& ally : roster.allyStatusList) {
        if (ally.IsInParty()) ids.push_back(ally.chara_id);
    }
    std::ranges::sort(ids);
    return ids;
}

int DefaultEquipTarget(const Core& core) {
    const int hero = core.gameData.mainCharaId;
    // The hero needs only a roster entry to be chosen, in the party or not; the fallback looks at
    // party members alone.
    if (hero != 0 && core.roster.Find(hero)) return hero;
    const std::vector<int> party = BuildEquipTargetOrder(core.roster);
    return party.empty() ? 0 : party.front();
}

}  // namespace gorvane
