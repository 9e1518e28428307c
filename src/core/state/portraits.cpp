#include "core/state/portraits.h"

#include "core/masterdata/data_files.h"
#include "platform/base/native_bridge.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

/// A PNG or JPEG that has both its opening and its closing mark, so it was not cut short.
bool IsWholePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return bytes.rfind("IEND") != bytes.npos;
    return bytes.starts_with("\xFF\xD8\xFF") && bytes.rfind("\xFF\xD9") != bytes.npos;
}

}  // namespace

std::string Portraits::Load(std::string_view charaImg) const {
    // The name can come from a file that the player edits, so it must not choose a folder.
    const std::string_view fileName = charaImg.substr(charaImg.find_last_of("/\\") + 1);
    if (fileName.empty()) return {};

    if (std::string picked = FindPicked(userFolder, fileName); !picked.empty()) return picked;
    if (std::string picked = FindPicked(bridge.FilesFolder(), fileName); !picked.empty()) return picked;

    const std::string_view stem = FileStem(fileName);
    const std::string resource = fmt::format("Images/Ally/{}", stem);
    return !stem.empty() && IsShipped(resource) ? resource : std::string();
}

std::string Portraits::FindPicked(const Path& folder, std::string_view fileName) const {
    const Path file = folder / kCustomImagesFolder / fileName;
    try {
        if (folder.empty() || !files.FileExists(file) || !IsWholePicture(files.Read(file))) return {};
    } catch (const IoError&) {
        return {};
    }
    return std::filesystem::absolute(file).string();
}

bool Portraits::IsShipped(const std::string& resource) const {
    const std::string path = dataFiles.PathOf(resource);
    // Asking a package means reading the picture; that is left to whoever draws it.
    return IsAndroidPackagedPath(path) || files.FileExists(path + ".png") || files.FileExists(path + ".jpg");
}

}  // namespace gorvane
