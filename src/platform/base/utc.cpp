/*
 * Formats a time as UTC text with seven decimals of a second.
 */
#include "platform/base/utc.h"

#include <fmt/chrono.h>

namespace gorvane {

std::string UtcTimestamp(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
    // Rounding down keeps the fraction positive before 1970 too: -0.25 s gives second -1 and the
    // fraction 7500000.
    const auto second = std::chrono::floor<std::chrono::seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(second)),
                       std::chrono::floor<Ticks>(time - second).count());
}

}  // namespace gorvane
