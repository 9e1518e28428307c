/*
 * Turns the input of one frame into a single event for a list of cells. An update checks cancel,
 * push, click and Submit in an order that the options can shift, and the first that applies ends
 * it. Moves go through one place that clamps the index, lights the cell and scrolls to it. The
 * latch and the record of frames read keep a push made elsewhere from moving this cursor.
 */
#include "services/widgets/grid_cursor.h"

namespace gorvane {

GridCursor::GridCursor(Game& owner, ui::Ref<> cells, CursorOptions cursorOptions)
    : Presenter(owner, std::move(cells)), options(cursorOptions), latch(options.pushes, options.diagonal) {
    Light();
}

CursorEvent GridCursor::Update() {
    // This comes before every return, so that each update counts as a frame read. After a gap, a
    // push that already stood in the last frame is held off, while one that starts now still
    // counts.
    if (turns.Resumes(clock.frame)) latch.HoldOff(input.ReadNavigateLastFrame());
    if (clock.frame == openedFrame) return CursorEvent::None;
    const bool cancelled = input.CancelPressedThisFrame();
    if (cancelled && options.cancel == CancelOrder::First) return CursorEvent::Cancelled;
    // Without cells there is nothing to move to or submit, but the player can still back out.
    if (!Current()) return cancelled ? CursorEvent::Cancelled : CursorEvent::None;
    if (options.submitBeforePush && input.SubmitPressedThisFrame()) return CursorEvent::Submitted;

    Vec2 stick = input.ReadNavigate();
    // An axis that leads nowhere is silenced before the latch, or a slanting push could be spent
    // on it and come back as blocked.
    if (Columns() == 1) stick.x = 0;
    if (Columns() == CursorOptions::kOneRow) stick.y = 0;
    if (const auto direction = latch.Push(stick, clock.realTime)) return Push(*direction);
    if (cancelled && options.cancel == CancelOrder::AfterPush) return CursorEvent::Cancelled;
    if (clicks.Clicked()->Parent() == root) return Click(clicks.Clicked());
    if (input.SubmitPressedThisFrame()) return CursorEvent::Submitted;
    return cancelled ? CursorEvent::Cancelled : CursorEvent::None;
}

Sequence<bool> GridCursor::Choose(std::function<void(CursorEvent)> eachFrame, std::function<bool()> takesFrame) {
    for (;;) {
        co_await NextFrame();
        if (takesFrame && takesFrame()) {
            // Without this the next update would see a gap and hold off a push begun in the frame
            // that was taken.
            turns.Keep(clock.frame);
            continue;
        }
        const CursorEvent event = Update();
        if (event == CursorEvent::Submitted) co_return true;
        if (event == CursorEvent::Cancelled) co_return false;
        if (event == CursorEvent::Moved) options.movesSelection ? music.PlaySelectOrEnterSE() : music.PlaySelectSE();
        if (eachFrame) eachFrame(event);
    }
}

void GridCursor::MoveTo(int cell) {
    Place(cell, options.scrolling);
}

void GridCursor::Place(int cell, Scrolling rule) {
    // In an empty list the inner maximum keeps the upper bound at 0 instead of -1, which would be
    // below the lower bound, and the index becomes 0.
    index = std::clamp(cell, 0, std::max(root->ChildCount() - 1, 0));
    Light();
    ScrollIntoView(root, index, rule);
}

void GridCursor::Open(int cell) {
    latch.Reset(input.ReadNavigate());
    openedFrame = clock.frame;
    shown = true;
    // Back to the start first, so that the scrolling to the cell does not depend on where the list
    // was left.
    ScrollToStart(root);
    MoveTo(cell);
}

void GridCursor::SetShown(bool show) {
    shown = show;
    Light();
}

void GridCursor::SetParked(bool parked) {
    // The cell keeps a look of its own here because parking also puts out the cursor's light.
    Current().As<ui::Button>()->SetRestingState(parked ? "chosen" : "");
    SetShown(!parked);
    root->SetPointerEnabled(!parked);
}

int GridCursor::Columns() const {
    return options.columns == CursorOptions::kAsLaidOut ? root->Columns() : options.columns;
}

CursorEvent GridCursor::Push(ui::Direction direction) {
    lastPush = direction;
    const int target = MoveInGrid({root->ChildCount(), Columns()}, index, direction, options.rowEnd, options.columnEnd);
    if (target == index) return CursorEvent::Blocked;
    MoveTo(target);
    return CursorEvent::Moved;
}

CursorEvent GridCursor::Click(const ui::Ref<>& cell) {
    if (cell == Current()) return CursorEvent::Submitted;
    const std::vector<ui::Ref<>> cells = root->Children();
    // The clicked cell stays under the pointer, so that a second click there lands on it.
    Place(static_cast<int>(std::find(cells.begin(), cells.end(), cell) - cells.begin()), Scrolling::Least);
    return options.submitsOnFirstClick ? CursorEvent::Submitted : CursorEvent::Moved;
}

void GridCursor::Light() {
    for (int i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetLit(shown && i == index);
}

}  // namespace gorvane
