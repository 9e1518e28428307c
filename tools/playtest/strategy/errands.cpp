#include "strategy/errands.h"

#include <algorithm>

#include "battle/rules/enemy_levels.h"
#include "strategy/best.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

// The party's fitness below which it goes to an inn however far that is, and below which it calls at one close by.
constexpr float kWornOut = 0.55f;
constexpr float kTired = 0.9f;

// Distances, in steps.
constexpr int kInnCloseBy = 3;
constexpr int kLandmarkCloseBy = 9;
constexpr int kLandmarkWorthAJourney = 30;
constexpr int kPatrolLength = 3;
/// How much further he would walk for a camp whose enemies suit him by one level more.
constexpr float kStepsPerLevel = 6;
/// The same, for a region in which every officer can be hired, against one in which none can.
constexpr float kStepsForRecruits = 400;

int Distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

class Planner {
public:
    Planner(const Core& state, const WorldMap& map, Cell here, const Plans& intentions)
        : core(state), country(map), plans(intentions), routes(map, here, data.playerCastleIds) {}

    Route Next() const {
        const Place inn = Nearest(&Planner::IsShelter).value();
        if (WantsToCallAt(inn)) return routes.To(inn.cell);

        const std::optional<Place> landmark = Nearest(&Planner::IsNewLandmark);
        const int detour = WantsMoreOfficers(core, plans) ? kLandmarkWorthAJourney : kLandmarkCloseBy;
        if (landmark && routes.Cost(landmark->cell) <= detour && LevelAt(landmark->cell) <= level)
            return routes.To(landmark->cell);

        const std::optional<Place> castle = Nearest(&Planner::IsWorthASiege);
        return routes.To(castle ? castle->cell : PatrolAround(Camp()));
    }

private:
    std::optional<Place> Nearest(bool (Planner::*qualifies)(const Place&) const) const {
        return Best(country.places, [&](const Place& place) -> std::optional<float> {
            const std::optional<int> cost = routes.Cost(place.cell);
            return cost && (this->*qualifies)(place) ? std::optional<float>(-*cost) : std::nullopt;
        });
    }

    bool IsOwn(const Place& place) const {
        return place.kind == PlaceKind::Castle && std::ranges::count(data.playerCastleIds, place.id) > 0;
    }
    bool IsShelter(const Place& place) const { return place.kind == PlaceKind::Town || IsOwn(place); }
    bool IsNewLandmark(const Place& place) const {
        return place.kind == PlaceKind::Landmark && !data.visitedMeishoIds.contains(place.id);
    }

    /// Of the enemies who roam there.
    int LevelAt(Cell cell) const { return CalcEnemyLevel(data, MapPosition::At(cell.Centre())); }

    bool WantsToCallAt(const Place& inn) const {
        if (Fitness(core) < kWornOut || WantsLessGold(core, plans)) return true;
        return routes.Cost(inn.cell) <= kInnCloseBy && (Fitness(core) < kTired || HasBusinessInTown(core, plans));
    }

    bool IsWorthASiege(const Place& place) const {
        if (place.kind != PlaceKind::Castle || IsOwn(place) || level < plans.trainUntilLevel) return false;
        if (plans.retryAtLevel.contains(place.id) && level < plans.retryAtLevel.at(place.id)) return false;

        const bool isFinalBattleDue = data.specialDungeonRevealed && !data.isClearedData;
        if ((place.id == kFinalCastleId) != isFinalBattleDue) return false;
        if (isFinalBattleDue) return !WantsMoreOfficers(core, plans) && !WantsMoreGold(core, plans);

        const int emptyPlaces = AllyStatusManager::kMaxPartySize - static_cast<int>(Party(core).size());
        return level > LevelAt(place.cell) + emptyPlaces;
    }

    /// The inn near which fighting pays best.
    Cell Camp() const {
        const auto appeal = [&](const Place& place) -> std::optional<float> {
            const std::optional<int> cost = routes.Cost(place.cell);
            if (!cost || !IsShelter(place) || LevelAt(place.cell) > level) return std::nullopt;
            const float recruits = WantsMoreOfficers(core, plans) ? ShareForHire(country.RegionAt(place.cell)) : 0;
            return kStepsPerLevel * static_cast<float>(LevelAt(place.cell)) + kStepsForRecruits * recruits -
                   static_cast<float>(*cost);
        };
        return Best(country.places, appeal).value().cell;
    }

    /// Of the officers who can still be met in a region, those who serve no lord.
    float ShareForHire(int region) const {
        float met = 0;
        float forHire = 0;
        for (const int id : core.masterData.bushoFieldDict.at(region)) {
            const AllyData& officer = *core.masterData.FindAlly(id);
            if (officer.nakama_flag != 0) continue;
            ++met;
            if (officer.shikanID == 0) ++forHire;
        }
        return forHire / std::max(met, 1.0f);
    }

    /// The nearest open ground by the camp that is still a few steps away.
    Cell PatrolAround(Cell camp) const {
        std::vector<Cell> ground;
        for (int y = camp.y - kPatrolLength; y <= camp.y + kPatrolLength; ++y) {
            for (int x = camp.x - kPatrolLength; x <= camp.x + kPatrolLength; ++x) {
                if (country.IsWalkable({x, y}) && !country.PlaceAt({x, y})) ground.push_back({x, y});
            }
        }
        const auto nearness = [&](Cell cell) -> std::optional<float> {
            const std::optional<int> cost = routes.Cost(cell);
            return cost >= kPatrolLength ? std::optional<float>(-*cost - Distance(cell, camp)) : std::nullopt;
        };
        return Best(ground, nearness).value();
    }

    const Core& core;
    const GameData& data = core.gameData;
    const WorldMap& country;
    const Plans& plans;
    const Routes routes;
    const int level = PartyLevel(core);
};

}  // namespace

Route NextErrand(const Core& core, const WorldMap& country, Cell here, const Plans& plans) {
    return Planner(core, country, here, plans).Next();
}

}  // namespace gorvane::testing
