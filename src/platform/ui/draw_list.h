#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/ui/color.h"
#include "platform/ui/typefaces.h"

namespace gorvane::ui {

struct Picture;

/// One thing to draw, in screen pixels: a glyph when it has a character, else a picture, else a plain fill.
struct DrawCommand {
    /// For a glyph, (x, y) is the pen on the baseline and the height is the font size.
    Rect target = {};
    Rect clip = {};
    Color color = {};
    const Picture* picture = nullptr;
    Rect source = {};
    char32_t character = 0;
    Face face = Face::Text;
    /// The picture may be shown some frames late, once decoded, rather than hold up the frame; until then what
    /// lies beneath it shows.
    bool late = false;

    bool operator==(const DrawCommand&) const = default;
};

/// A whole frame, back to front, over black.
using DrawList = std::vector<DrawCommand>;

}  // namespace gorvane::ui
