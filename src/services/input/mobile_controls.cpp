/*
 * Turns touches on a phone's pad and buttons into the stick and button state that the input facade
 * reads. Pad events go through OnPad to MoveStick, which keeps knob and facade in step, while
 * buttons report straight to the facade. Blocking hides the layer and then lets go of the stick
 * and every button.
 */
#include "services/input/mobile_controls.h"

namespace gorvane {
namespace {

using Action = PlayerInputFacade::Action;
using Kind = ui::PointerEvent::Kind;

constexpr std::pair<std::string_view, Action> kButtons[] = {{"touchSubmit", Action::Submit},
                                                            {"touchCancel", Action::Cancel},
                                                            {"touchLeftShoulder", Action::LeftShoulder},
                                                            {"touchRightShoulder", Action::RightShoulder}};

}  // namespace

IOSOnlyMobileControls::IOSOnlyMobileControls(Engine& engine, PlayerInputFacade& facade)
    : input(facade),
      isPhone(engine.host.isPhone),
      root(engine.stage.AddLayer("MobileControls")),
      pad(root->Find("touchPad")),
      knob(root->Find("touchKnob")),
      stickTravel(root->Tuning("stickTravel", 80.0f)) {
    root->SetShown(isPhone);
    pad->OnPointer([this](const ui::PointerEvent& event) { OnPad(event); });
    for (const auto& button : kButtons) {
        root->Find(button.first)->OnPointer([this, action = button.second](const ui::PointerEvent& event) {
            if (event.kind == Kind::Down || event.kind == Kind::Up)
                input.SetTouchButton(action, event.kind == Kind::Down);
        });
    }
}

void IOSOnlyMobileControls::OnPad(const ui::PointerEvent& event) {
    if (event.kind == Kind::Up) MoveStick({});
    // A drag that goes on after the layer was blocked stops here, or it would push the stick
    // again.
    if ((event.kind != Kind::Down && event.kind != Kind::Drag) || !root->IsShown()) return;
    const Vec2 push = (event.position - pad->Size() / 2) / stickTravel;
    // With a travel of 80, a touch 40 from the centre gives 0.5, and one 160 away gives 2, cut to
    // 1. Dividing by at least 1 leaves short pushes short.
    MoveStick(push / std::max(push.Length(), 1.0f));
}

void IOSOnlyMobileControls::MoveStick(Vec2 stick) {
    knob->SetOffset(stick * stickTravel);
    // The facade's y points up, the layout's down.
    input.SetTouchStick({stick.x, -stick.y});
}

void IOSOnlyMobileControls::SetBlocked(bool blocked) {
    root->SetShown(isPhone && !blocked);
    if (!blocked) return;
    MoveStick({});
    for (const auto& button : kButtons) input.SetTouchButton(button.second, false);
}

}  // namespace gorvane
