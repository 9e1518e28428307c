#include "core/state/stat_roller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gorvane {
namespace {

constexpr double kSigma = 24.1;
constexpr double kLow = 0.5;
constexpr double kHigh = 100.5;

/// The Box-Muller transform.
double StandardNormal(Random& rng) {
    double u1 = rng.Fraction();
    while (u1 == 0) u1 = rng.Fraction();
    const double u2 = rng.Fraction();
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
}

}  // namespace

int TruncatedNormalInt100::Sample(double mu) {
    // With a mean far outside the range, no draw would ever be accepted.
    const double mean = std::fmin(std::fmax(mu, kLow - 2 * kSigma), kHigh + 2 * kSigma);
    while (true) {
        const double x = StandardNormal(rng) * kSigma + mean;
        if (x >= kLow && x <= kHigh) return std::clamp(static_cast<int>(std::lround(x)), 1, 100);
    }
}

}  // namespace gorvane
