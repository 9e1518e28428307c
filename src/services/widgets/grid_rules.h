#pragma once

#include "platform/ui/button.h"

namespace gorvane {

/// Where a cursor goes when it is pushed past the end of its row.
enum class RowEnd {
    Stop,
    Wrap,        ///< To the other end of the same row.
    Flow,        ///< On in reading order, stopping at the first and the last cell.
    FlowAround,  ///< On in reading order, from the last cell to the first and back.
};

/// Where it goes when there is no cell above or below it.
enum class ColumnEnd {
    Stop,
    StopNearest,  ///< It stops at the first and the last row, and a short last row offers its last cell.
    Clamp,        ///< To the first or the last cell of all.
    Wrap,         ///< To the other end of the same column.
    WrapNearest,  ///< The rows go round, and a short last row offers its last cell.
};

/// Cells are numbered row by row.
struct GridShape {
    int count = 0;
    int columns = 1;
};

/// The cell that a push from `index` leads to; 0 in an empty grid.
int MoveInGrid(GridShape grid, int index, ui::Direction direction, RowEnd rowEnd, ColumnEnd columnEnd);

}  // namespace gorvane
