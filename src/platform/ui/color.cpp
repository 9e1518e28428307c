/*
 * Turns the text of a colour into four floats from 0 to 1: a name is first swapped for its hex
 * code, then the code is checked and unpacked.
 */
#include "platform/ui/color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace gorvane::ui {
namespace {

// Softened so that each can be read on a dark panel.
constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#B3B3B3"}, {"gray", "#B3B3B3"}, {"red", "#FF6655"},
    {"green", "#8FE36C"}, {"yellow", "#FFFF66"}, {"blue", "#7FA8FF"}, {"cyan", "#5FDFFF"}, {"orange", "#FFA64D"},
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : kNamed) {
        if (text == name) text = code;
    }
    // A name that is not in the table fails here too, as it has no '#'.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits mean opaque: "#FF6655" becomes 0xFF6655FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace gorvane::ui
