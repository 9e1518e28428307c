#pragma once

#include "services/game.h"

namespace gorvane {

struct SaleOptions {
    float inputDeadzone = PlayerInputFacade::kDeadzone;
    /// Cancel never leaves the list; this gives it the cancel sound all the same.
    bool soundsCancel = false;
    /// The question is held back until everything has been released.
    bool asksOnRelease = false;
    /// Submit pressed with Cancel chooses nothing.
    bool cancelHoldsSubmit = false;
};

inline constexpr SaleOptions kSaleOnMap{.asksOnRelease = true, .cancelHoldsSubmit = true};
inline constexpr SaleOptions kSaleInBattle{.soundsCancel = true};
inline constexpr SaleOptions kSaleAtForge{.inputDeadzone = 0.3f};

/// Shows every item of a kind over the screen, and ends when the player has sold one that nobody wears. When all
/// are worn it ends at once. The caller reads no input meanwhile, and shows the new gold afterwards.
Sequence<> DiscardFlow(Game& game, ItemType kind, SaleOptions options);

/// One sale for each kind that is over its limit; with none, it takes no time.
Sequence<> CheckInventoryOverflow(Game& game, SaleOptions options = kSaleOnMap);

}  // namespace gorvane
