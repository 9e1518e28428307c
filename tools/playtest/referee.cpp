/*
 * Gathers faults from two sides: broken invariants when Inspect is called, and engine complaints
 * as soon as they are logged. Both pass through Report, so the list keeps the order in which
 * faults were first seen.
 */
#include "referee.h"

#include <algorithm>
#include <array>

#include "invariants.h"

namespace gorvane::testing {
namespace {

constexpr std::array kEngineTags{"[Sequence]", "[Scene]", "[Layout]", "[Picture]", "[Audio]"};

/// A created hero joins the roster only when he first reaches the map, after the tutorial.
constexpr std::array kScenesWithoutCampaign{"",           "Boot",          "Opening",    "PreTitle",
                                            "Title",      "DaimyoSelect2", "IppanBusho", "NewBusho",
                                            "TownSelect", "Tutorial",      "Ending"};

}  // namespace

void Referee::Inspect(const Game& game) {
    if (std::ranges::count(kScenesWithoutCampaign, game.engine.scenes.TopName()) > 0) return;
    for (std::string& broken : BrokenInvariants(game)) Report(std::move(broken));
}

void Referee::Report(std::string fault) {
    // A fault that recurs at each inspection has the same text, so it takes one entry.
    if (std::ranges::count(faults, fault) == 0) faults.push_back(std::move(fault));
}

void Referee::Hear(log::Level level, std::string_view line) {
    const auto tags = [&](std::string_view tag) { return line.starts_with(tag); };
    // The tag must open the line, and the level must be other than Info. A warning without one of
    // these tags is no fault here.
    if (level != log::Level::Info && std::ranges::any_of(kEngineTags, tags)) Report(std::string(line));
}

}  // namespace gorvane::testing
