#pragma once

#include <chrono>
#include <string>

namespace gorvane {

/// The round-trip ISO 8601 form: "2025-03-09T14:05:07.1234567Z".
std::string UtcTimestamp(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

}  // namespace gorvane
