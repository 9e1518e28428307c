// gorvane-playtest: plays the shipped game on the simulated device, and fails when anything goes wrong in it.

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "options.h"
#include "random_input.h"

int main(int argc, char** argv) {
    using namespace gorvane::testing;
    Options options;
    try {
        options = ParseOptions({argv + 1, argv + argc});
        if (!options.randomInput) throw std::invalid_argument("nothing to play");
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), kUsage);
        return 2;
    }
    return PlayRandomInput(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
