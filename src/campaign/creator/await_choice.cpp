#include "campaign/creator/await_choice.h"

namespace gorvane {

Sequence<int> AwaitChoice(GridCursor& cursor, std::function<void(int)> onMove) {
    const auto report = [&](CursorEvent event) {
        if (event == CursorEvent::Moved && onMove) onMove(cursor.Index());
    };
    while (!co_await cursor.Choose(report)) continue;
    co_return cursor.Index();
}

Sequence<bool> AwaitYesOrNo(YesNoButtons& question, ui::Ref<> help, ui::Ref<ui::Label> hint) {
    const std::string pageHint = hint->Key();
    help->Hide();
    hint->SetKey("Choice_Hint");
    question.Open();
    Answer answer = Answer::Cancelled;
    while (answer == Answer::Cancelled) answer = co_await question.Answered();
    question.Close();
    hint->SetKey(pageHint);
    help->Show();
    co_return answer == Answer::Yes;
}

}  // namespace gorvane
