/*
 * Joins libFuzzer to a fuzzer's Seeds and Fuzz. At start-up the seeds are written into the corpus;
 * later an input is changed either by the library's own mutator or by swapping numbers in its
 * text, and reaches Fuzz as a view of the library's bytes. The helpers split an input into file
 * name and text, and gather files for seeds.
 */
#include "fuzz.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace gorvane::testing {
namespace {

/// Changes numbers alone, so that the text stays well formed and reaches what lies behind its reader.
std::string WithOtherNumbers(std::string text, Random& random) {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::array kEdges{0, 1, -1, 2, 3, 4, 99, 101, 300, 500, 999, 30001, 50004, INT_MAX, INT_MIN};
    for (int changes = random.Range(1, 8); changes > 0; --changes) {
        const std::size_t start = text.find_first_of(kDigits, random.Range(0, Count(text)));
        if (start == std::string::npos) continue;
        // Widens the match leftwards over its minus: in "x=-12," a start on the 1 gives first = 2
        // and a length of 3. At the head of the text, npos + 1 wraps to 0.
        const std::size_t first = text.find_last_not_of("-0123456789", start) + 1;
        text.replace(first, text.find_first_not_of(kDigits, start) - first, std::to_string(random.Pick(kEdges)));
    }
    return text;
}

}  // namespace

// Without a line break the whole input is the name and the text is empty. The text's start is
// computed from name, so name must stay declared before text.
NamedInput::NamedInput(std::string_view input)
    : name(input.substr(0, input.find('\n'))), text(input.substr(std::min(name.size() + 1, input.size()))) {}

std::string NamedInput::SeedFrom(const Path& file) {
    return file.filename().string() + "\n" + FileSystem().Read(file);
}

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the order of the seeds steady.
    std::ranges::sort(files);
    return files;
}

}  // namespace gorvane::testing

/// Sows the seeds in the corpus folder, when the last argument is one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace gorvane::testing;
    const gorvane::Path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : Seeds()) SimulatedDisk().Write(corpus / ("seed-" + std::to_string(++number)), seed);
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    gorvane::Random random(seed);
    if (random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, room);
    char* bytes = reinterpret_cast<char*>(data);
    // The string is a copy, so data can be overwritten; what outgrows room is cut off.
    return gorvane::testing::WithOtherNumbers({bytes, size}, random).copy(bytes, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gorvane::testing::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
