#pragma once

#include <functional>

#include "platform/scene/sequence.h"
#include "platform/ui/label.h"
#include "services/widgets/grid_cursor.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

/// For a step that cannot be cancelled: waits, from the next frame on, until a cell is submitted, and answers with
/// its index. Each move is sounded and reported.
Sequence<int> AwaitChoice(GridCursor& cursor, std::function<void(int)> onMove = {});

/// Asks a question that only its two buttons answer, in the place of a help text; true for Yes. Meanwhile the page's
/// hint names the keys of the question, which neither spins nor goes back.
Sequence<bool> AwaitYesOrNo(YesNoButtons& question, ui::Ref<> help, ui::Ref<ui::Label> hint);

}  // namespace gorvane
