#pragma once

#include <array>

#include "core/state/game_data.h"

namespace gorvane {

/// The officers of one weapon type: the more of them have joined, the greater its bonus.
struct Collection {
    int weaponType;
    int officers;  ///< How many there are to recruit.
    float GameData::*bonus;
};

inline constexpr std::array<Collection, 4> kCollections{{
    {1, 96, &GameData::rangedDamageBonus},
    {2, 67, &GameData::spearDamageBonus},
    {3, 46, &GameData::cavalryDamageBonus},
    {4, 106, &GameData::otherMaxMPBonus},
}};

}  // namespace gorvane
