#pragma once

#include "platform/base/geometry.h"
#include "platform/ui/markup.h"
#include "platform/ui/typefaces.h"

namespace gorvane::ui {

/// What becomes of the lines that a box cannot hold.
enum class Overflow { Visible, Ellipsis };

struct TextStyle {
    Face face = Face::Text;
    float size = 30;
    /// Above 0, a text that does not fit shrinks, down to this size.
    float minSize = 0;
    /// Line height as a multiple of the font size.
    float lineSpacing = 1.35f;
    float letterSpacing = 0;
    /// (0, 0) top left, (1, 1) bottom right.
    Vec2 align{0, 0.5f};
    bool wrap = true;
    Overflow overflow = Overflow::Visible;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    StyledCharacter styled;
    /// On the baseline.
    Vec2 pen = {};
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> sprites;
    /// Of all the lines together.
    Vec2 size;
    /// Some of the text lies outside the box.
    bool overflows = false;
    /// The share of its own size that the text is set at: below 1 when it had to shrink to fit.
    float shrink = 1;
};

/// Sets a marked-up text into a box, either side of which may be infinite.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, Typefaces& typefaces);

}  // namespace gorvane::ui
