// gorvane-playtest: plays the shipped game on the simulated device, and fails when anything goes wrong in it.

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "options.h"
#include "playthrough.h"
#include "random_input.h"

int main(int argc, char** argv) {
    using namespace gorvane::testing;
    Options options;
    try {
        options = ParseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), kUsage);
        return 2;
    }
    const bool passed = options.randomInput ? PlayRandomInput(options) : PlayThrough(options);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
