#include "platform/ui/scroll_view.h"

#include "platform/ui/stage.h"

namespace gorvane::ui {
namespace {

constexpr float kBarThickness = 6;
constexpr float kMinThumbLength = 40;
constexpr float kTrackOpacity = 0.2f;

}  // namespace

float ScrollView::MaxScroll() {
    return std::max(Along(axis, Content()->Size()) - ViewLength(), 0.0f);
}

void ScrollView::SetScroll(float units) {
    const float before = Scroll();
    scroll = std::clamp(units, 0.0f, MaxScroll());
    if (Scroll() != before && OwnStage()) OwnStage()->NodesMoved();
}

bool ScrollView::Apply(const Attribute& a) {
    // clang-format off
    if (a.Is("axis")) axis = a.Choice<Axis>({"horizontal", "vertical"});
    else if (a.Is("barColor")) barColor = a.Colour();
    else return Node::Apply(a);
    // clang-format on
    return true;
}

Space ScrollView::SpaceOfChildren(Space own) {
    own.origin = own.ToScreen(axis == Axis::Vertical ? Vec2{0, -Scroll()} : Vec2{-Scroll(), 0});
    return own;
}

void ScrollView::DrawOverChildren(const Brush& brush) {
    const float hidden = MaxScroll();
    if (hidden < 1) return;
    const Rect area = LocalRect();
    const auto bar = [&](float start, float length) {
        return axis == Axis::Vertical ? Rect{area.width - kBarThickness, start, kBarThickness, length}
                                      : Rect{start, area.height - kBarThickness, length, kBarThickness};
    };
    const float view = ViewLength();
    const float thumb = std::max(view * view / (view + hidden), kMinThumbLength);
    brush.Fill(bar(0, view), barColor.WithAlpha(barColor.a * kTrackOpacity));
    brush.Fill(bar((view - thumb) * Scroll() / hidden, thumb), barColor);
}

void ScrollView::HandlePointer(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Drag) SetScroll(Scroll() - Along(axis, event.movement));
}

}  // namespace gorvane::ui
