#pragma once

#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

enum class SwapChoice { Swap, Set, Cancelled };

/// Asks whether an officer is to take a member's place or become his sub-commander, and shows the member's
/// strengths before and after the latter.
class SwapPanel : public Presenter {
public:
    using Presenter::Presenter;

    /// The hero cannot be swapped out. Submit and Cancel are for the caller to sound.
    Sequence<SwapChoice> Ask(AllyStatus& member, const AllyStatus& officer);

private:
    void ShowFigures(const AllyStatus& member, const AllyStatus& officer);

    YesNoButtons buttons{
        game, root, {.yes = "SwapButton", .no = "SetButton", .changeEndsFrame = true, .cancel = CancelOrder::First}};
};

}  // namespace gorvane
