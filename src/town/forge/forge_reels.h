#pragma once

#include "core/inventory/item_rules.h"
#include "services/screen.h"

namespace gorvane {

/// Three reels that run through random names, and stop one by one on an item's quality, prefix and base.
class ForgeReels : public Presenter {
public:
    ForgeReels(Game& owner, ui::Ref<> panel);

    /// Shows the panel, which stays until it is hidden. Without `spinBase` the last reel just shows its name.
    Sequence<> CoReel(ItemNameParts names, bool spinBase);
    void Hide() { root->Hide(); }

private:
    struct Reel {
        ui::Ref<ui::Label> label;
        std::vector<std::string> fillers = {};
    };

    void InitializeReelNameLists();
    Sequence<> Spin(const Reel& reel, std::string result);

    Reel quality{Find<ui::Label>("reelQualityText")};
    Reel prefix{Find<ui::Label>("reelPrefixText")};
    Reel base{Find<ui::Label>("reelBaseText")};
    float reelSpinDuration = Tuning("reelSpinDuration", 0.7f);
    float reelStopInterval = Tuning("reelStopInterval", 0.15f);
    Clip reelStopSE = Tuning<Clip>("reelStopSE", "");
};

}  // namespace gorvane
