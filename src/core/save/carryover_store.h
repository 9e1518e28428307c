#pragma once

#include <optional>
#include <string_view>

#include "core/inventory/inventory_manager.h"
#include "core/save/save_records.h"

namespace gorvane {

class SettingsStore;

/// The items of the last finished campaign, kept in the settings store until the next ending replaces them.
class CarryoverStore {
public:
    static constexpr std::string_view CARRYOVER_KEY = "CarryoverPoolJson";
    /// As many of a kind as the inventory holds: the pool, taken whole, never starts a campaign over the limit.
    static constexpr int CARRYOVER_PER_TYPE_LIMIT = InventoryManager::kLimitPerType;

    CarryoverStore(SettingsStore& settingsStore, const GameData& campaign, const std::vector<InventoryRecord>& items)
        : settings(settingsStore), gameData(campaign), inventory(items) {}

    /// Keeps the oldest items of each kind, unequipped. A failure is logged, answers false and leaves the old pool.
    bool SaveCarryoverPoolFromCurrentInventory();
    /// None when there is no pool or it cannot be read.
    std::optional<CarryoverPool> TryLoadCarryoverPool() const;

private:
    SettingsStore& settings;
    const GameData& gameData;
    const std::vector<InventoryRecord>& inventory;
};

}  // namespace gorvane
