#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "services/game.h"

namespace gorvane::testing {

/// Collects what must never happen, however the game is played: a broken invariant, or a complaint of the engine.
/// It hears the log for as long as it lives.
class Referee {
public:
    /// Checks the campaign's invariants, unless the scene is one of those before or after a campaign.
    void Inspect(const Game& game);
    /// A fault that was already reported is not listed again.
    void Report(std::string fault);

    const std::vector<std::string>& Faults() const { return faults; }

private:
    void Hear(log::Level level, std::string_view line);

    std::vector<std::string> faults;
    log::Listener listener{[this](log::Level level, std::string_view line) { Hear(level, line); }};
};

}  // namespace gorvane::testing
