#pragma once

#include <bitset>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace gorvane {

/// Every key and button, grouped by device.
// clang-format off
enum class Key {
    Up, Down, Left, Right, W, A, S, D, Q, E, Z, X, Enter, KeypadEnter, Space, Escape, F11, OtherKey,
    PadUp, PadDown, PadLeft, PadRight, PadSouth, PadEast, PadLeftShoulder, PadRightShoulder, OtherPadButton,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

class KeySet {
public:
    KeySet() = default;
    KeySet(std::initializer_list<Key> keys) {
        for (const Key key : keys) Set(key, true);
    }

    static KeySet Keyboard() { return Span(Key::Up, Key::OtherKey); }
    static KeySet Gamepad() { return Span(Key::PadUp, Key::OtherPadButton); }
    static KeySet Mouse() { return Span(Key::MouseLeft, Key::MouseMiddle); }

    bool Has(Key key) const { return bits[static_cast<std::size_t>(key)]; }
    bool HasAny(KeySet keys) const { return (bits & keys.bits).any(); }
    bool Empty() const { return bits.none(); }
    void Set(Key key, bool on) { bits[static_cast<std::size_t>(key)] = on; }

    KeySet operator|(KeySet other) const { return other.bits |= bits, other; }

private:
    static KeySet Span(Key first, Key last) {
        KeySet keys;
        for (auto i = static_cast<int>(first); i <= static_cast<int>(last); ++i) keys.bits[i] = true;
        return keys;
    }

    std::bitset<static_cast<std::size_t>(Key::MouseMiddle) + 1> bits;
};

/// A finger, or the mouse with its left button. Positions are screen pixels.
struct Pointer {
    int id = 0;
    Vec2 position = {};
    Vec2 movement = {};
    bool began = false;
    bool ended = false;
    /// Let go of because the window lost the focus: the press ends, and clicks nothing.
    bool cancelled = false;
};

struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };
    Kind kind = Kind::Insert;
    std::string text = {};
};

/// What the devices did in one frame.
struct InputState {
    /// A press shorter than a frame is both pressed and held for one frame.
    KeySet held;
    KeySet pressed;
    /// The gamepad's left stick, y up; zero at rest.
    Vec2 stick;

    Pointer mouse{.id = -1};
    /// Notches, positive away from the player.
    float wheel = 0;
    /// A lifted finger stays for one frame, marked as ended.
    std::vector<Pointer> touches;

    std::vector<TextEdit> edits;
    /// What an input method is putting together and has not yet committed.
    std::string composition;

    /// The application regained the focus, or came back from a pause.
    bool resumed = false;
    bool quitRequested = false;
};

/// Turns a host's events, which arrive at any time, into one `InputState` a frame.
///
/// Keys taken in turn keep their turns: once a key has come up in a frame, the keys that go down after it wait for the
/// next frame, and a key pressed again waits until a frame has shown it up. So taps made while a frame stalled are each
/// seen, in their order.
class InputRecorder {
public:
    void KeyDown(Key key) { Change({key, true}); }
    void KeyUp(Key key) { Change({key, false}); }
    /// The window lost the focus, and with it every release of the mouse's buttons that would follow.
    void LetGoOfMouse();
    void MoveStick(Vec2 stick) { next.stick = stick; }
    void MoveMouse(Vec2 position) { Move(next.mouse, position); }
    void TurnWheel(float notches) { next.wheel += notches; }
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id);
    void Edit(TextEdit edit) { next.edits.push_back(std::move(edit)); }
    void Compose(std::string text) { next.composition = std::move(text); }
    bool IsComposing() const { return !next.composition.empty(); }
    void Resume() { next.resumed = true; }
    void RequestQuit() { next.quitRequested = true; }

    InputState TakeFrame();

private:
    struct KeyChange {
        Key key;
        bool down;
    };

    static void Move(Pointer& pointer, Vec2 position);
    void Change(KeyChange change);

    InputState next;
    KeySet down;
    /// Changes held back for a later frame, oldest first.
    std::deque<KeyChange> waiting;
    /// A key has come up in the frame being recorded, or was let go of within the last one and shows up only now.
    bool keyCameUp = false;
    bool mouseWasHeld = false;
};

}  // namespace gorvane
