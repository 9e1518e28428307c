#pragma once

#include <optional>

#include "core/core.h"
#include "platform/host.h"

namespace gorvane {

/// Copies a picture that the player picked into the folder of custom images, unless it lies there already, and
/// checks that the game can show it. Answers with the stored file; a refusal is logged.
std::optional<Path> ImportDevicePicture(Core& core, Display& display, const Path& picked);

/// A desktop has no file dialog: this says so in the log, and answers with none.
std::optional<Path> OpenFileForHeroImage();

}  // namespace gorvane
