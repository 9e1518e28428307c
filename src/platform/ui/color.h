/*
 * A colour of four floats, opaque white by default, which makes it neutral when multiplied.
 */
#pragma once

#include <optional>
#include <string_view>

namespace gorvane::ui {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, so two colours of alpha 0.5 give 0.25.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// "#RRGGBB", "#RRGGBBAA", or a plain name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace gorvane::ui
