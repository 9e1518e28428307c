/*
 * Lets a picked picture into the game in two steps: `Store` checks the file and puts it into the
 * custom images folder, then `CanShow` judges the stored file by its header and a decoding check.
 * Each step turns an `IoError` into a refusal, so the caller sees an empty answer and the log a
 * warning.
 */
#include "campaign/rules/device_picture.h"

#include "platform/base/log.h"
#include "platform/base/media_header.h"
#include "platform/base/text.h"

namespace gorvane {
namespace {

constexpr std::uintmax_t kPerFileMaxBytes = 5'242'880;
constexpr float kMaxWidthOrHeight = 4096;

/// Without the characters that some file system forbids.
std::string SafeFileStem(const Path& file) {
    constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    std::string stem = file.stem().string();
    for (char& c : stem) {
        // Where `char` is signed, the bytes of a Japanese name are negative; without the cast they
        // would count as control characters and turn into underscores.
        if (static_cast<unsigned char>(c) < ' ' || kForbidden.find(c) != std::string_view::npos) c = '_';
    }
    return stem;
}

std::optional<Path> Store(Core& core, const Path& picked) {
    const std::string extension = ToLower(picked.extension().string());
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") return std::nullopt;
    try {
        const std::uintmax_t bytes = core.files.Size(picked);
        if (bytes == 0 || bytes > kPerFileMaxBytes) return std::nullopt;

        const Path folder = core.userFolder / Portraits::kCustomImagesFolder;
        core.files.CreateFolder(folder);
        std::error_code unresolved;
        // A picture picked from the folder itself is used as it lies, without a second copy. The
        // folders are compared on disk, not by spelling, and one that cannot be resolved counts as
        // different instead of throwing.
        if (std::filesystem::equivalent(picked.parent_path(), folder, unresolved)) return folder / picked.filename();

        // The GUID keeps pictures of the same name apart: "sun.PNG" is stored as "sun_", a GUID
        // and ".png".
        const Path copy = folder / (SafeFileStem(picked) + "_" + core.guidRandom.Guid() + extension);
        core.files.Copy(picked, copy, false);
        return copy;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

/// The header comes first: a small file can declare a picture that would exhaust the memory.
bool CanShow(FileSystem& files, Display& display, const Path& picture) {
    const auto fits = [](float side) { return side >= 1 && side <= kMaxWidthOrHeight; };
    try {
        const std::optional<Vec2> size = PictureSizeFromHeader(files.Read(picture));
        return size && fits(size->x) && fits(size->y) && display.CanDecode(picture);
    } catch (const IoError&) {
        return false;
    }
}

}  // namespace

std::optional<Path> ImportDevicePicture(Core& core, Display& display, const Path& picked) {
    std::optional<Path> stored = Store(core, picked);
    if (!stored) {
        log::Warning("[NewBusho/Image] picked image copy failed: {}", picked.string());
    } else if (!CanShow(core.files, display, *stored)) {
        log::Warning("[NewBusho/Image] picked image load failed: {}", stored->string());
        stored.reset();
    }
    return stored;
}

std::optional<Path> OpenFileForHeroImage() {
    log::Warning("[NewBusho/Image] このプラットフォームではファイルダイアログを使用しません。");
    return std::nullopt;
}

}  // namespace gorvane
