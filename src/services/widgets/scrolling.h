#pragma once

#include "platform/ui/node.h"

namespace gorvane {

/// How a list follows its cursor.
enum class Scrolling {
    Least,      ///< Just far enough to show the cell whole.
    Centred,    ///< The cell in the middle of the view.
    SoftBand,   ///< Only when the cell leaves the band from 35% to 65% of the view.
    FourthRow,  ///< The cell fourth of six visible rows.
};

/// Scrolls the view that lies around `cells` to its child at `index`, along the view's own axis and as far as its
/// content allows. The view's tuning `scrollMargin` is kept clear beside the cell by `Least`.
void ScrollIntoView(const ui::Ref<>& cells, int index, Scrolling rule);

/// Back to the start of the list.
void ScrollToStart(const ui::Ref<>& cells);

}  // namespace gorvane
