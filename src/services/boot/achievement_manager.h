#pragma once

#include <string_view>

namespace gorvane {

/// The place for a storefront's achievements. The game itself keeps none.
class AchievementManager {
public:
    void TryUnlockClearAchievements(std::string_view /*endingId*/) {}
};

}  // namespace gorvane
