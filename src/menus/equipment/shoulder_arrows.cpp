/*
 * Turns a shoulder press or a click on an arrow into a step of -1, +1 or 0 for the caller, and
 * flashes the arrow that was used.
 */
#include "menus/equipment/shoulder_arrows.h"

namespace gorvane {

int ShoulderArrows::Update() {
    if (!root->IsShown()) return 0;
    if (rightFirst && Used(right, input.RightShoulderPressedThisFrame())) return 1;
    if (Used(left, input.LeftShoulderPressedThisFrame())) return -1;
    return !rightFirst && Used(right, input.RightShoulderPressedThisFrame()) ? 1 : 0;
}

bool ShoulderArrows::Used(Arrow& arrow, bool pressed) {
    if (!pressed && !clicks.Was(arrow.button)) return false;
    // A flash still running would otherwise clear the state in the middle of the new one.
    arrow.flash.Stop();
    arrow.flash = sequences.Start(FlashArrow(arrow.button->Find("image")));
    return true;
}

Sequence<> ShoulderArrows::FlashArrow(ui::Ref<> image) const {
    image->SetState("flash");
    co_await Seconds(arrowFlashDuration);
    image->SetState("");
}

}  // namespace gorvane
