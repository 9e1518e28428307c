/*
 * Gives special battles their keys as compile-time text, and sets how many phases the final one
 * has. Keys are matched by exact spelling.
 */
#pragma once

#include <string_view>

namespace gorvane::battle {

// The values of `GameData::specialBattleType`.
inline constexpr std::string_view kFinalBattle = "shiro999";
inline constexpr std::string_view kEncirclement = "houi";
inline constexpr std::string_view kRestoration = "oie";
inline constexpr std::string_view kUprising = "kokujin";
inline constexpr std::string_view kRebellion = "honnouji";

inline constexpr int kFinalBattlePhases = 3;

}  // namespace gorvane::battle
