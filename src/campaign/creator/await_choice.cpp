#include "campaign/creator/await_choice.h"

namespace gorvane {

Sequence<int> AwaitChoice(GridCursor& cursor, GlobalBGMManager& music, std::function<void(int)> onMove) {
    for (int last = cursor.Index();;) {
        co_await NextFrame();
        const CursorEvent event = cursor.Update();
        if (event == CursorEvent::Moved) music.PlaySelectOrEnterSE();
        if (std::exchange(last, cursor.Index()) != cursor.Index() && onMove) onMove(cursor.Index());
        if (event == CursorEvent::Submitted) co_return cursor.Index();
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
