/*
 * Advances one 64-bit state by a fixed step per draw and mixes a copy into the result, so the seed
 * and the order of calls determine the sequence.
 */
#include "platform/base/random.h"

#include <random>

#include <fmt/core.h>

namespace gorvane {

// SplitMix64: the standard library's distributions differ between implementations, which would break replays.
std::uint64_t Random::Bits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

float Random::Value() {
    return static_cast<float>(Bits() >> 40) / 0xFFFFFF;
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

double Random::Fraction() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

std::string Random::Guid() {
    // Drawn in its own statement, as the order in which arguments are evaluated is unspecified.
    const std::uint64_t high = Bits();
    return fmt::format("{:016x}{:016x}", high, Bits());
}

std::uint64_t EntropySeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace gorvane
