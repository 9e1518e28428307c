#pragma once

#include "platform/base/settings_store.h"
#include "platform/scene/engine.h"

namespace gorvane {

/// The one source of menu and movement input: keyboard, gamepad and on-screen controls as six actions.
/// The navigation vector has no dead zone and no repeat; those belong to each screen, but for the stage's selection,
/// which `DriveSelection` moves with a dead zone and a repeat of its own.
class PlayerInputFacade {
public:
    enum class Action { Submit, Cancel, LeftShoulder, RightShoulder };

    static constexpr float kDeadzone = 0.5f;
    /// A dead zone for the few screens that want the stick fully at rest.
    static constexpr float kAtRest = 0.01f;

    PlayerInputFacade(Engine& gameEngine, SettingsStore& settingsStore);

    /// x right, y up.
    Vec2 ReadNavigate() const;
    /// What `ReadNavigate` gave in the frame before this one.
    Vec2 ReadNavigateLastFrame() const { return lastNavigate; }
    Vec2 ReadMove() const;
    void SetInvertMoveY(bool invert);

    /// False in a frame in which the left (for Cancel, the right) mouse button went down.
    bool SubmitPressedThisFrame() const { return Pressed(Action::Submit) && !Devices().pressed.Has(Key::MouseLeft); }
    bool CancelPressedThisFrame() const { return Pressed(Action::Cancel) && !Devices().pressed.Has(Key::MouseRight); }
    bool LeftShoulderPressedThisFrame() const { return Pressed(Action::LeftShoulder); }
    bool RightShoulderPressedThisFrame() const { return Pressed(Action::RightShoulder); }
    bool SubmitIsPressed() const { return State(Action::Submit).held; }
    bool CancelIsPressed() const { return State(Action::Cancel).held; }
    bool LeftShoulderIsPressed() const { return State(Action::LeftShoulder).held; }
    bool RightShoulderIsPressed() const { return State(Action::RightShoulder).held; }

    /// Submit or Cancel went down, or a direction is held.
    bool AnyNow() const;
    /// The stick is within the dead zone, and neither Submit nor Cancel is held.
    bool AllReleased(float deadzone = kDeadzone) const;
    /// For the screens that take any key or button at all.
    const InputState& Devices() const { return engine.devices; }
    /// `keys` less F11, which switches the window and so moves no screen on.
    static KeySet LessWindowKey(KeySet keys) {
        keys.Set(Key::F11, false);
        return keys;
    }

    // For `co_await`. Each ends at once when it already holds in this frame.
    Wait AnyPress() const;
    Wait SubmitPress() const;
    Wait SubmitReleased() const;
    Wait EverythingReleased(float deadzone = kDeadzone) const;
    /// From the next frame on: a press, then everything at rest, then one frame more, so that the press that moves
    /// a page on is not heard by the next.
    Sequence<> NewPressAndRelease() const;

    /// For a panel that leaves its cursor to the buttons' links. Call it in every frame in which the keys belong to
    /// that panel: it moves the stage's selection, repeating while a direction is held, and submits the selection.
    void DriveSelection();
    /// Only the moving.
    void NavigateSelection();

    // What the on-screen controls do.
    void SetTouchStick(Vec2 stick) { touchStick = stick; }
    void SetTouchButton(Action action, bool down);

    /// Once a frame, before anything reads it.
    void Update();

private:
    struct ButtonState {
        bool held = false;
        bool pressed = false;
        bool touched = false;
        bool tapped = false;
    };

    const ButtonState& State(Action action) const { return buttons[static_cast<std::size_t>(action)]; }
    bool Pressed(Action action) const { return State(action).pressed; }
    Vec2 Stick() const { return touchStick != Vec2() ? touchStick : Devices().stick; }
    Vec2 DirectionKeys() const;

    Engine& engine;
    SettingsStore& settings;
    bool invertMoveY;
    std::array<ButtonState, 4> buttons;
    Vec2 touchStick;

    Vec2 navigate;
    Vec2 lastNavigate;
    std::optional<ui::Direction> direction;
    bool directionFires = false;
    double nextRepeatTime = 0;
};

}  // namespace gorvane
