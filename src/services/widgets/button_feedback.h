#pragma once

#include "services/audio/global_bgm_manager.h"

namespace gorvane {

/// Makes a button play its own sound, the tuning value `seClip`, when it is submitted with keyboard or gamepad.
/// The template "ButtonWithSE" gives it the yellow highlight.
[[nodiscard]] Subscription ButtonWithSE(const ui::Ref<ui::Button>& button, GlobalBGMManager& music);

/// Brightens and slightly enlarges a button while it is selected or under the pointer, with the cursor sound.
/// The button's tuning may set `selectedColor`, `deselectedColor`, `selectedScale` and `normalScale`.
[[nodiscard]] Subscription UISelectHighlight(const ui::Ref<ui::Button>& button, GlobalBGMManager& music);

}  // namespace gorvane
