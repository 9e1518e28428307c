#pragma once

#include <string>
#include <vector>

#include "core/core.h"

namespace gorvane::testing {

/// What is wrong with a running campaign's party, sub-commanders, item owners, HP, MP and gold.
std::vector<std::string> BrokenInvariants(const Core& core);

}  // namespace gorvane::testing
