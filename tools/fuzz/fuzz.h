#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/simulated_device.h"

namespace gorvane::testing {

// Each fuzzer defines these two.

/// Well-formed inputs to start from, made from the repository's own files.
std::vector<std::string> Seeds();
/// Anything but returning is a fault.
void Fuzz(std::string_view input);

/// For a reader of several files, an input's first line names the file and the rest is its text.
struct NamedInput {
    explicit NamedInput(std::string_view input);
    static std::string SeedFrom(const Path& file);

    std::string_view name;
    std::string_view text;
};

/// The real disk, on which the files of one name seem to hold another text.
struct SwappedDisk : SimulatedDisk {
    std::string Read(const Path& file) override {
        return file.filename() == name ? std::string(text) : SimulatedDisk::Read(file);
    }

    std::string_view name;
    std::string_view text;
};

/// Those with that extension, in a folder and below it.
std::vector<Path> FilesIn(const Path& folder, std::string_view extension);

}  // namespace gorvane::testing
