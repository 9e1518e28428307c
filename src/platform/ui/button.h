#pragma once

#include <array>

#include "platform/base/signal.h"
#include "platform/ui/image.h"

namespace gorvane::ui {

enum class Direction { Up, Down, Left, Right };

/// An image that can be clicked and be the stage's selection.
/// It keeps its own state: "lit" while selected or lit by hand, else "disabled", "hover", or its resting state.
class Button : public Image {
public:
    enum class Event { Selected, Deselected, PointerEntered, PointerLeft, PointerClicked, Submitted };

    /// Replaces the handler of `Click`.
    void OnClick(std::function<void()> handler) { onClick = std::move(handler); }
    /// What a click and a submit come down to. Ignored unless the button is visible and interactable.
    void Click();
    /// A click made with the keyboard or gamepad.
    void Submit();

    void Select();
    bool IsSelected() const;
    void SetInteractable(bool on);
    bool IsInteractable() const { return interactable; }
    void SetLit(bool on) override;
    /// The state shown while nothing else applies, such as "chosen" for the option in force.
    void SetRestingState(std::string_view resting);

    /// Where the selection goes from here. A layout names the neighbours in `up`, `down`, `left` and `right`.
    void Link(Direction direction, Ref<Button> neighbour);
    Ref<Button> Neighbour(Direction direction) const;

    Signal<Event> events;

protected:
    bool Apply(const Attribute& attribute) override;
    bool TakesPointer() const override { return true; }
    void HandlePointer(const PointerEvent& event) override;

private:
    friend class Stage;

    struct Way {
        Ref<Button> button;
        std::string name;
    };

    Way& WayTo(Direction direction) { return ways[static_cast<std::size_t>(direction)]; }
    Ref<Button> Self() { return std::static_pointer_cast<Button>(weak_from_this().lock()); }
    void Notify(Event event);
    void RefreshState();

    std::function<void()> onClick;
    std::array<Way, 4> ways;
    std::string restingState;
    bool interactable = true;
    /// Whether pressing it with the pointer makes it the selection.
    bool selectable = true;
    bool lit = false;
    bool hovered = false;
};

}  // namespace gorvane::ui
