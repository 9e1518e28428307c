// gorvane-playtest: plays the shipped game on the simulated device, and fails when anything goes wrong in it.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "options.h"
#include "platform/base/allocator.h"
#include "playthrough.h"
#include "random_input.h"

int main(int argc, char** argv) {
    using namespace gorvane::testing;
    // As the game's window does, so that a campaign's memory here is the game's, not what the allocator learnt from
    // each "quit and start again", which here frees a whole device and its faces within the one process.
    gorvane::KeepLargeBlocksApart();
    const std::span<char* const> arguments{argv + 1, argv + argc};
    if (std::ranges::any_of(arguments, [](std::string_view word) { return word == "--help" || word == "-h"; })) {
        fmt::print("{}\n", kUsage);
        return EXIT_SUCCESS;
    }
    Options options;
    try {
        options = ParseOptions(arguments);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), kUsage);
        return 2;
    }
    const bool passed = options.randomInput ? PlayRandomInput(options) : PlayThrough(options);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
