#include "platform/ui/pointer_router.h"

#include "platform/ui/scroll_view.h"
#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

using Kind = PointerEvent::Kind;

constexpr float kDragThresholdPixels = 10;
constexpr float kUnitsPerWheelNotch = 90;

Ref<ScrollView> ScrollViewAround(Ref<> node) {
    while (node && !node.As<ScrollView>()) node = node->Parent();
    return node.As<ScrollView>();
}

}  // namespace

void PointerRouter::Route(const InputState& input) {
    if (input.wheel != 0) {
        const Ref<ScrollView> view = ScrollViewAround(stage.NodeAt(input.mouse.position));
        view->SetScroll(view->Scroll() - input.wheel * kUnitsPerWheelNotch);
    }
    const bool mouseMoved = input.mouse.movement != Vec2() || input.mouse.began;
    // A player who turns to the keys or a pad has put the mouse down: what lies under it is lit no more, and nothing
    // that opens there later is, until it moves again. The key that fills the screen moves through nothing.
    KeySet steering = KeySet::Keyboard() | KeySet::Gamepad();
    steering.Set(Key::F11, false);
    const bool keysTookOver = input.pressed.HasAny(steering) || input.stick != Vec2();
    if (keysTookOver && !mouseMoved && std::exchange(mouseSeen, false)) {
        Send(std::exchange(hovered, {}), Kind::Exit, input.mouse);
    }
    mouseSeen = mouseSeen || mouseMoved;
    // What lies under a mouse that stays where it is changes too: a list scrolls, a panel opens or its rows close up,
    // the window takes a new size.
    if (mouseSeen) Hover(input.mouse);
    Follow(input.mouse);
    for (const Pointer& touch : input.touches) Follow(touch);
}

void PointerRouter::LetGo() {
    for (const auto& [id, grip] : std::exchange(grips, {})) Send(grip.node, Kind::Up, {.id = id, .cancelled = true});
}

void PointerRouter::Follow(const Pointer& pointer) {
    if (pointer.began) Press(pointer);
    const auto held = grips.find(pointer.id);
    if (held == grips.end()) return;
    if (!pointer.began && pointer.movement != Vec2()) Drag(pointer, held->second);
    if (!pointer.ended) return;

    const Ref<> node = held->second.node;
    grips.erase(held);
    Send(node, Kind::Up, pointer);
    if (!pointer.cancelled && ReceiverAt(pointer.position) == node) Send(node, Kind::Click, pointer);
}

void PointerRouter::Press(const Pointer& pointer) {
    if (const auto unfinished = grips.find(pointer.id); unfinished != grips.end()) {
        Send(unfinished->second.node, Kind::Up, pointer);
    }
    const Ref<> node = ReceiverAt(pointer.position);
    grips[pointer.id] = {node, pointer.position};
    if (const auto field = stage.ActiveField().Lock(); field && node.Lock() != field && !KeepsField(node)) {
        field->Finish(field->onEndEdit);
    }
    Send(node, Kind::Down, pointer);
}

void PointerRouter::Drag(const Pointer& pointer, Grip& grip) {
    const Ref<ScrollView> view = ScrollViewAround(grip.node);
    if (view && view != grip.node && (pointer.position - grip.start).Length() >= kDragThresholdPixels) {
        Send(std::exchange(grip.node, view), Kind::Up, pointer);
        // The view learns where the hand went down, which may have been on its bar, over a row.
        Pointer pressed = pointer;
        pressed.position = grip.start;
        Send(view, Kind::Down, pressed);
    }
    Send(grip.node, Kind::Drag, pointer);
}

bool PointerRouter::KeepsField(Ref<> node) {
    while (node && !node->keepsField) node = node->Parent();
    return static_cast<bool>(node);
}

void PointerRouter::Hover(const Pointer& mouse) {
    const Ref<> node = ReceiverAt(mouse.position);
    if (node == hovered) return;
    Send(std::exchange(hovered, node), Kind::Exit, mouse);
    Send(node, Kind::Enter, mouse);
}

Ref<> PointerRouter::ReceiverAt(Vec2 point) const {
    Ref<> node = stage.NodeAt(point);
    while (node && !node->TakesPointer()) node = node->Parent();
    return node;
}

void PointerRouter::Send(const Ref<>& receiver, Kind kind, const Pointer& pointer) {
    const auto node = receiver.Lock();
    if (!node) return;
    const Space space = node->ScreenSpace();
    if (space.scale > 0) node->HandlePointer({kind, space.ToLocal(pointer.position), pointer.movement / space.scale});
}

}  // namespace gorvane::ui
