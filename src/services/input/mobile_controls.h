#pragma once

#include "services/input/player_input_facade.h"

namespace gorvane {

/// The on-screen stick and buttons. They show on phones only, over every scene, and drive the input facade.
class IOSOnlyMobileControls {
public:
    IOSOnlyMobileControls(Engine& engine, PlayerInputFacade& facade);

    /// While blocked they are hidden, and whatever they held is released.
    void SetBlocked(bool blocked);
    ui::Ref<> Root() const { return root; }

private:
    void OnPad(const ui::PointerEvent& event);
    void MoveStick(Vec2 stick);

    PlayerInputFacade& input;
    bool isPhone;
    ui::Ref<> root;
    ui::Ref<> pad;
    ui::Ref<> knob;
    /// How far from the pad's centre the knob goes at a full push.
    float stickTravel;
};

}  // namespace gorvane
