#pragma once

#include <optional>
#include <vector>

#include "services/country/world_map.h"

namespace gorvane::testing {

struct Route {
    /// The castle to travel to first, if that is quicker than walking.
    std::optional<int> warpTo;
    /// The cells to step on, the goal last.
    std::vector<Cell> steps;
};

/// The quickest ways from one cell to all others, on foot and by fast travel. None leads through a castle or a town.
class Routes {
public:
    Routes(const WorldMap& map, Cell from, const std::vector<int>& ownCastleIds);

    /// In steps, a fast travel counting as several. None for a cell that cannot be reached.
    std::optional<int> Cost(Cell goal) const;
    /// The way to the starting cell itself is one step off and one step back, since only a step enters a place.
    Route To(Cell goal) const;

private:
    struct Reach {
        int cost = 0;
        /// None where a route begins.
        std::optional<Cell> previous;
    };

    void Spread(Cell origin, int cost);
    std::vector<Cell> WalkableNeighbours(Cell cell) const;
    std::size_t IndexOf(Cell cell) const { return country.IndexOf(cell).value(); }

    const WorldMap& country;
    const Cell start;
    std::vector<bool> endsRoutes;
    std::vector<std::optional<Reach>> reaches;
};

}  // namespace gorvane::testing
