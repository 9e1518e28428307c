#pragma once

#include "services/widgets/grid_cursor.h"

namespace gorvane {

/// Gives a list the input from the next frame on. True for Submit, false for Cancel.
/// `onPush` hears every push, even one that leads nowhere.
template <class List>
Sequence<bool> Choose(List& list, std::function<void()> onPush) {
    for (;;) {
        co_await NextFrame();
        const CursorEvent event = list.Update();
        if (event == CursorEvent::Submitted || event == CursorEvent::Cancelled) {
            co_return event == CursorEvent::Submitted;
        }
        if (event != CursorEvent::None) onPush();
    }
}

}  // namespace gorvane
