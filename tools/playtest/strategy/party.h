#pragma once

#include <vector>

#include "core/core.h"

namespace gorvane::testing {

/// The companions who hold that job, in joining order.
std::vector<const AllyStatus*> OfficersAt(const Core& core, AllyJob job);
inline std::vector<const AllyStatus*> Party(const Core& core) {
    return OfficersAt(core, AllyJob::Party);
}
int CompanionCount(const Core& core);

int HeroLevel(const Core& core);
/// The average, rounded down.
int PartyLevel(const Core& core);

/// The party's HP, as a share of its maximum.
float Health(const Core& core);
/// The same, with MP counting for a third.
float Fitness(const Core& core);

/// Whether he does his damage with spells, not with his weapon.
inline bool IsStrategist(const AllyStatus& ally) {
    return ally.init_mag > ally.init_power;
}

}  // namespace gorvane::testing
