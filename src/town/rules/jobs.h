#pragma once

#include <array>

#include "core/core.h"

namespace gorvane {

/// Two slots each for agriculture, business, policing and training, in that order.
inline constexpr int kJobSlotCount = 8;
/// Who holds each slot; null for an empty one.
using JobSlots = std::array<AllyStatus*, kJobSlotCount>;

/// Seats the holders of each job in joining order. A third holder of a job finds no slot.
JobSlots InitSlotBushoFromFlags(AllyStatusManager& roster);
/// Gives a slot to an officer, or with null empties it. Its former holder becomes idle.
void AssignJob(JobSlots& slots, int slot, AllyStatus* officer);

}  // namespace gorvane
