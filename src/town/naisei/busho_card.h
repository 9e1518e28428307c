#pragma once

#include "core/core.h"
#include "platform/ui/node.h"

namespace gorvane {

/// Fills the "BushoImage" and "BushoText" of a card: portrait, name, and the two strengths that the jobs draw on.
void ShowBushoCard(const Core& core, const ui::Ref<>& card, const AllyStatus& officer);

}  // namespace gorvane
