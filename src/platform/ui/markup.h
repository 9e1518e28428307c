#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace gorvane::ui {

/// The largest size a text is set at, whether a layout or a size tag asks for more.
inline constexpr float kMaxTextSize = 400;

/// One character or inline sprite of a text, with the tags that are open around it.
struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color = {};
    /// 0 left, 0.5 centred, 1 right.
    std::optional<float> align = {};
    bool noBreak = false;
    /// 1 + an index into `StyledText::sprites`; 0 for a character.
    std::uint16_t sprite = 0;
    /// Where it ends in the marked-up text, in bytes.
    std::uint32_t sourceEnd = 0;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> sprites;
};

/// Reads the tags <color=...>, <size=...>, <align=...>, <nobr> and <sprite name="...">. Anything else is text.
StyledText ParseMarkup(std::string_view markup, float baseSize);

/// The text as a reader sees it, with no tags.
std::string StripMarkup(std::string_view markup);

}  // namespace gorvane::ui
