#pragma once

#include <optional>
#include <ranges>

namespace gorvane::testing {

/// The first of the candidates with the highest score. One whose score is none takes no part.
template <class Candidates, class Score>
std::optional<std::ranges::range_value_t<Candidates>> Best(const Candidates& candidates, Score score) {
    std::optional<std::ranges::range_value_t<Candidates>> best;
    std::optional<float> highest;
    for (const auto& candidate : candidates) {
        if (const std::optional<float> points = score(candidate); points > highest) {
            best = candidate;
            highest = points;
        }
    }
    return best;
}

}  // namespace gorvane::testing
