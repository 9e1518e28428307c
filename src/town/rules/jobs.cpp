#include "town/rules/jobs.h"

#include <utility>

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr int kSlotsPerJob = 2;

// How many points of a strength make one per cent.
constexpr float kMagicPerAgriculture = 8;
constexpr float kMagicPerBusiness = 5;
constexpr float kPowerPerPolicing = 4;

AllyJob JobOfSlot(int slot) {
    return static_cast<AllyJob>(static_cast<int>(AllyJob::Agriculture) + slot / kSlotsPerJob);
}

int Bonus(const AllyStatusManager& roster, AllyJob job, int (AllyStatus::*strength)() const, float pointsPerCent) {
    int sum = 0;
    for (const AllyStatus& ally : roster.allyStatusList) {
        if (ally.party_flag == job) sum = SaturatingAdd(sum, (ally.*strength)());
    }
    return CeilToInt(static_cast<float>(sum) / pointsPerCent);
}

}  // namespace

JobSlots InitSlotBushoFromFlags(AllyStatusManager& roster) {
    JobSlots slots{};
    for (AllyStatus& ally : roster.allyStatusList) {
        if (!ally.IsCompanion()) continue;
        for (int slot = 0; slot < kJobSlotCount; ++slot) {
            if (slots[slot] || JobOfSlot(slot) != ally.party_flag) continue;
            slots[slot] = &ally;
            break;
        }
    }
    return slots;
}

void AssignJob(JobSlots& slots, int slot, AllyStatus* officer) {
    if (AllyStatus* former = std::exchange(slots[slot], officer)) former->party_flag = AllyJob::None;
    if (officer) officer->party_flag = JobOfSlot(slot);
}

void StoreDomesticBonuses(Core& core) {
    GameData& data = core.gameData;
    data.agriBonus = Bonus(core.roster, AllyJob::Agriculture, &AllyStatus::GetInitialMag, kMagicPerAgriculture);
    data.busiBonus = Bonus(core.roster, AllyJob::Business, &AllyStatus::GetInitialMag, kMagicPerBusiness);
    data.poliBonus = Bonus(core.roster, AllyJob::Policing, &AllyStatus::GetInitialPower, kPowerPerPolicing);
    core.roster.RefreshAllFinalStats();
}

}  // namespace gorvane
