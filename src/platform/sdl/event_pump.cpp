#include "platform/sdl/event_pump.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace gorvane::sdl {
namespace {

/// No real stick comes back to exactly zero, and several screens wait until it has. A pad's stick may come to rest
/// anywhere within about a quarter of its travel, in any direction, even when new.
constexpr float kStickSlack = 0.25f;
/// A stick pushed out at least this far and let back while a frame stalled is still a push, seen for one frame; less
/// is a stick at rest that trembles.
constexpr float kLeastFlick = 0.5f;

/// A trigger is a button that is down once pulled half way, and up again once let back below three eighths, so that
/// a finger resting on it near the point does not press it over and over.
constexpr Sint16 kTriggerDown = SDL_JOYSTICK_AXIS_MAX / 2;
constexpr Sint16 kTriggerUp = SDL_JOYSTICK_AXIS_MAX / 8 * 3;
/// The triggers' numbers among the buttons, after SDL's own.
constexpr int TriggerButton(Uint8 axis) {
    return SDL_CONTROLLER_BUTTON_MAX + axis;
}

/// Such a pad stays silent; the player is told why, and how to map it.
void WarnOfUnmappedJoystick(int deviceIndex) {
    SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(deviceIndex);
    // The id carries a checksum of the name, with which SDL would not match the mapping.
    id.data[2] = id.data[3] = 0;
    char guid[33];
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    log::Warning(
        "[Input] \"{}\" is not known as a gamepad and goes unheard; to use it, give SDL_GAMECONTROLLERCONFIG a "
        "mapping that begins \"{},{},\"",
        name ? name : "", guid, name ? name : "pad");
}

// The keys that are not letters count by their place; the letters below are also found here by the place they have
// on an English keyboard.
constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_Q, Key::Q},          {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_Z, Key::Z},          {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_F11, Key::F11},
};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}};

using Edit = TextEdit::Kind;
constexpr std::pair<int, Edit> kEdits[] = {
    {SDL_SCANCODE_BACKSPACE, Edit::Backspace}, {SDL_SCANCODE_DELETE, Edit::Delete},
    {SDL_SCANCODE_LEFT, Edit::Left},           {SDL_SCANCODE_RIGHT, Edit::Right},
    {SDL_SCANCODE_HOME, Edit::Home},           {SDL_SCANCODE_END, Edit::End},
    {SDL_SCANCODE_RETURN, Edit::Submit},       {SDL_SCANCODE_KP_ENTER, Edit::Submit},
    {SDL_SCANCODE_ESCAPE, Edit::Cancel},
};

template <class Value, std::size_t Size>
std::optional<Value> LookUp(const std::pair<int, Value> (&table)[Size], int code) {
    const auto* found = std::ranges::find(table, code, &std::pair<int, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

/// The screens name the letter keys by their letters, so a letter key counts by the letter that the layout puts on it:
/// Z confirms on a French or German keyboard too. A layout that puts a letter of another script there, or none that
/// SDL knows, leaves the key its English letter; one that puts a sign there has moved that letter elsewhere.
Key KeyOf(const SDL_Keysym& keysym) {
    static constexpr std::pair<int, Key> kLetters[] = {
        {SDLK_w, Key::W}, {SDLK_a, Key::A}, {SDLK_s, Key::S}, {SDLK_d, Key::D},
        {SDLK_q, Key::Q}, {SDLK_e, Key::E}, {SDLK_z, Key::Z}, {SDLK_x, Key::X},
    };
    const SDL_Keycode letter = keysym.sym;
    if (letter >= SDLK_a && letter <= SDLK_z) return LookUp(kLetters, letter).value_or(Key::OtherKey);
    const bool letterPlace = keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z;
    if (letterPlace && letter != SDLK_UNKNOWN && letter < 0x80) return Key::OtherKey;
    return LookUp(kKeys, keysym.scancode).value_or(Key::OtherKey);
}

Key PadKey(int button) {
    return LookUp(kPadButtons, button).value_or(Key::OtherPadButton);
}

/// A pointer that SDL makes of the other device when the environment asks it to: the game reads the fingers and the
/// mouse as they are, so an imitation would be a second pointer for the same hand, and click or scroll twice.
bool IsImitation(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default: return false;
    }
}

}  // namespace

EventPump::EventPump(Window& gameWindow, Mixer& gameSound) : window(gameWindow), sound(gameSound) {
    // Otherwise an input method's composition is cut to SDL's 32 bytes, or sent in pieces that each replace the last.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_StopTextInput();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::Warning("[Input] no gamepads: {}", SDL_GetError());
}

InputState EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        window.Notice(event);
        sound.Notice(event);
        OnPointer(event);
        OnGamepad(event);
        OnText(event);
        switch (event.type) {
            case SDL_QUIT: recorder.RequestQuit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_APP_DIDENTERFOREGROUND: recorder.Resume(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) recorder.Resume();
                // SDL lets go of the keys by itself, but a button let go of in another window never comes back up.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) recorder.LetGoOfMouse();
                break;
            default: break;
        }
    }
    sound.Tend();
    recorder.MoveStick(StickOfTheFrame());
    return recorder.TakeFrame();
}

Vec2 EventPump::StickOfTheFrame() {
    const Vec2 stick = StrongestStick();
    const bool flicked = lastStick == Vec2() && stick == Vec2() && farthestPush.Length() >= kLeastFlick;
    lastStick = flicked ? farthestPush : stick;
    farthestPush = {};
    return lastStick;
}

void EventPump::OnKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    Key key = KeyOf(event.keysym);
    // A key lets go of what it pressed, even when the layout was switched while it was held.
    if (const auto pressed = pressedAs.find(code); !down && pressed != pressedAs.end()) {
        key = pressed->second;
        pressedAs.erase(pressed);
    }

    // While a text is being typed the keys belong to it, and press nothing in the game.
    if (textEntry && down && key != Key::F11) {
        const auto edit = LookUp(kEdits, code);
        const bool repeatedEnding = event.repeat && (edit == Edit::Submit || edit == Edit::Cancel);
        if (edit && !repeatedEnding && !recorder.IsComposing()) recorder.Edit({*edit});
        return;
    }
    if (event.repeat) return;
    if (down) pressedAs[code] = key;
    if (key == Key::OtherKey && down) otherKeys.insert(code);
    if (!down) otherKeys.erase(code);
    if (down || key != Key::OtherKey || otherKeys.empty()) SetKey(key, down);
}

void EventPump::OnText(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTEDITING: recorder.Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT: {
            const Handle<char, SDL_free> text(event.editExt.text);
            recorder.Compose(text.get());
            break;
        }
        case SDL_TEXTINPUT:
            recorder.Compose({});
            recorder.Edit({Edit::Insert, event.text.text});
            break;
        default: break;
    }
}

void EventPump::OnPointer(const SDL_Event& event) {
    if (IsImitation(event)) return;
    const auto mouseAt = [&](int x, int y) { recorder.MoveMouse(Cell{x, y}.Centre() * window.PixelsPerPoint()); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & INT_MAX); };
    const auto fingerPosition = [&] { return Vec2{event.tfinger.x, event.tfinger.y} * window.Size(); };
    switch (event.type) {
        case SDL_MOUSEMOTION: mouseAt(event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: recorder.TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseAt(event.button.x, event.button.y);
            if (const auto key = LookUp(kMouseButtons, event.button.button)) SetKey(*key, event.button.state);
            break;
        case SDL_FINGERDOWN: recorder.TouchDown(finger(), fingerPosition()); break;
        case SDL_FINGERMOTION: recorder.TouchMove(finger(), fingerPosition()); break;
        case SDL_FINGERUP: recorder.TouchUp(finger()); break;
        default: break;
    }
}

void EventPump::OnGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                gamepads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].handle.reset(pad);
            }
            break;
        case SDL_JOYDEVICEADDED:
            if (!SDL_IsGameController(event.jdevice.which)) WarnOfUnmappedJoystick(event.jdevice.which);
            break;
        // SDL releases a pad's buttons before it reports the pad gone.
        case SDL_CONTROLLERDEVICEREMOVED: gamepads.erase(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetPadButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION:
            NoteStick(event.caxis.which, event.caxis.axis, event.caxis.value);
            NoteTrigger(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default: break;
    }
}

/// A key stays down while any pad holds a button that counts as it: the same button on a second pad, or another of
/// the buttons that count as `Key::OtherPadButton`.
void EventPump::SetPadButton(SDL_JoystickID pad, int button, bool down) {
    const auto found = gamepads.find(pad);
    if (found == gamepads.end()) return;
    std::set<int>& held = found->second.held;
    if (down ? !held.insert(button).second : held.erase(button) == 0) return;
    const Key key = PadKey(button);
    if (down) return recorder.KeyDown(key);
    for (const auto& [id, each] : gamepads) {
        if (std::ranges::any_of(each.held, [key](int other) { return PadKey(other) == key; })) return;
    }
    recorder.KeyUp(key);
}

void EventPump::NoteTrigger(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    if (value >= kTriggerDown) SetPadButton(pad, TriggerButton(axis), true);
    if (value < kTriggerUp) SetPadButton(pad, TriggerButton(axis), false);
}

void EventPump::NoteStick(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    const auto found = gamepads.find(pad);
    if (found == gamepads.end()) return;
    Cell& stick = found->second.stick;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = value;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -value;
    const Vec2 push = stick.Centre() / SDL_JOYSTICK_AXIS_MAX;
    if (push.SquaredLength() > farthestPush.SquaredLength()) farthestPush = push;
}

Vec2 EventPump::StrongestStick() const {
    Vec2 strongest;
    for (const auto& [id, pad] : gamepads) {
        const Cell raw{SDL_GameControllerGetAxis(pad.handle.get(), SDL_CONTROLLER_AXIS_LEFTX),
                       -SDL_GameControllerGetAxis(pad.handle.get(), SDL_CONTROLLER_AXIS_LEFTY)};
        const Vec2 stick = raw.Centre() / SDL_JOYSTICK_AXIS_MAX;
        if (stick.SquaredLength() > strongest.SquaredLength()) strongest = stick;
    }
    return strongest.Length() < kStickSlack ? Vec2() : strongest;
}

void EventPump::SetTextEntry(std::optional<Rect> field) {
    if (field == textEntry) return;
    if (field) {
        const Rect points =
            Rect::At(field->Origin() / window.PixelsPerPoint(), field->Size() / window.PixelsPerPoint());
        SDL_Rect place{RoundToInt(points.x), RoundToInt(points.y), RoundToInt(points.width), RoundToInt(points.height)};
        SDL_SetTextInputRect(&place);
        if (!textEntry) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
        recorder.Compose({});
    }
    textEntry = field;
}

bool EventPump::IsScreenKeyboardVisible() const {
    return SDL_IsScreenKeyboardShown(SDL_GetKeyboardFocus());
}

}  // namespace gorvane::sdl
