/*
 * Prints a playtest's events to standard output as they happen and keeps the totals for its
 * closing summary. Battles and problems are counted as they come in, while turn and hero level are
 * taken once, at the ending. Summary reads only these stored values, so it can be asked for after
 * the campaign's state has moved on.
 */
#include "journal.h"

#include <fmt/format.h>

#include "platform/scene/clock.h"
#include "strategy/party.h"

namespace gorvane::testing {
namespace {

// Indexed by the value of Outcome, so both must keep the same order.
constexpr std::array kOutcomeNames{"won", "lost", "fled"};
/// A full kind of item, and three ways of saying that a created hero has no house.
constexpr std::array kWarningsOfNormalPlay{"reached limit, will trigger discard flow", "playerDaimyoId 未設定",
                                           "playerDaimyoId が 0 です", "の大名IDが取得できませんでした"};

// Turns a count of simulated frames into minutes of game time, however fast the test itself runs.
double Minutes(std::int64_t frames) {
    return static_cast<double>(frames) * kFrameSeconds / 60;
}

}  // namespace

void Journal::Record(const Core& core, const BattleReport& battle) {
    ++battles;
    if (battle.outcome == Outcome::Lost) ++defeats;
    fmt::print(
        "battle minute={:.1f} turn={} kind={} party={} enemy={} outcome={} health={:.2f} seconds={:.0f} gold={} "
        "officers={}\n",
        Minutes(battle.lastFrame), core.gameData.turn, battle.kind, battle.partyLevel, battle.enemyLevel,
        kOutcomeNames.at(static_cast<std::size_t>(battle.outcome)), battle.lowestHealth,
        Minutes(battle.lastFrame - battle.firstFrame) * 60, core.roster.gold, CompanionCount(core));
}

void Journal::RecordEnding(const Core& core, std::string id) {
    ending = std::move(id);
    turn = core.gameData.turn;
    heroLevel = HeroLevel(core);
    fmt::print("ending id={}\n", ending);
}

void Journal::RecordProblem(const std::string& line) {
    const auto mentions = [&](std::string_view part) { return line.find(part) != std::string::npos; };
    // A known phrase anywhere in the line is enough, and the line is then neither printed nor
    // counted.
    if (std::ranges::any_of(kWarningsOfNormalPlay, mentions)) return;
    ++warnings;
    fmt::print("warning {}\n", line);
}

// Doubled braces are how fmt writes a single one, so the text comes out as one object.
std::string Journal::Summary(std::int64_t frames) const {
    return fmt::format(R"({{"ending": "{}", "turn": {}, "battles": {}, "defeats": {}, "heroLevel": {}, )"
                       R"("hours": {:.2f}, "frames": {}, "warnings": {}}})",
                       ending, turn, battles, defeats, heroLevel, Minutes(frames) / 60, frames, warnings);
}

}  // namespace gorvane::testing
