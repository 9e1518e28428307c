#include "platform/ui/pictures.h"

#include "platform/base/log.h"
#include "platform/base/media_header.h"

namespace gorvane::ui {
namespace {

/// Reads no more of the file than its header needs, so that naming a picture ahead costs the frame a few kilobytes
/// however large the picture: the decoder reads the rest, on its own thread. A JPEG's frame header may follow long
/// metadata, so the read grows until the header is found or the file ends; a PNG's header is at its very start, and
/// a file that begins as neither is no picture.
std::optional<Vec2> SizeOfFile(FileSystem& files, const Path& file) {
    for (std::size_t bytes = 4096;; bytes *= 16) {
        const std::string start = files.ReadStart(file, bytes);
        if (const std::optional<Vec2> size = PictureSizeFromHeader(start)) return size;
        if (start.size() < bytes || !start.starts_with("\xFF\xD8")) return std::nullopt;
    }
}

}  // namespace

Picture& Pictures::Entry(std::string_view name) {
    if (const auto found = known.find(name); found != known.end()) return found->second;

    Picture& picture = known[std::string(name)];
    const std::string stem = folder / name;
    for (const char* extension : {".jpg", ".png", ""}) {
        if (!files.FileExists(stem + extension)) continue;
        picture.file = stem + extension;
        break;
    }
    return picture;
}

const Picture* Pictures::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    Picture& picture = Entry(name);
    if (!picture.size && !picture.broken) {
        try {
            if (picture.file.empty()) throw IoError(std::string(name) + ": no such picture");
            picture.size = SizeOfFile(files, picture.file);
            if (!picture.size || Rect::At({}, *picture.size).Empty()) {
                throw IoError(picture.file.string() + ": not a PNG or JPEG file");
            }
        } catch (const IoError& error) {
            log::Error("[Picture] {}", error.what());
            picture.broken = true;
        }
    }
    return picture.broken ? nullptr : &picture;
}

}  // namespace gorvane::ui
