#pragma once

#include <array>
#include <string_view>

namespace gorvane {

// The values of `GameData::specialBattleType`.
inline constexpr std::string_view kFinalBattle = "shiro999";
inline constexpr std::string_view kEncirclement = "houi";
inline constexpr std::string_view kRestoration = "oie";
inline constexpr std::string_view kUprising = "kokujin";
inline constexpr std::string_view kRebellion = "honnouji";

/// One of these officers leads a house restoration.
inline constexpr std::array kFallenHeads{50001, 50002, 50003};

}  // namespace gorvane
