/*
 * Finds the cheapest ways over the country by flooding the map from the start, then from each
 * castle of one's own at the price of a fast travel. Each flood improves only the cells it reaches
 * more cheaply, and every cell remembers the one before it. To follows those links back, so it
 * must come after the floods, which the constructor runs.
 */
#include "strategy/routes.h"

#include <algorithm>
#include <queue>

namespace gorvane::testing {
namespace {

/// A walk shorter than this is not worth opening the menu for.
constexpr int kWarpCost = 10;

}  // namespace

// The map is kept by reference and must outlive the routes. Each castle id must be on it.
Routes::Routes(const WorldMap& map, Cell from, const std::vector<int>& ownCastleIds)
    : country(map), start(from), endsRoutes(map.ground.size()), reaches(map.ground.size()) {
    for (const Place& place : country.places) endsRoutes[IndexOf(place.cell)] = place.kind != PlaceKind::Landmark;
    Spread(start, 0);
    for (const int id : ownCastleIds) Spread(country.Find(PlaceKind::Castle, id)->cell, kWarpCost);
}

void Routes::Spread(Cell origin, int cost) {
    std::queue<Cell> frontier;
    const auto reach = [&](Cell cell, Reach how) {
        std::optional<Reach>& known = reaches[IndexOf(cell)];
        // On a tie the earlier way stays, so walking 10 steps to a castle is preferred to a fast
        // travel there.
        if (known && known->cost <= how.cost) return;
        known = how;
        // Castles and towns are reached but not passed, except the origin, which would otherwise
        // stop its own flood.
        if (cell == origin || !endsRoutes[IndexOf(cell)]) frontier.push(cell);
    };
    for (reach(origin, {cost, std::nullopt}); !frontier.empty(); frontier.pop()) {
        const Cell cell = frontier.front();
        for (const Cell next : WalkableNeighbours(cell)) reach(next, {*Cost(cell) + 1, cell});
    }
}

std::vector<Cell> Routes::WalkableNeighbours(Cell cell) const {
    std::vector<Cell> cells{{cell.x, cell.y + 1}, {cell.x, cell.y - 1}, {cell.x - 1, cell.y}, {cell.x + 1, cell.y}};
    std::erase_if(cells, [this](Cell next) { return !country.IsWalkable(next); });
    return cells;
}

std::optional<int> Routes::Cost(Cell goal) const {
    const std::optional<Reach>& reach = reaches[IndexOf(goal)];
    return reach ? std::optional(reach->cost) : std::nullopt;
}

Route Routes::To(Cell goal) const {
    if (goal == start) return {std::nullopt, {WalkableNeighbours(start).at(0), start}};

    Route route;
    Cell cell = goal;
    // Throws for a goal that was not reached, so ask Cost first.
    while (const std::optional<Cell> previous = reaches[IndexOf(cell)].value().previous) {
        route.steps.push_back(cell);
        cell = *previous;
    }
    std::ranges::reverse(route.steps);
    // The links ended at a castle instead of the start. That castle is not among the steps, so if
    // it is itself the goal, they are empty.
    if (cell != start) route.warpTo = country.PlaceAt(cell)->id;
    return route;
}

}  // namespace gorvane::testing
