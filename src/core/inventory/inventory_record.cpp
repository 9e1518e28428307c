/*
 * Sorts items into kinds by the first letter of their id and gives each kind a name for the log.
 */
#include "core/inventory/inventory_record.h"

namespace gorvane {

ItemType GetItemType(std::string_view itemId) {
    // `front()` must not be called on an empty view, so this test comes first.
    if (itemId.empty()) return ItemType::Unknown;
    // Nothing after the first letter is looked at: "ring_01" and "r2" both give `Ring`.
    switch (itemId.front()) {
        case 'w':
        case 'W': return ItemType::Weapon;
        case 'a':
        case 'A': return ItemType::Armor;
        case 's':
        case 'S': return ItemType::Shield;
        case 'r':
        case 'R': return ItemType::Ring;
        case 'c':
        case 'C': return ItemType::Consumable;
        default: return ItemType::Unknown;
    }
}

std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Weapon: return "Weapon";
        case ItemType::Armor: return "Armor";
        case ItemType::Shield: return "Shield";
        case ItemType::Ring: return "Ring";
        case ItemType::Consumable: return "Consumable";
        // Leaving the switch here lets a number outside the enumeration end at the same "Unknown".
        case ItemType::Unknown: break;
    }
    return "Unknown";
}

}  // namespace gorvane
