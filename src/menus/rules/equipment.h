#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/core.h"

namespace gorvane {

/// In the order of `AllyStatus::EquipmentSlots`.
enum class EquipSlot { Weapon, Armor, Crystal, Acce1, Acce2 };

/// An order of the item list: by the value that a stat would take with the item equipped.
struct ItemOrder {
    std::string_view labelKey;
    /// Null leaves the items in the order they were acquired.
    int AllyStatus::*stat = nullptr;
};

inline constexpr std::array<ItemOrder, 7> kItemOrders{{
    {"Order_Acquisition"},
    {"Order_MaxHP", &AllyStatus::current_maxHP},
    {"Order_MaxMP", &AllyStatus::current_maxMP},
    {"Order_Power", &AllyStatus::atk},
    {"Order_Spell", &AllyStatus::spell},
    {"Order_Def", &AllyStatus::def},
    {"Order_Speed", &AllyStatus::spd},
}};

/// The inventory id in a slot; 0 when it is empty.
int EquippedIn(const AllyStatus& ally, EquipSlot slot);
/// A copy of the character with that item in the slot, or with the slot empty for 0. Nobody gives anything up.
AllyStatus TryOn(const Core& core, const AllyStatus& ally, EquipSlot slot, int invId);

/// The "none" row, which has no id, and then every item that fits the slot: the best first, the oldest among equals.
std::vector<InventoryRecord> ListItemsForSlot(const Core& core, int charaId, EquipSlot slot, const ItemOrder& order);

/// Frees whatever is in the slot.
void Unequip(Core& core, int charaId, EquipSlot slot);
/// Frees whatever is in the slot, and takes the item from whoever wears it.
/// False, with nothing changed, for an item that is gone, for a member who has no status, and for anything but a
/// ring in the ring's slot.
bool Equip(Core& core, int charaId, EquipSlot slot, int invId);

/// Only a real item that nobody wears can be sold.
bool CanSell(const InventoryRecord& item);
int ComputeSellGold(const Core& core, const InventoryRecord& item);
/// False, with nothing changed, when it cannot be sold.
bool Sell(Core& core, int invId);

/// The party's ids, ascending.
std::vector<int> BuildEquipTargetOrder(const AllyStatusManager& roster);
/// The hero, or failing him the first of that order; 0 when there is nobody.
int DefaultEquipTarget(const Core& core);

}  // namespace gorvane
