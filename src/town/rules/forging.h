#pragma once

#include <span>
#include <string>

#include "core/core.h"

namespace gorvane {

/// What a new item costs while the forge works at a level of this band.
struct LevelCostTier {
    int minLevel = 0;
    int maxLevel = 0;
    int cost = 0;
};

inline constexpr std::array<LevelCostTier, 6> kDefaultGenerateTiers{{
    {1, 10, 25},
    {11, 20, 100},
    {21, 30, 250},
    {31, 40, 1000},
    {41, 50, 2500},
    {51, 99, 5000},
}};

/// An item on the anvil, which nobody owns yet.
struct ForgedItem {
    std::string baseItemId;
    int qualityLevel = 0;
    int prefixId = 0;
};

/// The level the forge works at: the hero's, or failing that the party's average. At least 1.
int GetPlayerLevel(Core& core);
int GetPartyAverageLevel(const AllyStatusManager& roster);

/// The cost of the first tier that holds the level; of the last tier when none does.
int CalcGenerateCostByLevel(int level, std::span<const LevelCostTier> tiers);
int CalcRerollCost(int level);

/// Rarely a rare item; otherwise one that enemies of that level drop, each kind being as likely as another.
std::string PickBaseItemId(const MasterTables& tables, int level, Random& random);
/// Rolls a quality, then a prefix.
ForgedItem RollItem(const MasterTables& tables, std::string baseItemId, Random& random);

enum class Acquired { Failed, Added, AddedOverLimit };
/// Puts a forged item into the inventory, in place of the item `replacedInvId` unless that is 0.
/// A failure changes nothing.
Acquired AcquireItem(Core& core, const ForgedItem& item, int replacedInvId);

}  // namespace gorvane
