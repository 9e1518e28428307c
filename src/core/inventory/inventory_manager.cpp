/*
 * Keeps the list of owned items, gives them ids, and derives their final values and names from the
 * tables. A record's id, item, quality, prefix and owner are what counts; `Refresh` rebuilds the
 * rest from them, for the starting items and after a change of language. Wearing an item is noted
 * twice, in the record's `owner` and in the character's slots, so taking items away has to deal
 * with both.
 */
#include "core/inventory/inventory_manager.h"

#include <algorithm>

#include "core/inventory/item_rules.h"
#include "core/localization/localization.h"
#include "core/masterdata/data_files.h"
#include "core/masterdata/find_row.h"
#include "core/masterdata/master_data_manager.h"
#include "core/masterdata/table.h"
#include "core/state/ally_status_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr std::string_view kStartingItemsFile = "Inventory_master.csv";
// Id, item, quality, prefix and owner, in that order.
constexpr int kStartingItemCells = 5;

}  // namespace

InventoryManager::InventoryManager(const DataFiles& dataFiles, MasterDataManager& masterData, Localization& texts,
                                   AllyStatusManager& allies, Random& draws)
    : files(dataFiles),
      tables(masterData),
      localization(texts),
      roster(allies),
      random(draws),
      languageChanges(texts.OnLanguageChanged.Subscribe([this] {
          // The language is settled before the tables are loaded, so a change can come when there
          // is nothing to derive from yet.
          if (tables.InitializationComplete) RecalculateAllStats();
      })) {}

InventoryRecord* InventoryManager::Find(int invId) {
    // 0 is what an emptied slot holds, so it finds nothing, even if a record carried it.
    return invId == 0 ? nullptr : FindRow(inventoryList, &InventoryRecord::inv_id, invId);
}

const InventoryRecord* InventoryManager::Find(int invId) const {
    return invId == 0 ? nullptr : FindRow(inventoryList, &InventoryRecord::inv_id, invId);
}

int InventoryManager::CountByType(ItemType type) const {
    return static_cast<int>(std::ranges::count_if(
        inventoryList, [type](const InventoryRecord& record) { return GetItemType(record.item_id) == type; }));
}

int InventoryManager::AddItem(std::string_view itemId, int qualityLevel, int prefixId, std::string finalItemName) {
    const ItemType type = GetItemType(itemId);
    // Counted before the new record goes in. With 26 held, the new item is the 27th and its id is
    // returned; with 27 held it is stored all the same, but the answer is `kAddedOverLimit`.
    const int held = CountByType(type);
    log::Info("[AddItem] try add {}  type={}  current={}", itemId, ItemTypeName(type), held);
    if (!tables.FindItem(itemId)) {
        log::Error("AddItem: baseItemが見つかりません: {}", itemId);
        return kUnknownItem;
    }

    InventoryRecord& record = inventoryList.emplace_back(MakeItemRecord(tables, itemId, qualityLevel, prefixId));
    record.inv_id = nextInvId;
    record.displayName = std::move(finalItemName);
    nextInvId = SaturatingAdd(nextInvId, 1);
    log::Info("[AddItem] inv_id={}, name={}, atk={}, def={}, mag={}, spd={}", record.inv_id, record.displayName,
              record.final_atk, record.final_def, record.final_mag, record.final_spd);

    if (held < kLimitPerType) return record.inv_id;
    log::Warning("Type {} reached limit, will trigger discard flow", ItemTypeName(type));
    return kAddedOverLimit;
}

int InventoryManager::AddItemFromParams(std::string_view itemId, int qualityLevel, int prefixId) {
    return AddItem(itemId, qualityLevel, prefixId,
                   BuildItemDisplayName(tables, itemId, qualityLevel, prefixId, localization.Current()));
}

InventoryRecord InventoryManager::CreateRolledItem(std::string_view baseItemId) {
    // Quality is drawn before prefix from the same source, so swapping the two changes what a
    // given seed yields. Both are drawn even if the item then proves unknown.
    const int qualityLevel = RollQualityLevel(tables, random);
    const int prefixId = RollPrefixId(tables, random);
    // Going over the limit still adds the item, so only `kUnknownItem` means that the last record
    // is not the new one.
    if (AddItemFromParams(baseItemId, qualityLevel, prefixId) == kUnknownItem) return {};
    return inventoryList.back();
}

bool InventoryManager::RemoveItemByInvId(int invId) {
    const auto record = std::ranges::find(inventoryList, invId, &InventoryRecord::inv_id);
    if (invId == 0 || record == inventoryList.end()) return false;
    inventoryList.erase(record);
    // The slots hold ids rather than pointers, so they are cleared by matching the id after the
    // record is gone. Only a character who wore the item is refreshed.
    for (AllyStatus& ally : roster.allyStatusList) {
        if (ally.UnequipIfMatch(invId)) roster.Refresh(ally);
    }
    return true;
}

void InventoryManager::UnequipAll(int charaId) {
    // The records are freed even when the roster has no such character; the slots need one that is
    // found.
    for (InventoryRecord& record : inventoryList) {
        if (record.owner == charaId) record.owner = 0;
    }
    if (AllyStatus* ally = roster.Find(charaId)) {
        for (int* slot : ally->EquipmentSlots()) *slot = 0;
        roster.Refresh(*ally);
    }
}

void InventoryManager::LoadInitialInventory() {
    // Comes before the early return, so the prefixes are read again even when the items are
    // already there.
    tables.ReloadPrefixData();
    if (isInitialLoaded || !inventoryList.empty()) return;
    // Set before the file is read, so a missing file is reported once and not tried again.
    isInitialLoaded = true;

    const auto rows = ReadTable(files, kStartingItemsFile, kPlainTable);
    if (!rows) {
        log::Error("{} が見つかりません: {}", kStartingItemsFile, files.PathOf(kStartingItemsFile));
        return;
    }
    // A row copied without a new id gives two items one id, and equipping or selling either takes the first.
    IdWatch ids("inv_id");
    for (const TableRow& row : *rows) {
        const auto invId = ParseInt(row.At(0));
        // A row that is too short or has no readable id is passed over silently, where an unknown
        // item is logged.
        if (row.CellCount() < kStartingItemCells || !invId) continue;
        if (!tables.FindItem(row.At(1))) {
            log::Warning("LoadInitialInventory: baseItemが見つかりません item_id={}", row.At(1));
            continue;
        }
        InventoryRecord& record = inventoryList.emplace_back(InventoryRecord{
            .inv_id = *invId,
            .item_id = std::string(row.At(1)),
            .quality_level = ParseInt(row.At(2)).value_or(0),
            .prefix_id = ParseInt(row.At(3)).value_or(0),
            .owner = ParseInt(row.At(4)).value_or(0),
        });
        ids.Note(row, std::to_string(record.inv_id));
        Refresh(record);
        // Keeps the counter above the ids read so far, in whatever order they come: from 1, the
        // ids 3, 7 and 5 take it to 4, 8 and 8.
        nextInvId = std::max(nextInvId, SaturatingAdd(*invId, 1));
        log::Info("LoadInitialInventory: inv_id={}, {}, final_atk={}, final_def={}, final_mag={}, final_spd={}",
                  record.inv_id, record.displayName, record.final_atk, record.final_def, record.final_mag,
                  record.final_spd);
    }
    log::Info("InventoryManager: 初期インベントリ読み込み完了 (count={})", inventoryList.size());
}

// Unlike the loading of the starting items, this can also lower the counter: an empty list starts
// again at 1.
void InventoryManager::SyncNextInvId() {
    int highest = 0;
    for (const InventoryRecord& record : inventoryList) highest = std::max(highest, record.inv_id);
    nextInvId = SaturatingAdd(highest, 1);
}

void InventoryManager::RecalculateAllStats() {
    for (InventoryRecord& record : inventoryList) {
        // An item missing from the tables keeps the values and name it had.
        if (tables.FindItem(record.item_id)) Refresh(record);
    }
    log::Info("[InventoryManager] RecalculateAllStats: {} item(s) updated.", inventoryList.size());
}

// Replaces the whole record and carries over only the id and the owner. A new field that
// `MakeItemRecord` does not fill must be copied here too, or each refresh loses it. A name of its
// own given through `AddItem` gives way to the usual one.
void InventoryManager::Refresh(InventoryRecord& record) const {
    InventoryRecord fresh = MakeItemRecord(tables, record.item_id, record.quality_level, record.prefix_id);
    fresh.inv_id = record.inv_id;
    fresh.owner = record.owner;
    fresh.displayName =
        BuildItemDisplayName(tables, record.item_id, record.quality_level, record.prefix_id, localization.Current());
    record = std::move(fresh);
}

}  // namespace gorvane
