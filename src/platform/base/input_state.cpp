#include "platform/base/input_state.h"

namespace gorvane {

void InputRecorder::KeyDown(Key key) {
    down.Set(key, true);
    next.pressed.Set(key, true);
}

void InputRecorder::LetGoOfMouse() {
    for (const Key button : {Key::MouseLeft, Key::MouseRight, Key::MouseMiddle}) down.Set(button, false);
    next.mouse.cancelled = true;
}

void InputRecorder::Move(Pointer& pointer, Vec2 position) {
    pointer.movement = pointer.movement + position - pointer.position;
    pointer.position = position;
}

void InputRecorder::TouchDown(int id, Vec2 position) {
    next.touches.push_back({.id = id, .position = position, .began = true});
}

void InputRecorder::TouchMove(int id, Vec2 position) {
    for (Pointer& touch : next.touches) {
        if (touch.id == id && !touch.ended) Move(touch, position);
    }
}

void InputRecorder::TouchUp(int id) {
    for (Pointer& touch : next.touches) touch.ended = touch.ended || touch.id == id;
}

InputState InputRecorder::TakeFrame() {
    InputState frame = next;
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
    std::erase_if(next.touches, [](const Pointer& touch) { return touch.ended; });
    for (Pointer& touch : next.touches) touch = {.id = touch.id, .position = touch.position};
    return frame;
}

}  // namespace gorvane
