#pragma once

#include <string>
#include <string_view>

namespace gorvane {

bool IsFullWidthChar(char32_t c);

/// The longest beginning that is at most twelve columns wide, a full-width character taking two.
std::string ClampNameToWidthRules(std::string_view text);

/// What the player typed as a name the game can show and save; empty when nothing of it is usable.
std::string SanitizePlayerName(std::string_view text);

}  // namespace gorvane
