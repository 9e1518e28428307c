#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace gorvane::testing {

/// Records what is logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    /// The warnings and errors among them.
    std::vector<std::string> problems;

    bool Has(std::string_view part) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    void Clear() {
        lines.clear();
        problems.clear();
    }

private:
    log::Listener listener{[this](log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level != log::Level::Info) problems.emplace_back(line);
    }};
};

}  // namespace gorvane::testing
