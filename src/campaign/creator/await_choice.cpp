#include "campaign/creator/await_choice.h"

namespace gorvane {

Sequence<int> AwaitChoice(GridCursor& cursor, GlobalBGMManager& music, std::function<void(int)> onMove) {
    for (;;) {
        co_await NextFrame();
        const CursorEvent event = cursor.Update();
        if (event == CursorEvent::Submitted) co_return cursor.Index();
        if (event != CursorEvent::Moved) continue;
        music.PlaySelectOrEnterSE();
        if (onMove) onMove(cursor.Index());
    }
}

Sequence<bool> AwaitYesOrNo(YesNoButtons& question, ui::Ref<> help) {
    help->Hide();
    question.Open();
    Answer answer = Answer::Cancelled;
    while (answer == Answer::Cancelled) answer = co_await question.Answered();
    question.Close();
    help->Show();
    co_return answer == Answer::Yes;
}

}  // namespace gorvane
