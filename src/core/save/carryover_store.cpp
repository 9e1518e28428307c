/*
 * Hands items from a finished campaign on to a later one through a single JSON text in the
 * settings. Saving filters the live inventory once for each item type, gathers the results in a
 * pool and writes it; loading only parses that text back. The inventory and campaign are read
 * through const references, so neither is changed.
 */
#include "core/save/carryover_store.h"

#include <algorithm>

#include "core/save/save_json.h"
#include "core/state/game_data.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/settings_store.h"

namespace gorvane {
namespace {

// Takes its list by value because it erases, sorts and edits the items. A lower inv_id counts as
// older: ids 9, 4 and 6 under a limit of 2 would leave 4 and 6.
std::vector<InventoryRecordDTO> OldestOfType(std::vector<InventoryRecord> items, ItemType type) {
    std::erase_if(items, [type](const InventoryRecord& item) { return GetItemType(item.item_id) != type; });
    std::ranges::stable_sort(items, {}, &InventoryRecord::inv_id);
    items.resize(std::min(Count(items), CarryoverStore::CARRYOVER_PER_TYPE_LIMIT));
    for (InventoryRecord& item : items) item.owner = 0;
    return items;
}

}  // namespace

bool CarryoverStore::SaveCarryoverPoolFromCurrentInventory() {
    const CarryoverPool pool{
        .sourceLap = SaturatingAdd(gameData.lap, 1),
        .weapons = OldestOfType(inventory, ItemType::Weapon),
        .armors = OldestOfType(inventory, ItemType::Armor),
        .crystals = OldestOfType(inventory, ItemType::Consumable),
        .acces = OldestOfType(inventory, ItemType::Shield),
        .rings = OldestOfType(inventory, ItemType::Ring),
    };
    // Kept for a failed Save, so that the settings do not go on holding a pool reported as not
    // saved.
    std::string previous = settings.GetString(CARRYOVER_KEY);
    settings.SetString(CARRYOVER_KEY, ToJson(pool, JsonStyle::Compact));
    if (!settings.Save()) {
        settings.SetString(CARRYOVER_KEY, std::move(previous));
        log::Warning("[SaveLoadManager] SaveCarryoverPool failed: the settings cannot be written");
        return false;
    }
    log::Info("[SaveLoadManager] Carryover saved (lap={})  W:{} A:{} C:{} S:{} R:{}", pool.sourceLap,
              pool.weapons.size(), pool.armors.size(), pool.crystals.size(), pool.acces.size(), pool.rings.size());
    return true;
}

std::optional<CarryoverPool> CarryoverStore::TryLoadCarryoverPool() const {
    try {
        return FromJson<CarryoverPool>(settings.GetString(CARRYOVER_KEY));
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

}  // namespace gorvane
