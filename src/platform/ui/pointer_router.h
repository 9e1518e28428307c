#pragma once

#include <map>

#include "platform/base/input_state.h"
#include "platform/ui/node.h"

namespace gorvane::ui {

/// Turns the mouse and the fingers into `PointerEvent`s for the nodes under them.
class PointerRouter {
public:
    explicit PointerRouter(Stage& owner) : stage(owner) {}

    void Route(const InputState& input);
    /// Every node held by a pointer hears it come up, without a click, and the pointer holds nothing until its next
    /// press.
    void LetGo();

private:
    /// A pointer that is down belongs to the node it went down on, until a scroll view takes over its drag.
    struct Grip {
        Ref<> node;
        Vec2 start;
    };

    void Follow(const Pointer& pointer);
    void Press(const Pointer& pointer);
    void Drag(const Pointer& pointer, Grip& grip);
    void Hover(const Pointer& mouse);
    Ref<> ReceiverAt(Vec2 point) const;
    static bool KeepsField(Ref<> node);
    static void Send(const Ref<>& receiver, PointerEvent::Kind kind, const Pointer& pointer);

    Stage& stage;
    std::map<int, Grip> grips;
    Ref<> hovered;
    /// A phone has no mouse, whose position then means nothing; nor has a player at the keys until he moves it.
    bool mouseSeen = false;
};

}  // namespace gorvane::ui
