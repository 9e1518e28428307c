#pragma once

#include <cstdint>
#include <string>

#include "core/core.h"

namespace gorvane::testing {

enum class Outcome { Won, Lost, Fled };

struct BattleReport {
    /// "field", "floor", "keep" for a castle's last floor, or the special battle's type.
    std::string kind;
    int partyLevel = 0;
    int enemyLevel = 0;
    Outcome outcome = Outcome::Won;
    /// The share of the party's HP that was left at the worst moment.
    float lowestHealth = 1;
    std::int64_t firstFrame = 0;
    std::int64_t lastFrame = 0;
};

/// Prints a line for every battle, and at last the sum of it all.
class Journal {
public:
    void Record(const Core& core, const BattleReport& battle);
    /// To be called as the ending begins, before it resets anything.
    void RecordEnding(const Core& core, std::string id);
    /// Prints and counts it, unless normal play logs it too.
    void RecordProblem(const std::string& line);

    const std::string& Ending() const { return ending; }
    int Warnings() const { return warnings; }
    /// One JSON object.
    std::string Summary(std::int64_t frames) const;

private:
    std::string ending;
    int turn = 0;
    int heroLevel = 0;
    int battles = 0;
    int defeats = 0;
    int warnings = 0;
};

}  // namespace gorvane::testing
