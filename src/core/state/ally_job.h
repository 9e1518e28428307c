#pragma once

namespace gorvane {

/// What a character is doing: the values of `party_flag`.
enum class AllyJob {
    None = 0,
    Party = 1,
    SubCommander = 2,
    Agriculture = 3,
    Business = 4,
    Policing = 5,
    Training = 6,
    Fallen = 99,
};

}  // namespace gorvane
