/*
 * Sums up the officers on the roster by job. Nothing is cached: the party is gathered anew on each
 * call, so an answer fits the roster as it stands. HP and MP are pooled before they are divided,
 * so a member with a larger maximum weighs more.
 */
#include "strategy/party.h"

#include <algorithm>

namespace gorvane::testing {
namespace {

int Total(const Core& core, int AllyStatus::*value) {
    int total = 0;
    for (const AllyStatus* member : Party(core)) total += member->*value;
    return total;
}

// A whole of zero counts as full, so an empty party has health 1.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

}  // namespace

std::vector<const AllyStatus*> OfficersAt(const Core& core, AllyJob job) {
    std::vector<const AllyStatus*> officers;
    for (const AllyStatus& ally : core.roster.allyStatusList) {
        // The pointers lead into the roster's own list and hold only while its entries stay in
        // place.
        if (ally.IsCompanion() && ally.party_flag == job) officers.push_back(&ally);
    }
    return officers;
}

int CompanionCount(const Core& core) {
    return static_cast<int>(std::ranges::count_if(core.roster.allyStatusList, &AllyStatus::IsCompanion));
}

int HeroLevel(const Core& core) {
    const AllyStatus* hero = core.roster.Find(core.gameData.mainCharaId);
    return hero ? hero->current_level : 0;
}

int PartyLevel(const Core& core) {
    // The floor of 1 gives an empty party level 0.
    return Total(core, &AllyStatus::current_level) / std::max(1, static_cast<int>(Party(core).size()));
}

float Health(const Core& core) {
    return Share(Total(core, &AllyStatus::currentHP), Total(core, &AllyStatus::current_maxHP));
}

float Fitness(const Core& core) {
    // Full HP with no MP gives (2 * 1 + 0) / 3, about 0.67.
    return (2 * Health(core) + Share(Total(core, &AllyStatus::currentMP), Total(core, &AllyStatus::current_maxMP))) / 3;
}

}  // namespace gorvane::testing
