#pragma once

namespace gorvane {

/// The numbers of the rules that the scene may override.
struct BattleTuning {
    float bushoAppearProbability = 0.3f;
    float bushoRecruitProbability = 0.25f;
    float rareDropChance = 0.15f;
    float normalDropChance = 0.5f;
    float damageMultiplierMin = 0.5f;
    float damageMultiplierMax = 1.0f;
    float normalAttackMultiplier = 1.0f;
    int endingNakamaThreshold = 50;
    int endingGoldThreshold = 50000;
};

}  // namespace gorvane
