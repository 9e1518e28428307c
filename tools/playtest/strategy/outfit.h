#pragma once

#include <optional>

#include "menus/rules/equipment.h"

namespace gorvane::testing {

struct Fitting {
    int charaId = 0;
    EquipSlot slot = EquipSlot::Weapon;
    int invId = 0;
};

/// The spare item that would do the party most good, and who should wear it. None when no change is worth the trouble.
std::optional<Fitting> NextFitting(const Core& core);
/// The same for one member.
std::optional<Fitting> NextFittingFor(const Core& core, const AllyStatus& member);

/// Whether somebody in the party would gain by that item. False when there is no such item.
bool IsWorthWearing(const Core& core, int invId);
/// The spare item of that kind that the party would miss least.
int LeastUsefulItem(const Core& core, ItemType kind);

}  // namespace gorvane::testing
