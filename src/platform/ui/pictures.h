#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/file_system.h"
#include "platform/base/geometry.h"

namespace gorvane::ui {

/// A picture file. Its pixels are the display's business, and are decoded when it is first drawn, or earlier when a
/// coming scene shows it.
struct Picture {
    /// Empty when no such file exists.
    Path file;
    /// Read from the header when first asked for.
    std::optional<Vec2> size;
    bool broken = false;
};

/// Finds pictures by name: a resource path with no extension ("Images/UI/panel"), or a file's absolute path.
class Pictures {
public:
    Pictures(FileSystem& fileSystem, Path mediaFolder) : files(fileSystem), folder(std::move(mediaFolder)) {}

    bool Exists(std::string_view name) { return !Entry(name).file.empty(); }
    /// A picture with its size known, valid as long as this object. One that is missing or broken is logged once.
    const Picture* Load(std::string_view name);

private:
    Picture& Entry(std::string_view name);

    FileSystem& files;
    Path folder;
    std::map<std::string, Picture, std::less<>> known;
};

}  // namespace gorvane::ui
