#pragma once

#include <map>
#include <set>

#include "platform/sdl/mixer.h"
#include "platform/sdl/window.h"

namespace gorvane::sdl {

/// Keyboard, mouse, touch and gamepads, which may be plugged in and out at any time. It also passes SDL's events
/// to the sound, whose device may come and go too.
class EventPump : public Input {
public:
    EventPump(Window& gameWindow, Mixer& gameSound);

    InputState Poll() override;
    void SetTextEntry(std::optional<Rect> field) override;
    bool IsScreenKeyboardVisible() const override;

private:
    void OnKey(const SDL_KeyboardEvent& event);
    /// What an input method composes, and what it commits.
    void OnText(const SDL_Event& event);
    void OnPointer(const SDL_Event& event);
    void OnGamepad(const SDL_Event& event);
    void SetKey(Key key, bool down) { down ? recorder.KeyDown(key) : recorder.KeyUp(key); }
    void SetPadButton(SDL_JoystickID pad, int button, bool down);
    Vec2 StrongestStick() const;
    /// The strongest stick, or the farthest push of a flick that came and went between two frames.
    Vec2 StickOfTheFrame();
    void NoteStick(SDL_JoystickID pad, Uint8 axis, Sint16 value);
    void NoteTrigger(SDL_JoystickID pad, Uint8 axis, Sint16 value);

    Window& window;
    Mixer& sound;
    InputRecorder recorder;
    std::optional<Rect> textEntry;
    /// The keys that count as `Key::OtherKey` and are down.
    std::set<SDL_Scancode> otherKeys;
    /// What each key that is down pressed.
    std::map<SDL_Scancode, Key> pressedAs;
    struct Gamepad {
        Handle<SDL_GameController, SDL_GameControllerClose> handle;
        /// SDL's numbers of the buttons it holds down.
        std::set<int> held;
        /// The left stick as its events told it, which may have moved on since.
        Cell stick;
    };
    std::map<SDL_JoystickID, Gamepad> gamepads;
    /// The farthest any left stick was pushed in the events of this frame.
    Vec2 farthestPush;
    /// The stick reported in the last frame.
    Vec2 lastStick;
};

}  // namespace gorvane::sdl
