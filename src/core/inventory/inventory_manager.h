#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/inventory_record.h"
#include "platform/base/signal.h"

namespace gorvane {

class AllyStatusManager;
class DataFiles;
class Localization;
class MasterDataManager;
class Random;

/// The party's items. Their names follow the language by themselves.
class InventoryManager {
public:
    /// A kind may hold this many; one more is still stored, and the player must then sell one.
    static constexpr int kLimitPerType = 27;
    /// What the adders answer in place of an id.
    static constexpr int kUnknownItem = -1;
    static constexpr int kAddedOverLimit = -2;

    InventoryManager(const DataFiles& dataFiles, MasterDataManager& masterData, Localization& texts,
                     AllyStatusManager& allies, Random& draws);
    InventoryManager(const InventoryManager&) = delete;
    InventoryManager& operator=(const InventoryManager&) = delete;

    /// In the order they were acquired.
    std::vector<InventoryRecord> inventoryList;
    int nextInvId = 1;
    /// The starting items, or a save, have been loaded.
    bool isInitialLoaded = false;

    /// Null for 0 and for an id nobody has. The pointer lasts until an item is added or removed.
    InventoryRecord* Find(int invId);
    const InventoryRecord* Find(int invId) const;
    int CountByType(ItemType type) const;

    /// The new `inv_id`, `kAddedOverLimit`, or `kUnknownItem` when nothing was added.
    int AddItem(std::string_view itemId, int qualityLevel, int prefixId, std::string finalItemName);
    /// As `AddItem`, under the item's usual name.
    int AddItemFromParams(std::string_view itemId, int qualityLevel, int prefixId);
    /// Adds an item with a rolled quality and prefix. The copy's `inv_id` is 0 when nothing was added.
    InventoryRecord CreateRolledItem(std::string_view baseItemId);

    /// Also takes it off whoever wears it. False when there is no such item.
    bool RemoveItemByInvId(int invId);
    /// Frees everything a character owns and empties his slots.
    void UnequipAll(int charaId);

    /// Gives the starting items, unless `isInitialLoaded` is set or there are items already. Throws `DataError`.
    void LoadInitialInventory();
    void MarkInitialLoaded() { isInitialLoaded = true; }
    /// After `inventoryList` was replaced: continues from its highest id.
    void SyncNextInvId();
    /// Derives every known item's final values and name again.
    void RecalculateAllStats();

private:
    void Refresh(InventoryRecord& record) const;

    const DataFiles& files;
    MasterDataManager& tables;
    const Localization& localization;
    AllyStatusManager& roster;
    Random& random;
    Subscription languageChanges;
};

}  // namespace gorvane
