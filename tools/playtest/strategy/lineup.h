#pragma once

#include <optional>

#include "core/core.h"

namespace gorvane::testing {

/// One change to make at the tavern.
struct Appointment {
    enum class Kind { Join, Replace, Second };

    Kind kind = Kind::Join;
    const AllyStatus* officer = nullptr;
    /// Whom he replaces or seconds.
    const AllyStatus* member = nullptr;
};

/// An idle officer for a domestic job.
struct Posting {
    /// On the board.
    int slot = 0;
    const AllyStatus* officer = nullptr;
};

/// A full party first, then a stronger one, then sub-commanders. None when the party is as it should be.
std::optional<Appointment> NextAppointment(const Core& core);
std::optional<Posting> NextPosting(const Core& core);
/// A member who has fallen behind the hero, and whose next level costs no more than `budget`.
const AllyStatus* NextTrainee(const Core& core, int budget);

}  // namespace gorvane::testing
