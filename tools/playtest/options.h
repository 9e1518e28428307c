#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "strategy/plans.h"
#include "support/player.h"

namespace gorvane::testing {

enum class Start { Daimyo, Hell, Officer, Custom };

struct Options {
    bool randomInput = false;
    std::uint64_t seed = 1;
    /// How long random input goes on.
    int frames = 100'000;

    Start start = Start::Daimyo;
    GameDifficulty difficulty = GameDifficulty::Normal;
    /// The house of a daimyo or hell start; Oda by default.
    int daimyo = 41;
    std::optional<Aim> aim;
    /// Goes on from the cleared save until every castle is held, and then begins the next playthrough.
    bool unify = false;
    /// Plays with a gamepad's buttons in place of the keys, steering with its pad or its stick.
    Hands hands = Hands::Keyboard;
};

inline constexpr std::string_view kUsage =
    "usage: gorvane-playtest [--start daimyo|hell|officer|custom] [--difficulty normal|hard] [--seed N]\n"
    "                        [--daimyo ID] [--aim End_1|End_2|End_3|End_4] [--unify] [--gamepad pad|stick]\n"
    "       gorvane-playtest --random-input [--seed N] [--frames N]";

/// Throws `std::invalid_argument`, naming the argument at fault.
Options ParseOptions(std::span<char* const> arguments);

}  // namespace gorvane::testing
