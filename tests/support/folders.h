#pragma once

#include "platform/base/file_system.h"

namespace gorvane::testing {

/// The repository's root.
Path SourceFolder();

/// An empty folder that is removed again, with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Root() const { return root; }
    Path operator/(const Path& relative) const { return root / relative; }

    /// Creates the folders on the way too.
    Path Write(const Path& relative, std::string_view text) const;
    std::string Read(const Path& relative) const;

private:
    Path root;
};

}  // namespace gorvane::testing
