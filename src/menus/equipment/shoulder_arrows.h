#pragma once

#include "services/screen.h"
#include "services/widgets/click_watch.h"

namespace gorvane {

/// A pair of arrows that stand for the shoulder buttons. Each flashes when it is used, and can be clicked.
class ShoulderArrows : public Presenter {
public:
    /// With both pressed in one frame, the left one counts, or the right one when `rightFirst`.
    ShoulderArrows(Game& owner, ui::Ref<> pair, bool rightFirst = false)
        : Presenter(owner, std::move(pair)), rightFirst(rightFirst) {}

    void SetShown(bool show) { root->SetShown(show); }
    /// -1 or +1 when one was used in this frame, else 0. Hidden arrows are never used.
    int Update();

private:
    struct Arrow {
        ui::Ref<> button;
        SequenceHandle flash = {};
    };

    bool Used(Arrow& arrow, bool pressed);
    Sequence<> FlashArrow(ui::Ref<> image) const;

    Arrow left{Find("Larrow")};
    Arrow right{Find("Rarrow")};
    const bool rightFirst;
    const float arrowFlashDuration = Tuning("arrowFlashDuration", 0.12f);
    ClickWatch clicks{game.engine};
    Sequences sequences{game.engine.scheduler};
};

}  // namespace gorvane
