/*
 * Merges keys, gamepad and touch into button states, a navigation vector and a repeating menu
 * direction. Update works out button edges and the direction's timing once a frame, and the waits
 * and selection methods build on them. ReadNavigate and ReadMove look at the devices at each call
 * instead; there keys win over the touch stick, which wins over the device stick.
 */
#include "services/input/player_input_facade.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

constexpr std::string_view kPrefInvertMoveY = "InvertMoveY";
constexpr float kAnyDirectionSquared = 0.01f;
constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.1;

KeySet KeysOf(PlayerInputFacade::Action action) {
    switch (action) {
        using enum PlayerInputFacade::Action;
        case Submit: return {Key::Enter, Key::KeypadEnter, Key::Space, Key::Z, Key::PadSouth};
        case Cancel: return {Key::Escape, Key::X, Key::PadEast};
        case LeftShoulder: return {Key::Q, Key::PadLeftShoulder};
        default: return {Key::E, Key::PadRightShoulder};
    }
}

/// Whether a key of the set was already down before this frame: the action it belongs to is held, and another of its
/// keys going down does not press it again.
bool HeldBefore(const InputState& devices, KeySet keys) {
    for (int each = 0; each <= static_cast<int>(Key::MouseMiddle); ++each) {
        const auto key = static_cast<Key>(each);
        // With Enter held, Space going down finds Enter here, so Submit is not pressed anew.
        if (keys.Has(key) && devices.held.Has(key) && !devices.pressed.Has(key)) return true;
    }
    return false;
}

/// Stretches the stick's useful travel over 0..1.
Vec2 WithStickDeadzone(Vec2 stick) {
    constexpr float kInner = 0.125f;
    constexpr float kOuter = 0.925f;
    const float length = stick.Length();
    // A length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5, and 0.925 or more gives 1. Dividing by
    // the length keeps the direction, and the inner limit keeps a zero length out of the division.
    return length > kInner ? stick * (Clamp01((length - kInner) / (kOuter - kInner)) / length) : Vec2();
}

std::optional<ui::Direction> DirectionOf(Vec2 push) {
    if (push.Length() <= PlayerInputFacade::kDeadzone) return std::nullopt;
    if (std::abs(push.x) > std::abs(push.y)) return push.x > 0 ? ui::Direction::Right : ui::Direction::Left;
    return push.y > 0 ? ui::Direction::Up : ui::Direction::Down;
}

}  // namespace

PlayerInputFacade::PlayerInputFacade(Engine& gameEngine, SettingsStore& settingsStore)
    : engine(gameEngine), settings(settingsStore), invertMoveY(settings.GetInt(kPrefInvertMoveY) == 1) {}

void PlayerInputFacade::Update() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ButtonState& button = buttons[i];
        const KeySet keys = KeysOf(static_cast<Action>(i));
        // A touch that went down and up between two updates lives on in tapped, so it still gives
        // one frame of pressed, and of held with it.
        button.pressed =
            std::exchange(button.tapped, false) || (Devices().pressed.HasAny(keys) && !HeldBefore(Devices(), keys));
        button.held = button.pressed || button.touched || Devices().held.HasAny(keys);
    }

    lastNavigate = std::exchange(navigate, ReadNavigate());
    const auto previous = std::exchange(direction, DirectionOf(navigate));
    const double now = engine.clock.realTime;
    // A direction held from second 10 fires at 10, 10.5, 10.6 and so on. After a release or a turn
    // it differs from the previous one, so it fires at once and starts with the long delay again.
    directionFires = direction && (direction != previous || now >= nextRepeatTime);
    if (directionFires) nextRepeatTime = now + (direction == previous ? kRepeatInterval : kRepeatDelay);
}

void PlayerInputFacade::SetTouchButton(Action action, bool down) {
    ButtonState& button = buttons[static_cast<std::size_t>(action)];
    button.touched = down;
    button.tapped = button.tapped || down;
}

Vec2 PlayerInputFacade::DirectionKeys() const {
    const auto held = [&](KeySet keys) { return Devices().held.HasAny(keys) ? 1.0f : 0.0f; };
    const Vec2 sum{held({Key::Right, Key::D, Key::PadRight}) - held({Key::Left, Key::A, Key::PadLeft}),
                   held({Key::Up, Key::W, Key::PadUp}) - held({Key::Down, Key::S, Key::PadDown})};
    // Opposite keys cancel out, and two at right angles give about 0.71 on each axis, so a
    // diagonal is no longer than a straight push.
    return sum == Vec2() ? sum : sum / sum.Length();
}

Vec2 PlayerInputFacade::ReadNavigate() const {
    const Vec2 keys = DirectionKeys();
    return keys != Vec2() ? keys : Stick();
}

Vec2 PlayerInputFacade::ReadMove() const {
    const Vec2 keys = DirectionKeys();
    // The dead zone and the inversion apply to the stick only, not to keys.
    return keys != Vec2() ? keys : WithStickDeadzone(Stick()) * Vec2{1, invertMoveY ? -1.0f : 1.0f};
}

void PlayerInputFacade::SetInvertMoveY(bool invert) {
    invertMoveY = invert;
    settings.SetInt(kPrefInvertMoveY, invert ? 1 : 0);
}

bool PlayerInputFacade::AnyNow() const {
    return SubmitPressedThisFrame() || CancelPressedThisFrame() ||
           ReadNavigate().SquaredLength() > kAnyDirectionSquared;
}

bool PlayerInputFacade::AllReleased(float deadzone) const {
    return ReadNavigate().SquaredLength() <= deadzone * deadzone && !SubmitIsPressed() && !CancelIsPressed();
}

Wait PlayerInputFacade::AnyPress() const {
    return Until([this] { return AnyNow(); });
}

Wait PlayerInputFacade::SubmitPress() const {
    return Until([this] { return SubmitPressedThisFrame(); });
}

Wait PlayerInputFacade::SubmitReleased() const {
    return Until([this] { return !SubmitIsPressed(); });
}

Wait PlayerInputFacade::EverythingReleased(float deadzone) const {
    return Until([this, deadzone] { return AllReleased(deadzone); });
}

Sequence<> PlayerInputFacade::NewPressAndRelease() const {
    // Steps past a press of the current frame. A direction still held counts as a press in the
    // next one, since AnyNow asks for no fresh push.
    co_await NextFrame();
    co_await AnyPress();
    co_await EverythingReleased(kAtRest);
    co_await NextFrame();
}

void PlayerInputFacade::NavigateSelection() {
    // Clearing the flag lets one firing move the selection once, however often this is called
    // before the next Update.
    if (std::exchange(directionFires, false) && direction) engine.stage.MoveSelection(*direction);
}

void PlayerInputFacade::DriveSelection() {
    // Moving comes first, so a Submit in the same frame goes to the new selection.
    NavigateSelection();
    if (SubmitPressedThisFrame()) engine.stage.Selection()->Submit();
}

}  // namespace gorvane
