#pragma once

#include <cstdint>

#include "platform/base/random.h"

namespace gorvane {

/// Rolls a created hero's stats: a bell curve cut off at 1 and 100, drawn from a generator of its own.
class TruncatedNormalInt100 {
public:
    explicit TruncatedNormalInt100(std::uint64_t seed) : rng(seed) {}

    /// From 1 to 100, around the mean `mu`.
    int Sample(double mu);

private:
    Random rng;
};

}  // namespace gorvane
