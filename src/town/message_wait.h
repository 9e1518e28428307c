#pragma once

#include "services/input/player_input_facade.h"

namespace gorvane {

/// For `co_await`: until Submit, Cancel, a direction or a click dismisses a message. It tests at once.
inline Wait MessageDismissed(const PlayerInputFacade& input) {
    return Until([&input] { return input.AnyNow() || input.Devices().pressed.Has(Key::MouseLeft); });
}

}  // namespace gorvane
