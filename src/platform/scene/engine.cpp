#include "platform/scene/engine.h"

#include "platform/base/log.h"

namespace gorvane {

Engine::Engine(Host& device) : host(device), stage(device.files, device.mediaFolder, device.typefaces) {}

void Engine::Step() {
    // Rather than stall its first frame, a scene loads a few frames late while the display prepares its pictures.
    // Meanwhile the game stands still and the last picture stays, as it would through one long frame. The first
    // scene has no picture to stay, and does not wait.
    const bool waits = scenes.Count() > 0 && scenes.HasPendingChanges() && host.display.IsPreparing();
    if (waits && heldFrames < kMostHeldFrames) {
        if (heldFrames++ == 0) log::Info("[Scene] waiting for pictures");
        return;
    }
    if (heldFrames > 0) log::Info("[Scene] waited {} frames for pictures", std::exchange(heldFrames, 0));
    clock.Tick();
    stage.time = clock.gameTime;
    scenes.ApplyChanges();

    devices = host.input.Poll();
    if (devices.quitRequested) Quit();
    try {
        stage.HandleInput(devices);
    } catch (const std::exception& error) {
        // The handlers of buttons and fields are a controller's code too.
        log::Error("[Scene] {}: {}", scenes.TopName(), error.what());
    }

    earlyUpdate.Raise();
    scenes.Update();
    scheduler.ResumeDue();
    scenes.LateUpdate();
    lateUpdate.Raise();
    scheduler.ResumeAtEndOfFrame();

    const ui::Ref<ui::TextField> field = stage.ActiveField();
    host.input.SetTextEntry(field ? std::optional(field->ScreenRect()) : std::nullopt);
    log::Flush();
}

void Engine::Present() {
    if (!host.display.IsWatched()) return;
    drawing.clear();
    stage.Draw(drawing);
    if (drawing == drawn && !host.display.IsDamaged()) return;
    host.display.Present(drawing);
    drawn.swap(drawing);
}

}  // namespace gorvane
