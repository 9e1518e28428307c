/*
 * Shows the castles in a grid. Submitting one starts a sequence that asks for confirmation, and
 * Yes leads on to the map; while a sequence runs, `Update` reads no input.
 */
#pragma once

#include "services/screen.h"
#include "services/widgets/daimyo_grid.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// The scene "Warp": fast travel to one of the player's castles.
class WarpStartController : public Screen {
public:
    using Screen::Screen;

    void Start() override;
    void Update() override;

private:
    Sequence<> ShowWarpConfirmation(int shiroId);
    Sequence<> Warp(int shiroId);

    // Must stay above `gridController`, which is built from it: members are initialised in the
    // order of their declaration.
    ui::Ref<> contentGroup = Find("contentGroup");
    DaimyoGridController gridController{game, contentGroup};
    YesNoButtons confirmation{game, Find("WarpKakuninPanel"), {.cancel = CancelOrder::AfterPush}};
    ui::Ref<ui::Label> question = Find<ui::Label>("WarpKakuninPanel/question");
    Clip warpSE = Tuning<Clip>("warpSE", "");
};

}  // namespace gorvane
