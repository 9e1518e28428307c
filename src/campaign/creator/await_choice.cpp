/*
 * Wraps two widgets as awaitable questions for the creator's pages: a choice in a grid, repeated
 * until a cell is submitted, and a yes or no that takes the place of a help text while it is open.
 */
#include "campaign/creator/await_choice.h"

#include "services/widgets/hint_bar.h"

namespace gorvane {

Sequence<int> AwaitChoice(GridCursor& cursor, std::function<void(int)> onMove) {
    const auto report = [&](CursorEvent event) {
        // `onMove` may be empty, and calling an empty std::function would throw.
        if (event == CursorEvent::Moved && onMove) onMove(cursor.Index());
    };
    while (!co_await cursor.Choose(report)) continue;
    co_return cursor.Index();
}

Sequence<bool> AwaitYesOrNo(YesNoButtons& question, ui::Ref<> help, ui::Ref<ui::Label> hint) {
    help->Hide();
    const Answer answer = co_await WithHint(std::move(hint), "Choice_Hint", question.AskYesOrNo());
    help->Show();
    co_return answer == Answer::Yes;
}

}  // namespace gorvane
