#include "options.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace gorvane::testing {

Options ParseOptions(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        const auto word = [&]() -> std::string_view {
            if (next == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
            return *next++;
        };
        const auto number = [&] {
            const int value = ParseInt(word()).value_or(-1);
            if (value < 0) throw std::invalid_argument(fmt::format("{} needs a whole number", name));
            return value;
        };

        if (name == "--random-input") {
            options.randomInput = true;
        } else if (name == "--seed") {
            options.seed = number();
        } else if (name == "--frames") {
            options.frames = number();
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", name));
        }
    }
    return options;
}

}  // namespace gorvane::testing
