/*
 * Shifts the content by a scroll distance and draws over it a thin bar whose thumb mirrors that
 * distance. A drag changes it in one of two ways, settled when the press lands: on the content it
 * pulls the content along, on the bar it moves the thumb. The limit is worked out afresh from the
 * content's size, so the stored distance can lie beyond it and is read through the clamping
 * getter.
 */
#include "platform/ui/scroll_view.h"

namespace gorvane::ui {
namespace {

constexpr float kBarThickness = 6;
/// How far from its edge a press takes hold of the bar, which is too thin to be hit on its own.
constexpr float kBarGrip = 20;
constexpr float kMinThumbLength = 40;
constexpr float kTrackOpacity = 0.2f;

}  // namespace

float ScrollView::MaxScroll() {
    return std::max(Along(axis, Content()->Size()) - ViewLength(), 0.0f);
}

void ScrollView::SetScroll(float units) {
    scroll = std::clamp(units, 0.0f, MaxScroll());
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
    // Less than one unit hidden counts as nothing to scroll. A press uses the same limit, so a bar
    // that is not drawn cannot be held.
    if (hidden < 1) return;
    const Rect area = LocalRect();
    const auto bar = [&](float start, float length) {
        return axis == Axis::Vertical ? Rect{area.width - kBarThickness, start, kBarThickness, length}
                                      : Rect{start, area.height - kBarThickness, length, kBarThickness};
    };
    brush.Fill(bar(0, ViewLength()), barColor.WithAlpha(barColor.a * kTrackOpacity));
    brush.Fill(bar(ThumbStart(), ThumbLength()), barColor);
}

float ScrollView::ThumbLength() {
    const float view = ViewLength();
    // The thumb is to the view as the view is to the whole: a view of 400 with 1200 hidden gives
    // 400 * 400 / 1600 = 100.
    return std::max(view * view / (view + MaxScroll()), kMinThumbLength);
}

float ScrollView::ThumbStart() {
    const float hidden = MaxScroll();
    return hidden > 0 ? (ViewLength() - ThumbLength()) * Scroll() / hidden : 0;
}

void ScrollView::HandlePointer(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: {
            const Axis across = axis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical;
            barHeld = MaxScroll() >= 1 && Along(across, event.position) >= Along(across, Size()) - kBarGrip;
            // Negative or longer than the thumb when the press lands on the track beside it; the
            // offset is kept, so the thumb does not jump to the hand.
            barGrip = Along(axis, event.position) - ThumbStart();
            break;
        }
        case PointerEvent::Kind::Drag: {
            // The thumb's room to travel, by which the drag inverts ThumbStart. It is 0 or less
            // when the view is no longer than the shortest thumb, and dividing by it must then be
            // avoided.
            const float track = ViewLength() - ThumbLength();
            if (!barHeld) {
                SetScroll(Scroll() - Along(axis, event.movement));
            } else if (track > 0) {
                // On the bar the thumb stays under the hand, where it was gripped, and the list goes the other way.
                SetScroll((Along(axis, event.position) - barGrip) * MaxScroll() / track);
            }
            break;
        }
        case PointerEvent::Kind::Up: barHeld = false; break;
        default: break;
    }
}

}  // namespace gorvane::ui
