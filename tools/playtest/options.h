#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace gorvane::testing {

struct Options {
    bool randomInput = false;
    std::uint64_t seed = 1;
    /// How long random input goes on.
    int frames = 100'000;
};

inline constexpr std::string_view kUsage = "usage: gorvane-playtest --random-input [--seed N] [--frames N]";

/// Throws `std::invalid_argument`, naming the argument at fault.
Options ParseOptions(std::span<char* const> arguments);

}  // namespace gorvane::testing
