/*
 * Turns a child's index into a scroll position for the view around a list. The nearest scroll view
 * at or above the cells is found, the child's extent along that view's axis is measured, and the
 * rule picks the position to set. Least and SoftBand start from the present scroll and may keep
 * it; Centred and FourthRow do not read it.
 */
#include "services/widgets/scrolling.h"

#include "platform/ui/scroll_view.h"

namespace gorvane {
namespace {

constexpr float kBandStart = 0.35f;
constexpr float kBandEnd = 0.65f;
constexpr float kBandTolerance = 4;
constexpr int kRowsAboveCursor = 3;
constexpr int kVisibleRows = 6;

struct Span {
    float start;
    float end;
};

ui::Ref<ui::ScrollView> ViewAround(ui::Ref<> node) {
    while (node && !node.As<ui::ScrollView>()) node = node->Parent();
    return node.As<ui::ScrollView>();
}

Span SpanOf(const ui::Ref<>& cell, const ui::Ref<ui::ScrollView>& view) {
    const Rect frame = cell->FrameIn(view);
    const float start = Along(view->ScrollAxis(), frame.Origin());
    return {start, start + Along(view->ScrollAxis(), frame.Size())};
}

/// The nearest scroll position at which the cell lies within a band of the view.
float KeepWithin(Span band, float tolerance, Span cell, float scroll) {
    // With a band of 140 to 260, a tolerance of 4 and scroll 200, a cell from 500 to 560 ends past
    // 464, so the scroll becomes 300. The move goes to the band's edge itself; the tolerance only
    // decides whether to move.
    if (cell.start < scroll + band.start - tolerance) return cell.start - band.start;
    if (cell.end > scroll + band.end + tolerance) return cell.end - band.end;
    return scroll;
}

}  // namespace

void ScrollIntoView(const ui::Ref<>& cells, int index, Scrolling rule) {
    const ui::Ref<ui::ScrollView> view = ViewAround(cells);
    if (!view || !cells->Child(index)) return;
    const Span cell = SpanOf(cells->Child(index), view);
    const float length = view->ViewLength();
    switch (rule) {
        case Scrolling::Least: {
            const float margin = view->Tuning("scrollMargin", 0.0f);
            return view->SetScroll(KeepWithin({margin, length - margin}, 0, cell, view->Scroll()));
        }
        case Scrolling::Centred: return view->SetScroll((cell.start + cell.end - length) / 2);
        case Scrolling::SoftBand: {
            const Span band{kBandStart * length, kBandEnd * length};
            return view->SetScroll(KeepWithin(band, kBandTolerance, cell, view->Scroll()));
        }
        case Scrolling::FourthRow: {
            // The inner max keeps the upper bound from falling below 0 in a short list. Of 20
            // rows, index 7 puts row 4 on top, while index 19 stops at 14.
            const int top = std::clamp(index - kRowsAboveCursor, 0, std::max(cells->ChildCount() - kVisibleRows, 0));
            return view->SetScroll(SpanOf(cells->Child(top), view).start);
        }
    }
}

void ScrollToStart(const ui::Ref<>& cells) {
    ViewAround(cells)->SetScroll(0);
}

}  // namespace gorvane
