#pragma once

#include "strategy/plans.h"
#include "strategy/routes.h"

namespace gorvane::testing {

/// Where to go next: to rest when the party is worn out, to a landmark close by, to the nearest castle that it is
/// ready for, and failing all that up and down near an inn, looking for a fight.
Route NextErrand(const Core& core, const WorldMap& country, Cell here, const Plans& plans);

}  // namespace gorvane::testing
