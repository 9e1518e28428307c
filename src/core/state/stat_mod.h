#pragma once

#include <string>
#include <vector>

namespace gorvane {

/// A buff or debuff: the token that was applied, such as "atk+10%", and the multiplier it stands for.
struct StatMod {
    std::string effect;
    float factor = 1;

    bool operator==(const StatMod&) const = default;
};

/// What allies and enemies have in common in a battle.
struct IStatusWithMods {
    std::vector<StatMod> activeBuffs;
    std::vector<StatMod> activeDebuffs;

    bool operator==(const IStatusWithMods&) const = default;
};

}  // namespace gorvane
