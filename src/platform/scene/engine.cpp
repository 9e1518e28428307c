/*
 * Runs each step in a fixed order: scene changes, input, updates, then the sequences that wait for
 * the end of the frame. A scene asked for after the changes were applied therefore opens in the
 * next step.
 */
#include "platform/scene/engine.h"

#include "platform/base/log.h"

namespace gorvane {

Engine::Engine(Host& device) : host(device), stage(device.files, device.mediaFolder, device.typefaces) {}

void Engine::Step() {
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

    // Asked after all updates, so that a field opened or closed in this frame counts.
    const ui::Ref<ui::TextField> field = stage.ActiveField();
    host.input.SetTextEntry(field ? std::optional(field->ScreenRect()) : std::nullopt);
}

void Engine::Present() {
    if (!host.display.IsWatched()) return;
    drawing.clear();
    stage.Draw(drawing);
    if (drawing == drawn && !host.display.IsDamaged()) return;
    host.display.Present(drawing);
    // Only a list that was presented becomes the one to compare with.
    drawn.swap(drawing);
}

}  // namespace gorvane
