#pragma once

#include <string>
#include <string_view>

namespace gorvane {

/// The kind of an item. `Shield` is the first accessory, `Ring` the second, `Consumable` a crystal.
enum class ItemType { Weapon, Armor, Shield, Ring, Consumable, Unknown };

/// The kind that the first letter of an item id stands for, in either case.
ItemType GetItemType(std::string_view itemId);
/// The enumerator's own name, for the log.
std::string_view ItemTypeName(ItemType type);

/// One owned item. The final values follow from the base item and the quality; the prefix acts on the wearer.
struct InventoryRecord {
    int inv_id = 0;  ///< 0 stands for "no item".
    std::string item_id;
    int quality_level = 0;
    int prefix_id = 0;
    int owner = 0;  ///< The `chara_id` of its wearer; 0 when free.
    int final_atk = 0;
    int final_def = 0;
    int final_mag = 0;
    int final_spd = 0;
    int final_resist_fire = 0;
    int final_resist_ice = 0;
    int final_resist_light = 0;
    int final_resist_holy = 0;
    std::string displayName;

    bool operator==(const InventoryRecord&) const = default;
};

}  // namespace gorvane
