#pragma once

#include <cstdint>

namespace gorvane::ui {

enum class Face : std::uint8_t { Text, Heading };

/// What text layout needs to know of the fonts.
class Typefaces {
public:
    virtual ~Typefaces() = default;

    /// How far a character moves the pen, as a fraction of the font size.
    virtual float Advance(Face face, char32_t character) = 0;
};

}  // namespace gorvane::ui
