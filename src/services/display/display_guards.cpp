/*
 * Polled once per update, these guards compare the window or the phone's orientation with what is
 * wanted and ask the display to change it.
 */
#include "services/display/display_guards.h"

namespace gorvane {
namespace {

constexpr float kWindowedScale = 0.9f;
constexpr Vec2 kSmallestWindow{320, 180};
constexpr double kLandscapeCheckInterval = 0.25;

bool IsLandscape(Orientation orientation) {
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
}

}  // namespace

void F11DisplayToggle::Update() {
    if (!engine.devices.pressed.Has(Key::F11)) return;
    Display& display = engine.host.display;
    // Any other mode leads back to full screen, so the window size below is worked out only when
    // leaving it.
    if (display.Mode() != WindowMode::FullscreenWindow) return display.EnterFullscreenWindow();
    const Vec2 size = display.NativeSize() * kWindowedScale;
    display.EnterWindow(
        {std::max(std::floor(size.x), kSmallestWindow.x), std::max(std::floor(size.y), kSmallestWindow.y)});
}

void AndroidLandscapeGuard::Update() {
    // Coming back to the app forces a check at once, without waiting for the interval.
    if (engine.devices.resumed) Check(true);
    if (engine.clock.realTime < nextCheckTime) return;
    nextCheckTime = engine.clock.realTime + kLandscapeCheckInterval;
    Check(false);
}

void AndroidLandscapeGuard::Check(bool force) {
    Display& display = engine.host.display;
    display.AllowLandscapeOnly();

    // The device's rotation wins over the reported orientation. If neither is landscape,
    // `lastLandscape` keeps its value, so the phone returns to the side it was last held on.
    const Orientation current = display.CurrentOrientation();
    const std::optional<int> quarterTurns = engine.host.bridge.DisplayRotation();
    if (quarterTurns == 1) {
        lastLandscape = Orientation::LandscapeLeft;
    } else if (quarterTurns == 3) {
        lastLandscape = Orientation::LandscapeRight;
    } else if (IsLandscape(current)) {
        lastLandscape = current;
    }
    if (force || !IsLandscape(current) || display.Size().x < display.Size().y) display.SetOrientation(lastLandscape);
}

}  // namespace gorvane
