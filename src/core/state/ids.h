#pragma once

namespace gorvane {

/// Heroes made by the player take ids in this range; the table's special characters lie above it.
inline constexpr int kFirstCustomCharaId = 30001;
inline constexpr int kLastCustomCharaId = 49999;
/// The guard officer, who joins through a campaign event.
inline constexpr int KONOE_ALLY_ID = 50004;

/// The two rows of the daimyo table that stand for a way to start, not for a house.
inline constexpr int kCustomHeroDaimyoId = 300;
inline constexpr int kOrdinaryOfficerDaimyoId = 500;
/// The `shikanID` of a created hero, who serves nobody and is shown under his own name.
inline constexpr int kOwnBannerShikanId = 201;

/// The castle of the final battle.
inline constexpr int kFinalCastleId = 999;

constexpr bool IsCustomCharaId(int charaId) {
    return charaId >= kFirstCustomCharaId && charaId <= kLastCustomCharaId;
}

}  // namespace gorvane
