/*
 * Gathers input events into `next` and hands them out one frame at a time. `down` follows the keys
 * as they change, and a change that the current frame could not show apart is queued in `waiting`,
 * to be replayed once TakeFrame has taken its copy.
 */
#include "platform/base/input_state.h"

#include <utility>

namespace gorvane {

void InputRecorder::Change(KeyChange change) {
    // A press after a release would blur the two within one frame, so it waits, and every later
    // change waits behind it to keep the order. Of down, up, down, the last goes to a later frame.
    if (!waiting.empty() || (change.down && keyCameUp && !down.Has(change.key))) {
        waiting.push_back(change);
        return;
    }
    if (change.down) {
        next.pressed.Set(change.key, true);
    } else {
        keyCameUp = keyCameUp || down.Has(change.key);
    }
    down.Set(change.key, change.down);
}

void InputRecorder::LetGoOfMouse() {
    const KeySet mouse = KeySet::Mouse();
    // A queued press would otherwise put the button down again after it was let go.
    std::erase_if(waiting, [&](const KeyChange& change) { return mouse.Has(change.key); });
    for (const Key button : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle}) down.Set(button, false);
    next.mouse.cancelled = true;
}

void InputRecorder::Move(Pointer& pointer, Vec2 position) {
    // Adds up over the frame, and needs the old position: from 10 to 14 and then 11 makes 1.
    pointer.movement = pointer.movement + position - pointer.position;
    pointer.position = position;
}

void InputRecorder::TouchDown(int id, Vec2 position) {
    next.touches.push_back({.id = id, .position = position, .began = true});
}

void InputRecorder::TouchMove(int id, Vec2 position) {
    for (Pointer& touch : next.touches) {
        // An ended touch stays listed until the frame is taken, and must not move with a new one
        // of the same id.
        if (touch.id == id && !touch.ended) Move(touch, position);
    }
}

void InputRecorder::TouchUp(int id) {
    for (Pointer& touch : next.touches) touch.ended = touch.ended || touch.id == id;
}

InputState InputRecorder::TakeFrame() {
    InputState frame = next;
    // Adding the presses lets a key that went down and up within the frame count as held once.
    frame.held = down | next.pressed;
    frame.mouse.began = frame.pressed.Has(Key::MouseLeft);
    frame.mouse.ended = (mouseWasHeld || frame.mouse.began) && !down.Has(Key::MouseLeft);
    mouseWasHeld = down.Has(Key::MouseLeft);

    next.pressed = {};
    next.mouse.movement = {};
    next.mouse.cancelled = false;
    next.wheel = 0;
    next.edits.clear();
    next.resumed = false;
    // The copy in `frame` still has the ended touches, so their end is reported once.
    std::erase_if(next.touches, [](const Pointer& touch) { return touch.ended; });
    for (Pointer& touch : next.touches) touch = {.id = touch.id, .position = touch.position};

    keyCameUp = false;
    for (int each = 0; each <= static_cast<int>(Key::MouseMiddle); ++each) {
        const auto key = static_cast<Key>(each);
        // A key tapped within this frame was reported as held, so its next press must wait for a
        // frame that shows it up.
        keyCameUp = keyCameUp || (frame.held.Has(key) && !down.Has(key));
    }
    // The queue is emptied first, because Change queues everything while it is not; what still
    // does not fit goes back in.
    for (const KeyChange change : std::exchange(waiting, {})) Change(change);
    return frame;
}

}  // namespace gorvane
