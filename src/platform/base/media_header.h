#pragma once

#include <optional>
#include <string_view>

#include "platform/base/geometry.h"

namespace gorvane {

/// The size in pixels that a PNG or JPEG file declares, read without decoding it.
std::optional<Vec2> PictureSizeFromHeader(std::string_view bytes);

/// The length in seconds of an Ogg Vorbis or a WAV file, read without decoding it.
std::optional<float> SoundLengthFromHeader(std::string_view bytes);

}  // namespace gorvane
