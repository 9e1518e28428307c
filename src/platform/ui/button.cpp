/*
 * Handles a button's clicks, selection and visible state. Pointer events and Submit both lead to
 * Click, then to Notify, which refreshes the state before raising the event. The stage holds the
 * selection, so IsSelected asks it each time.
 */
#include "platform/ui/button.h"

#include "platform/ui/stage.h"

namespace gorvane::ui {

void Button::Click() {
    if (!IsVisible() || !interactable) return;
    // Holding the button and a copy of its handler lets the handler replace itself or drop the
    // last other reference to the button.
    const auto self = shared_from_this();
    const auto handler = onClick;
    OwnStage()->buttonClicked.Raise(Self());
    if (handler) handler();
}

void Button::Submit() {
    const auto self = weak_from_this().lock();
    Click();
    Notify(Event::Submitted);
}

void Button::Select() {
    if (OwnStage()) OwnStage()->Select(Self());
}

bool Button::IsSelected() const {
    return OwnStage() && OwnStage()->Selection().Lock().get() == this;
}

void Button::SetInteractable(bool on) {
    interactable = on;
    RefreshState();
}

void Button::SetLit(bool on) {
    lit = on;
    RefreshState();
}

void Button::SetRestingState(std::string_view resting) {
    restingState = resting;
    RefreshState();
}

void Button::RefreshState() {
    // The order is the priority: a selected button shows "lit" even when it is not interactable.
    if (lit || IsSelected()) return SetState("lit");
    if (!interactable) return SetState("disabled");
    // A resting state hides the hover.
    SetState(hovered && restingState.empty() ? "hover" : std::string_view(restingState));
}

void Button::Notify(Event event) {
    RefreshState();
    events.Raise(event);
}

void Button::Link(Direction direction, Ref<Button> neighbour) {
    // The name is cleared because Neighbour would look it up before using the linked button.
    WayTo(direction) = {std::move(neighbour), {}};
}

Ref<Button> Button::Neighbour(Direction direction) const {
    const Way& way = ways[static_cast<std::size_t>(direction)];
    // The search starts at the parent and widens, so the nearest ancestor that finds the name
    // wins. If none does, the linked button is returned.
    for (Ref<> scope = Parent(); scope && !way.name.empty(); scope = scope->Parent()) {
        if (Ref<Button> named = scope->TryFind<Button>(way.name)) return named;
    }
    return way.button;
}

bool Button::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("selectable")) selectable = a.Flag();
    else if (a.Is("up")) WayTo(Direction::Up).name = a.value;
    else if (a.Is("down")) WayTo(Direction::Down).name = a.value;
    else if (a.Is("left")) WayTo(Direction::Left).name = a.value;
    else if (a.Is("right")) WayTo(Direction::Right).name = a.value;
    else return Image::Apply(a);
    // clang-format on
    return true;
}

void Button::HandlePointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Enter || event.kind == Kind::Exit) {
        hovered = event.kind == Kind::Enter;
        Notify(hovered ? Event::PointerEntered : Event::PointerLeft);
    } else if (event.kind == Kind::Down && interactable && selectable) {
        Select();
    } else if (event.kind == Kind::Click) {
        Click();
        Notify(Event::PointerClicked);
    }
    Node::HandlePointer(event);
}

}  // namespace gorvane::ui
