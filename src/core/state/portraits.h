#pragma once

#include <string>
#include <string_view>

#include "platform/base/file_system.h"

namespace gorvane {

class DataFiles;
class NativeBridge;

/// Finds a character's picture: among those the player picked for his heroes first, then among the game's own.
class Portraits {
public:
    /// Inside the per-user folder.
    static constexpr std::string_view kCustomImagesFolder = "CustomImages";

    Portraits(FileSystem& fileSystem, NativeBridge& nativeBridge, const DataFiles& data, Path perUserFolder)
        : files(fileSystem), bridge(nativeBridge), dataFiles(data), userFolder(std::move(perUserFolder)) {}

    /// The picture name for a `chara_img`: the absolute path of a picked PNG or JPEG file, or a resource path such
    /// as "Images/Ally/oda_nobunaga". Empty when there is no such picture.
    std::string Load(std::string_view charaImg) const;

private:
    std::string FindPicked(const Path& folder, std::string_view fileName) const;
    bool IsShipped(const std::string& resource) const;

    FileSystem& files;
    NativeBridge& bridge;
    const DataFiles& dataFiles;
    Path userFolder;
};

}  // namespace gorvane
