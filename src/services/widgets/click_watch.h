#pragma once

#include "platform/scene/engine.h"

namespace gorvane {

/// Lets a widget read clicks the way it reads keys: by asking, in the frames in which the input is its own.
/// A click that nobody asks about in its frame is forgotten.
class ClickWatch {
public:
    explicit ClickWatch(Engine& engine)
        : clock(engine.clock), subscription(engine.stage.buttonClicked.Subscribe([this](const auto& clicked) {
              button = clicked;
              frame = clock.frame;
          })) {}
    ClickWatch(const ClickWatch&) = delete;
    ClickWatch& operator=(const ClickWatch&) = delete;

    /// The button that was clicked in this frame, if any.
    ui::Ref<ui::Button> Clicked() const { return frame == clock.frame ? button : ui::Ref<ui::Button>(); }
    bool Was(const ui::Ref<>& node) const { return node && Clicked() == node; }

private:
    const Clock& clock;
    ui::Ref<ui::Button> button;
    std::int64_t frame = -1;
    Subscription subscription;
};

}  // namespace gorvane
