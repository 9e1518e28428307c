/*
 * Decides who joins the party, who takes a domestic job and who is trained, one change per call.
 * Nothing here alters the game: the caller carries out the change and asks again until nothing is
 * returned. Appointments and postings draw on the same idle officers, those under AllyJob::None,
 * so NextSubCommander consults NextPosting before it gives one away.
 */
#include "strategy/lineup.h"

#include <numeric>

#include "strategy/best.h"
#include "strategy/party.h"
#include "town/rules/party_edits.h"
#include "town/rules/training.h"

namespace gorvane::testing {
namespace {

/// A member's equipment has to be put on again, so he is not replaced for a trifle.
constexpr float kLeadWorthASwap = 1.1f;
/// While there is a job to fill, a sub-commander must lend at least this much.
constexpr int kBonusWorthMoreThanAJob = 20;
// With the hero at level 12, members at 10 or below qualify.
constexpr int kLevelsBehindWorthTraining = 2;
constexpr int kTrainingGoldPerLevel = 50;

/// In the order they are filled: experience, then HP, then gold.
constexpr std::array kJobs{AllyJob::Policing, AllyJob::Agriculture, AllyJob::Business, AllyJob::Training};
constexpr int kSlotsPerJob = 2;

/// As a fighter, whatever he wears.
float Strength(const AllyStatus* ally) {
    // Power 80, mag 60 and agi 50 give 80 + 12 = 92.
    const int talent = std::max(ally->GetInitialPower(), ally->GetInitialMag()) + ally->GetInitialAgi() / 4;
    return static_cast<float>(2 * CalcScaledStat(talent, ally->current_level) + ally->base_maxHP / 2);
}

int Lent(const Appointment& appointment) {
    const Strengths bonus = SubCommanderBonus(*appointment.member, *appointment.officer);
    return std::accumulate(bonus.begin(), bonus.end(), 0);
}

std::optional<Appointment> NextSubCommander(const Core& core) {
    std::vector<Appointment> pairs;
    for (const AllyStatus* member : Party(core)) {
        if (member->subCommanderId != 0) continue;
        for (const AllyStatus* officer : OfficersAt(core, AllyJob::None))
            pairs.push_back({Appointment::Kind::Second, officer, member});
    }
    const std::optional<Appointment> best = Best(pairs, Lent);
    // A best pair that lends 15 is held back while a job is open, which leaves the officer to
    // NextPosting; once the jobs are full, it is accepted.
    return best && (Lent(*best) >= kBonusWorthMoreThanAJob || !NextPosting(core)) ? best : std::nullopt;
}

}  // namespace

std::optional<Appointment> NextAppointment(const Core& core) {
    const auto strongest = Best(OfficersAt(core, AllyJob::None), Strength);
    if (!strongest) return std::nullopt;

    std::vector<const AllyStatus*> members = Party(core);
    if (std::ssize(members) < AllyStatusManager::kMaxPartySize) return Appointment{Appointment::Kind::Join, *strongest};

    // The hero is never up for replacement.
    std::erase(members, core.roster.Find(core.gameData.mainCharaId));
    const AllyStatus* weakest = std::ranges::min(members, {}, Strength);
    // A weakest member of 200 gives way to 230 but not to 215. The margin also keeps the one
    // replaced from being swapped straight back.
    if (Strength(*strongest) > Strength(weakest) * kLeadWorthASwap)
        return Appointment{Appointment::Kind::Replace, *strongest, weakest};
    return NextSubCommander(core);
}

std::optional<Posting> NextPosting(const Core& core) {
    for (const AllyJob job : kJobs) {
        const int holders = static_cast<int>(OfficersAt(core, job).size());
        if (holders >= kSlotsPerJob) continue;
        const auto fittest = Best(OfficersAt(core, AllyJob::None), [job](const AllyStatus* officer) {
            return job == AllyJob::Policing ? officer->GetInitialPower() : officer->GetInitialMag();
        });
        if (!fittest) break;
        // Slots run in the enum's order from Agriculture, not in that of kJobs: Agriculture begins
        // at 0, and with one holder the next officer gets slot 1. This relies on a job's slots
        // being filled from the front.
        const int firstSlot = (static_cast<int>(job) - static_cast<int>(AllyJob::Agriculture)) * kSlotsPerJob;
        return Posting{firstSlot + holders, *fittest};
    }
    return std::nullopt;
}

const AllyStatus* NextTrainee(const Core& core, int budget) {
    const AllyStatus* lowest = std::ranges::min(Party(core), {}, &AllyStatus::current_level);
    const bool lags = lowest->current_level <= HeroLevel(core) - kLevelsBehindWorthTraining;
    return lags && TrainingCost(*lowest, kTrainingGoldPerLevel) <= budget ? lowest : nullptr;
}

}  // namespace gorvane::testing
