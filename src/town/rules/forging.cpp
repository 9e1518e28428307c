/*
 * Prices the forge's work, rolls new items and stores them. PickBaseItemId chooses an item for a
 * level, RollItem adds quality and prefix, and AcquireItem puts the result into the inventory. The
 * cost functions only calculate; no gold is taken here.
 */
#include "town/rules/forging.h"

#include "core/inventory/item_rules.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr float kRareChance = 0.05f;
constexpr int kRerollGoldPerLevel = 50;
constexpr std::string_view kFallbackItemId = "w_001";

}  // namespace

int GetPlayerLevel(Core& core) {
    const AllyStatus* hero = core.roster.Hero();
    // A hero whose level is 0 or less is treated like a missing one.
    return hero && hero->current_level > 0 ? hero->current_level : GetPartyAverageLevel(core.roster);
}

int GetPartyAverageLevel(const AllyStatusManager& roster) {
    return std::max(roster.AveragePartyLevel().value_or(1), 1);
}

int CalcGenerateCostByLevel(int level, std::span<const LevelCostTier> tiers) {
    if (tiers.empty()) return 0;
    // Both ends of a band belong to it: with the default tiers level 10 costs 25 and level 11
    // costs 100. Level 100 fits no band and pays the last tier's 5000. A negative cost in a tier
    // becomes 0.
    const auto tier = std::ranges::find_if(
        tiers, [&](const LevelCostTier& band) { return band.minLevel <= level && level <= band.maxLevel; });
    return std::max(tier != tiers.end() ? tier->cost : tiers.back().cost, 0);
}

int CalcRerollCost(int level) {
    // Level 12 costs 600; a product too large for an int stops at the limit instead of
    // overflowing.
    return SaturatingMultiply(level, kRerollGoldPerLevel);
}

std::string PickBaseItemId(const MasterTables& tables, int level, Random& random) {
    // The chance is drawn before the list is looked at, so a draw is spent even without rare
    // items, and an empty list falls through to the normal choice.
    if (random.Value() < kRareChance && !tables.forgeRareItemIds.empty()) return random.Pick(tables.forgeRareItemIds);

    if (std::string dropped = RollNormalDrop(tables, level, random); !dropped.empty()) return dropped;
    if (!tables.forgeNormalItemIds.empty()) return random.Pick(tables.forgeNormalItemIds);

    log::Error("[Forge] No candidates to pick (rare/normal both empty).");
    return std::string(kFallbackItemId);
}

ForgedItem RollItem(const MasterTables& tables, std::string baseItemId, Random& random) {
    // Braces evaluate from left to right, which fixes the order of the draws; a constructor call
    // in parentheses would not.
    return {std::move(baseItemId), RollQualityLevel(tables, random), RollPrefixId(tables, random)};
}

Acquired AcquireItem(Core& core, const ForgedItem& item, int replacedInvId) {
    if (replacedInvId != 0) {
        // The old item goes only when the new one is sure to come.
        const bool replaced =
            core.masterData.FindItem(item.baseItemId) && core.inventory.RemoveItemByInvId(replacedInvId);
        if (!replaced) return Acquired::Failed;
    }
    switch (core.inventory.AddItemFromParams(item.baseItemId, item.qualityLevel, item.prefixId)) {
        case InventoryManager::kUnknownItem: return Acquired::Failed;
        case InventoryManager::kAddedOverLimit: return Acquired::AddedOverLimit;
        // Every other return value counts as success, so a new failure code in the inventory would
        // need its own case here.
        default: return Acquired::Added;
    }
}

}  // namespace gorvane
