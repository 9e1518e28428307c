/*
 * Carries items from one campaign into the next: the inventory is rebuilt from the stored pool,
 * the hero gets a roster entry if he lacks one, and whatever he does not wear is dropped. The last
 * step compares his slots with the inventory's ids, so it needs both the items and the hero in
 * place.
 */
#include "menus/rules/carry_over.h"

#include <algorithm>

#include "core/inventory/item_rules.h"
#include "platform/base/log.h"

namespace gorvane {
namespace {

// A stored name is kept as it is, even if the language has changed since; only an empty one is
// built anew in the current language.
InventoryRecord Unpack(const Core& core, const InventoryRecordDTO& stored) {
    return {
        .inv_id = stored.inv_id,
        .item_id = stored.item_id,
        .quality_level = stored.quality_level,
        .prefix_id = stored.prefix_id,
        .displayName =
            stored.displayName.empty()
                ? BuildItemDisplayName(core.masterData, stored.item_id, stored.quality_level, stored.prefix_id,
                                       core.localization.Current(), ItemNameStyle::Bracketed)
                : stored.displayName,
    };
}

}  // namespace

void FillInventoryFromPool(Core& core) {
    // Cleared before the pool is read, so without a pool the inventory ends up empty.
    core.inventory.inventoryList.clear();
    const std::optional<CarryoverPool> pool = core.saves.carryover.TryLoadCarryoverPool();
    if (!pool) return;
    for (const auto* kind : {&pool->weapons, &pool->armors, &pool->crystals, &pool->acces, &pool->rings}) {
        for (const InventoryRecordDTO& stored : *kind) core.inventory.inventoryList.push_back(Unpack(core, stored));
    }
    core.inventory.RecalculateAllStats();
    core.inventory.SyncNextInvId();
}

void EnsureHeroHasStatus(Core& core) {
    const int heroId = core.gameData.mainCharaId;
    if (core.roster.Find(heroId)) return;
    const AllyData* row = core.masterData.FindAlly(heroId);
    if (!row) return log::Warning("[ItemTransfer] mainCharaId={} の AllyData が見つかりません。", heroId);
    // Reached only once the hero's row is found; a missing row leaves the roster as it was.
    core.roster.allyStatusList.clear();
    PutInParty(core.roster.Add(*row));
}

void KeepOnlyHeroEquipment(Core& core) {
    std::vector<InventoryRecord>& items = core.inventory.inventoryList;
    AllyStatus* hero = core.roster.Hero();
    if (!hero) {
        log::Warning("主人公 AllyStatus が見つかりません。引き継ぎを中止します。");
        return items.clear();
    }
    const auto worn = hero->Equipment();
    std::erase_if(items, [&](const InventoryRecord& item) {
        // Empty slots hold 0, so an item with id 0 would match one and has to be ruled out first.
        // With slots 7, 0, 0, 0, 0, item 7 stays and items 0 and 9 go.
        return item.inv_id == 0 || std::ranges::find(worn, item.inv_id) == worn.end();
    });
    for (InventoryRecord& item : items) item.owner = hero->chara_id;
    // What he wears may raise his maxima, and a campaign sets out at full strength.
    core.roster.Refresh(*hero);
    hero->RestoreFully();
}

}  // namespace gorvane
