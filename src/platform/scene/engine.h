#pragma once

#include "platform/host.h"
#include "platform/scene/scene_manager.h"

namespace gorvane {

/// The frame loop's body, and what it drives.
class Engine {
public:
    explicit Engine(Host& device);

    /// One sixtieth of a second of logic.
    void Step();
    /// Draws the stage while it is watched, unless it looks exactly as it did the last time and the display is not
    /// damaged.
    void Present();

    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    Host& host;
    Clock clock;
    /// This frame's keys, pointers and typing.
    InputState devices;
    Scheduler scheduler{clock};
    ui::Stage stage;
    SceneManager scenes{stage};

    /// For the objects that outlive the scenes: before the scenes' `Update`, and after their `LateUpdate`.
    Signal<> earlyUpdate;
    Signal<> lateUpdate;

private:
    /// The display can decode a scene's pictures before its first frame.
    Subscription preparing = scenes.foreseen.Subscribe(
        [this](const std::string& name) { host.display.Expect(stage.PicturesOf(name, scenes.PicturesAddedBy(name))); });
    ui::DrawList drawn;
    ui::DrawList drawing;
    bool quitting = false;
};

}  // namespace gorvane
