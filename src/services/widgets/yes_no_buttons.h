#pragma once

#include "services/screen.h"
#include "services/widgets/answer.h"
#include "services/widgets/axis_latch.h"
#include "services/widgets/click_watch.h"

namespace gorvane {

struct YesNoOptions {
    Sideways sideways = Sideways::Points;
    PushRules pushes = {};
    /// Played at every push, even one that changes nothing. A change of the selection is sounded in any case.
    Clip pushSound = {};
    /// The names of the left and the right button.
    std::string_view yes = "YesButton";
    std::string_view no = "NoButton";
    /// A push takes the whole frame: Submit or Cancel pressed with it is not heard.
    bool pushEndsFrame = false;
    /// Only a push that changes the choice takes the whole frame.
    bool changeEndsFrame = false;
    CancelOrder cancel = CancelOrder::Last;
};

/// A panel with two buttons, one of which holds the selection for as long as the panel is open. The cursor never
/// rests on a button that is not interactable. Submit and Cancel are for the caller to sound.
class YesNoButtons : public Presenter {
public:
    /// Hides the panel.
    YesNoButtons(Game& owner, ui::Ref<> panel, YesNoOptions choiceOptions = {});

    /// The press that opens it never answers it, nor does the second click of a double-click whose first click opened
    /// it, and a push still held from before it opened moves nothing.
    void Open(Answer first = Answer::Yes);
    /// Call it in every frame in which the input belongs to the panel. An answer leaves the panel open.
    /// A push that was already held in a frame without it moves nothing until it has been released.
    std::optional<Answer> Update();
    /// Hides the panel and lets go of the selection.
    void Close();
    bool IsOpen() const { return root->IsShown(); }

    /// Calls `Update` from the next frame on, until there is an answer.
    Sequence<Answer> Answered();
    /// Opens, waits for the answer, and closes.
    Sequence<Answer> Ask(Answer first = Answer::Yes);
    /// The same, where Cancel is no answer: Yes or No.
    Sequence<Answer> AskYesOrNo();

    Answer Cursor() const { return onYes ? Answer::Yes : Answer::No; }
    const ui::Ref<ui::Button>& YesButton() const { return yesButton; }
    const ui::Ref<ui::Button>& NoButton() const { return noButton; }

private:
    const ui::Ref<ui::Button>& Current() const { return onYes ? yesButton : noButton; }
    void MoveTo(bool yes);

    YesNoOptions options;
    ui::Ref<ui::Button> yesButton;
    ui::Ref<ui::Button> noButton;
    AxisLatch latch;
    ClickWatch clicks{game.engine};
    bool onYes = true;
    std::int64_t openedFrame = -1;
    InputTurns turns;
};

}  // namespace gorvane
