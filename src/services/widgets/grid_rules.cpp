/*
 * Works out which cell a push leads to, from the cell count and the columns alone. The entry point
 * first brings its arguments into range, and the two helpers rely on that when they divide by the
 * columns.
 */
#include "services/widgets/grid_rules.h"

#include "platform/base/numbers.h"

namespace gorvane {
namespace {

int MoveInRow(GridShape grid, int index, int step, RowEnd end) {
    const int column = index % grid.columns;
    const int first = index - column;
    // The last row may be short: with 10 cells in 4 columns it starts at 8 and has length 2, so
    // wrapping right from 9 gives 8.
    const int length = std::min(grid.columns, grid.count - first);
    switch (end) {
        case RowEnd::Stop: return first + std::clamp(column + step, 0, length - 1);
        case RowEnd::Wrap: return first + Wrap(column + step, length);
        case RowEnd::Flow: return std::clamp(index + step, 0, grid.count - 1);
        case RowEnd::FlowAround: return Wrap(index + step, grid.count);
    }
    return index;
}

int MoveInColumn(GridShape grid, int index, int step, ColumnEnd end) {
    const int last = grid.count - 1;
    const int target = index + step * grid.columns;
    if (target >= 0 && target <= last) return target;

    const int column = index % grid.columns;
    const auto inRow = [&](int lastRow) {
        return Wrap(index / grid.columns + step, lastRow + 1) * grid.columns + column;
    };
    switch (end) {
        case ColumnEnd::Stop: return index;
        // With 10 cells in 4 columns, down from 6 finds no cell 10 and takes 9; from the last row
        // it stays.
        case ColumnEnd::StopNearest: return step > 0 && index / grid.columns < last / grid.columns ? last : index;
        case ColumnEnd::Clamp: return std::clamp(target, 0, last);
        // Only rows that have this column count. In the same grid column 2 has rows 0 and 1, so
        // down from 6 gives 2.
        case ColumnEnd::Wrap: return inRow((last - column) / grid.columns);
        // Here the short row counts too: down from 6 gives 10, cut to 9.
        case ColumnEnd::WrapNearest: return std::min(inRow(last / grid.columns), last);
    }
    return index;
}

}  // namespace

int MoveInGrid(GridShape grid, int index, ui::Direction direction, RowEnd rowEnd, ColumnEnd columnEnd) {
    using enum ui::Direction;
    if (grid.count <= 0) return 0;
    // A single row asks for INT_MAX columns; cut to the cell count, it cannot overflow the sums in
    // the helpers.
    grid.columns = std::clamp(grid.columns, 1, grid.count);
    index = std::clamp(index, 0, grid.count - 1);
    const int step = direction == Right || direction == Down ? 1 : -1;
    if (direction == Left || direction == Right) return MoveInRow(grid, index, step, rowEnd);
    return MoveInColumn(grid, index, step, columnEnd);
}

}  // namespace gorvane
