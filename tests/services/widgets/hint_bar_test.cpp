/*
 * Checks that WithHint shows a question's key on the hint label while the question runs and puts
 * the earlier key back once it is answered.
 */
#include "services/widgets/hint_bar.h"

#include "rig.h"
#include "services/widgets/yes_no_buttons.h"

namespace gorvane::testing {
namespace {

// Holds the question and the answer by reference, so both must outlive the sequence. The answer
// stays empty until the question ends.
Sequence<> AskUnderHint(ui::Ref<ui::Label> hint, YesNoButtons& question, std::optional<Answer>& answer) {
    answer = co_await WithHint(std::move(hint), "Question_Hint", question.Ask());
}

TEST(HintBar, NamesTheQuestionsKeysWhileItIsAskedAndThenGivesBackWhatItFound) {
    Rig rig("Shared/YesNo");
    const auto hint = rig.Add("HintBar")->Find<ui::Label>("hint");
    // Not the layout's key: the screen may have changed it before the question.
    hint->SetKey("Warp_Hint");
    YesNoButtons question(rig.TheGame(), rig.Add("YesNoDialog"));
    std::optional<Answer> answer;
    const SequenceHandle asking = rig.Start(AskUnderHint(hint, question, answer));

    rig.Step().Right();
    EXPECT_EQ(hint->Key(), "Question_Hint");
    EXPECT_EQ(answer, std::nullopt);
    rig.Submit();
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(hint->Key(), "Warp_Hint");
    EXPECT_FALSE(asking.IsRunning());
}

}  // namespace
}  // namespace gorvane::testing
