/*
 * Turns the command line into Options, starting from the defaults and overwriting a field for each
 * argument that names it. Named values are looked up in fixed tables of choices, and numbers are
 * parsed on the spot. Whatever does not fit throws std::invalid_argument at once, so no half-read
 * Options reaches the caller. An option given twice keeps its last value.
 */
#include "options.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace gorvane::testing {
namespace {

template <class Value>
using Choices = std::map<std::string_view, Value>;

const Choices<Start> kStarts{
    {"daimyo", Start::Daimyo}, {"hell", Start::Hell}, {"officer", Start::Officer}, {"custom", Start::Custom}};
const Choices<Hands> kHands{{"pad", Hands::Pad}, {"stick", Hands::Stick}};
const Choices<GameDifficulty> kDifficulties{{"normal", GameDifficulty::Normal}, {"hard", GameDifficulty::Hard}};
// A flag that is left out keeps the default from Aim.
const Choices<Aim> kAims{{"End_1", {.manyOfficers = true, .muchGold = true}},
                         {"End_2", {.manyOfficers = true}},
                         {"End_3", {.muchGold = true}},
                         {"End_4", {}}};

}  // namespace

Options ParseOptions(std::span<char* const> arguments) {
    Options options;
    // The loop has no step of its own: reading the name moves next on, and word moves it past the
    // value if the option takes one.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        const auto word = [&]() -> std::string_view {
            if (next == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
            return *next++;
        };
        const auto number = [&] {
            // Text that is no number becomes -1 and is refused along with real negatives, so 0
            // passes while x and -1 do not.
            const int value = ParseInt(word()).value_or(-1);
            if (value < 0) throw std::invalid_argument(fmt::format("{} needs a whole number", name));
            return value;
        };
        // Generic over the table, so the type of the chosen value follows from the map passed in.
        const auto oneOf = [&](const auto& choices) {
            const auto chosen = choices.find(word());
            if (chosen == choices.end()) throw std::invalid_argument(fmt::format("{} has no such value", name));
            return chosen->second;
        };

        if (name == "--gamepad") {
            options.hands = oneOf(kHands);
        } else if (name == "--random-input") {
            options.randomInput = true;
        } else if (name == "--seed") {
            options.seed = number();
        } else if (name == "--frames") {
            options.frames = number();
        } else if (name == "--start") {
            options.start = oneOf(kStarts);
        } else if (name == "--difficulty") {
            options.difficulty = oneOf(kDifficulties);
        } else if (name == "--daimyo") {
            options.daimyo = number();
        } else if (name == "--aim") {
            options.aim = oneOf(kAims);
        } else if (name == "--unify") {
            options.unify = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", name));
        }
    }
    return options;
}

}  // namespace gorvane::testing
