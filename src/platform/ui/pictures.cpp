#include "platform/ui/pictures.h"

#include "platform/base/log.h"
#include "platform/base/media_header.h"

namespace gorvane::ui {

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
            picture.size = PictureSizeFromHeader(files.Read(picture.file));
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
