/*
 * Translates between the job slots and the flag each officer carries. The slots are built from the
 * flags, and AssignJob changes both together so that they keep agreeing.
 */
#include "town/rules/jobs.h"

#include <utility>

namespace gorvane {
namespace {

constexpr int kSlotsPerJob = 2;

AllyJob JobOfSlot(int slot) {
    // Slot 5 gives 5 / 2 = 2, two jobs after agriculture. This relies on the four jobs being
    // consecutive in AllyJob.
    return static_cast<AllyJob>(static_cast<int>(AllyJob::Agriculture) + slot / kSlotsPerJob);
}

}  // namespace

JobSlots InitSlotBushoFromFlags(AllyStatusManager& roster) {
    JobSlots slots{};
    for (AllyStatus& ally : roster.allyStatusList) {
        if (!ally.IsCompanion()) continue;
        for (int slot = 0; slot < kJobSlotCount; ++slot) {
            if (slots[slot] || JobOfSlot(slot) != ally.party_flag) continue;
            slots[slot] = &ally;
            // Without this, one officer would fill both slots of his job.
            break;
        }
    }
    return slots;
}

void AssignJob(JobSlots& slots, int slot, AllyStatus* officer) {
    // The former holder is cleared before the new one is flagged, so giving a slot to the officer
    // already in it leaves him his job.
    if (AllyStatus* former = std::exchange(slots[slot], officer)) former->party_flag = AllyJob::None;
    if (officer) officer->party_flag = JobOfSlot(slot);
}

}  // namespace gorvane
