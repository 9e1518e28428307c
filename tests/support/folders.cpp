/*
 * Finds the repository through a path fixed at build time, and makes throwaway folders in the
 * system's temporary directory, named by a GUID so that tests running side by side do not share
 * one.
 */
#include "support/folders.h"

#include <fstream>

#include "platform/base/random.h"

namespace gorvane::testing {

Path SourceFolder() {
    return GORVANE_SOURCE_DIR;
}

TemporaryFolder::TemporaryFolder()
    : root(std::filesystem::temp_directory_path() / ("gorvane-" + Random(EntropySeed()).Guid())) {
    std::filesystem::create_directories(root);
}

TemporaryFolder::~TemporaryFolder() {
    // Given an error code, `remove_all` reports a failure there instead of throwing from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

Path TemporaryFolder::Write(const Path& relative, std::string_view text) const {
    Path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TemporaryFolder::Read(const Path& relative) const {
    return FileSystem().Read(root / relative);
}

}  // namespace gorvane::testing
