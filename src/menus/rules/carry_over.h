#pragma once

#include "core/core.h"

namespace gorvane {

/// Replaces the inventory with the items that the last ending left, under their stored ids and worn by nobody.
void FillInventoryFromPool(Core& core);

/// A hero who has no status yet becomes the roster's only entry.
void EnsureHeroHasStatus(Core& core);

/// Removes every item that the hero does not wear, and sets him out at full strength in what he keeps; without a
/// hero, removes every item.
void KeepOnlyHeroEquipment(Core& core);

}  // namespace gorvane
