#pragma once

#include <string>
#include <vector>

#include "platform/base/unicode.h"
#include "platform/ui/text_layout.h"

namespace gorvane::testing {

/// Every character as wide as it is high, so that widths count in characters.
struct SquareFace : ui::Typefaces {
    float Advance(ui::Face /*face*/, char32_t /*character*/) override { return 1; }
};

/// The lines that a layout sets, top to bottom; one that holds no glyph is not among them.
inline std::vector<std::string> LaidOutLines(const ui::TextLayout& layout) {
    std::vector<std::u32string> lines;
    float y = -1;
    for (const ui::PlacedGlyph& glyph : layout.glyphs) {
        if (lines.empty() || glyph.pen.y != y) lines.emplace_back();
        y = glyph.pen.y;
        lines.back() += glyph.styled.character;
    }
    std::vector<std::string> encoded;
    for (const std::u32string& line : lines) encoded.push_back(unicode::Encode(line));
    return encoded;
}

}  // namespace gorvane::testing
