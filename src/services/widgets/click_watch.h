#pragma once

#include <optional>

#include "platform/scene/engine.h"

namespace gorvane {

/// Lets a widget read clicks the way it reads keys: by asking, in the frames in which the input is its own.
/// A click that nobody asks about in its frame is forgotten.
class ClickWatch {
public:
    explicit ClickWatch(Engine& engine)
        : clock(engine.clock),
          devices(engine.devices),
          subscription(engine.stage.buttonClicked.Subscribe([this](const auto& clicked) {
              button = clicked;
              frame = clock.frame;
              if (const std::optional<Vec2> at = PointerLetGo()) lastPointerClick = {*at, clock.realTime, frame};
          })) {}
    ClickWatch(const ClickWatch&) = delete;
    ClickWatch& operator=(const ClickWatch&) = delete;

    /// The button that was clicked in this frame, if any.
    ui::Ref<ui::Button> Clicked() const {
        return frame == clock.frame && !IsSecondOfDoubleClick() ? button : ui::Ref<ui::Button>();
    }
    bool Was(const ui::Ref<>& node) const { return node && Clicked() == node; }

    /// For something that opens where the pointer is, such as a question: when a click opened it, the second click of
    /// that double-click lands on it by chance, and is not heard.
    void IgnoreTheRestOfADoubleClick() { opener = lastPointerClick; }

private:
    struct PointerClick {
        Vec2 position;
        double time = 0;
        std::int64_t frame = -1;
    };

    /// As long as desktops commonly wait for a double-click's second click, and as far as a double tap may stray.
    static constexpr double kDoubleClickSeconds = 0.5;
    static constexpr float kDoubleClickReach = 48;

    /// Where the mouse or a finger was let go of in this frame; a click from the keys has none.
    std::optional<Vec2> PointerLetGo() const {
        if (devices.mouse.ended && !devices.mouse.cancelled) return devices.mouse.position;
        for (const Pointer& touch : devices.touches) {
            if (touch.ended && !touch.cancelled) return touch.position;
        }
        return std::nullopt;
    }

    bool IsSecondOfDoubleClick() const {
        if (!opener || !lastPointerClick || lastPointerClick->frame != frame) return false;
        const double after = lastPointerClick->time - opener->time;
        return after > 0 && after <= kDoubleClickSeconds &&
               (lastPointerClick->position - opener->position).Length() <= kDoubleClickReach;
    }

    const Clock& clock;
    const InputState& devices;
    ui::Ref<ui::Button> button;
    std::int64_t frame = -1;
    std::optional<PointerClick> lastPointerClick;
    std::optional<PointerClick> opener;
    Subscription subscription;
};

}  // namespace gorvane
