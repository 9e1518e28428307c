#pragma once

#include "services/screen.h"
#include "services/widgets/answer.h"
#include "services/widgets/axis_latch.h"
#include "services/widgets/click_watch.h"
#include "services/widgets/grid_rules.h"
#include "services/widgets/scrolling.h"

namespace gorvane {

/// What the player did to a list in one frame.
enum class CursorEvent {
    None,
    Moved,
    Blocked,  ///< A push that led nowhere.
    Submitted,
    Cancelled,
};

struct CursorOptions {
    static constexpr int kAsLaidOut = 0;
    static constexpr int kOneRow = INT_MAX;

    /// A single column takes no notice of left and right, and `kOneRow` none of up and down.
    int columns = kAsLaidOut;
    RowEnd rowEnd = RowEnd::Wrap;
    ColumnEnd columnEnd = ColumnEnd::Wrap;
    Diagonal diagonal = Diagonal::HorizontalFirst;
    PushRules pushes = {};
    Scrolling scrolling = Scrolling::Least;
    /// Otherwise a click moves the cursor, and only a click on the cell under the cursor submits.
    bool submitsOnFirstClick = false;
    /// Cells that are buttons between which the interface selection moves: `Choose` sounds a move as the selection
    /// moving, not with the list's tick.
    bool movesSelection = false;
    CancelOrder cancel = CancelOrder::First;
    /// Submit pressed with a push is for the cell under the cursor, and the push is not taken.
    bool submitBeforePush = false;
};

/// A cursor over the children of one node: a grid, a list or a strip. It lights the cell it is on and keeps it in
/// view. Cells that are buttons can be clicked. Sounds are for whoever reads its events.
class GridCursor : public Presenter {
public:
    GridCursor(Game& owner, ui::Ref<> cells, CursorOptions cursorOptions = {});

    /// Call it in every frame in which the input belongs to this list. Cancel comes first (unless the options place it
    /// later), then a push, then Submit.
    /// A push that was already held in a frame without it moves nothing until it has been released.
    CursorEvent Update();
    /// Does that from the next frame on, with a sound at each move, until Submit (true) or Cancel (false).
    /// `eachFrame` hears what happened in every frame before that one. `takesFrame` is asked first in each frame: when
    /// it has used the frame's input (a shoulder that sorted the list), the list hears nothing else in that frame.
    Sequence<bool> Choose(std::function<void(CursorEvent)> eachFrame = {}, std::function<bool()> takesFrame = {});

    int Index() const { return index; }
    /// Whether the last push, whether it moved the cursor or not, was to the left or the right.
    bool LastPushWasSideways() const { return lastPush == ui::Direction::Left || lastPush == ui::Direction::Right; }
    /// Absent when there are no cells.
    ui::Ref<> Current() const { return root->Child(index); }
    /// Clamps, lights and scrolls.
    void MoveTo(int cell);
    /// To be called after cells were added or removed.
    void Refresh() { MoveTo(index); }
    /// For a list that is being opened: on that cell, and deaf to the rest of this frame's input and to a push that
    /// is still held.
    void Open(int cell = 0);
    /// A hidden cursor keeps its place and lights nothing.
    void SetShown(bool show);
    /// While something opened from its cell has the input, that cell looks "chosen", and none can be clicked.
    void SetParked(bool parked);
    /// A push that is still held moves nothing until it has been released.
    void LockAxes() { latch.Lock(); }

private:
    int Columns() const;
    void Place(int cell, Scrolling rule);
    CursorEvent Push(ui::Direction direction);
    CursorEvent Click(const ui::Ref<>& cell);
    void Light();

    CursorOptions options;
    StickLatch latch;
    ClickWatch clicks{game.engine};
    int index = 0;
    std::optional<ui::Direction> lastPush;
    bool shown = true;
    std::int64_t openedFrame = -1;
    InputTurns turns;
};

}  // namespace gorvane
