#include "fuzz.h"

#include <algorithm>
#include <cstdint>

namespace gorvane::testing {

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gorvane::testing::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
