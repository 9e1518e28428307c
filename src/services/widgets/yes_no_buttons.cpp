/*
 * Puts a choice between two buttons to the player. Open shows the panel and places the cursor,
 * Update is polled once a frame and returns nothing until there is an answer, and Close hides the
 * panel again. Answered, Ask and AskYesOrNo wrap that polling in coroutines. MoveTo keeps the
 * cursor and the stage's selection in step, after both pointer and stick have been read.
 */
#include "services/widgets/yes_no_buttons.h"

namespace gorvane {

YesNoButtons::YesNoButtons(Game& owner, ui::Ref<> panel, YesNoOptions choiceOptions)
    : Presenter(owner, std::move(panel)),
      options(std::move(choiceOptions)),
      yesButton(Find<ui::Button>(options.yes)),
      noButton(Find<ui::Button>(options.no)),
      latch(options.pushes) {
    root->Hide();
}

void YesNoButtons::Open(Answer first) {
    root->Show();
    latch.Reset(input.ReadNavigate().x);
    openedFrame = clock.frame;
    clicks.IgnoreTheRestOfADoubleClick();
    MoveTo(first == Answer::Yes);
}

std::optional<Answer> YesNoButtons::Update() {
    if (turns.Resumes(clock.frame)) latch.HoldOff(input.ReadNavigateLastFrame().x);
    if (!IsOpen() || clock.frame == openedFrame) return std::nullopt;
    if (options.cancel == CancelOrder::First && input.CancelPressedThisFrame()) return Answer::Cancelled;

    // The pointer may have moved the selection, to the other button or away from both.
    bool yes = yesButton->IsSelected() || (onYes && !noButton->IsSelected());
    const int push = latch.Push(input.ReadNavigate().x, clock.realTime);
    if (push) {
        yes = IsYesAfter(push, options.sideways, yes);
        music.PlaySE(options.pushSound);
    }
    const bool before = onYes;
    MoveTo(yes);
    // Compared after MoveTo, which may refuse the push: towards a button that is not interactable
    // the cursor stays, so under `changeEndsFrame` alone Submit is still heard in this frame.
    if (push && (options.pushEndsFrame || (options.changeEndsFrame && onYes != before))) return std::nullopt;

    if (clicks.Was(yesButton)) return Answer::Yes;
    if (clicks.Was(noButton)) return Answer::No;
    if (options.cancel == CancelOrder::AfterPush && input.CancelPressedThisFrame()) return Answer::Cancelled;
    if (input.SubmitPressedThisFrame() && Current()->IsInteractable()) return Cursor();
    if (input.CancelPressedThisFrame()) return Answer::Cancelled;
    return std::nullopt;
}

void YesNoButtons::Close() {
    // A selection outside the panel belongs to something else and is left alone.
    if (stage.Selection()->IsInside(root)) stage.ClearSelection();
    root->Hide();
}

Sequence<Answer> YesNoButtons::Answered() {
    for (;;) {
        co_await NextFrame();
        if (const std::optional<Answer> answer = Update()) co_return *answer;
    }
}

Sequence<Answer> YesNoButtons::Ask(Answer first) {
    Open(first);
    const Answer answer = co_await Answered();
    Close();
    co_return answer;
}

Sequence<Answer> YesNoButtons::AskYesOrNo() {
    Open();
    // Answered waits a frame before it polls, so the Cancel press that ended one round is not
    // heard again in the next.
    Answer answer = Answer::Cancelled;
    while (answer == Answer::Cancelled) answer = co_await Answered();
    Close();
    co_return answer;
}

void YesNoButtons::MoveTo(bool yes) {
    // The wish counts only while both buttons are alike. With Yes off and No on, the cursor goes
    // to No whatever was asked for.
    onYes = yesButton->IsInteractable() == noButton->IsInteractable() ? yes : yesButton->IsInteractable();
    if (Current()->IsInteractable() && !Current()->IsSelected()) Current()->Select();
}

}  // namespace gorvane
