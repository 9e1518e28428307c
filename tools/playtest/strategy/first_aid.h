#pragma once

#include <optional>

#include "core/core.h"

namespace gorvane::testing {

struct FirstAid {
    const AllyStatus* healer = nullptr;
    /// In his list of skills.
    int skillRow = 0;
    /// Null for a skill that heals everyone.
    const AllyStatus* patient = nullptr;
};

/// A heal for the member who is worst off, if he needs one and somebody has the MP to spare.
std::optional<FirstAid> NextFirstAid(const Core& core);

}  // namespace gorvane::testing
