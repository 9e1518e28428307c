/*
 * Checks three ways of asking the player to choose: yes and no as buttons, yes and no written
 * inside a text, and the overlay that asks for a language. The yes/no choices are opened and then
 * updated every frame, and an update hands back an answer or nothing; the language question runs
 * as a sequence that ends with its result. Much here is about input that belongs to something
 * else: the press or click that opened the question, a stick still leaning, keys pressed during a
 * fade. Answering does not close a yes/no choice, so its owner calls Close.
 */
#include "rig.h"
#include "services/widgets/language_overlay.h"
#include "services/widgets/yes_no_buttons.h"
#include "services/widgets/yes_no_text.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum Answer;

TEST(YesNoButtons, PointsOrTogglesAndTakesClicks) {
    // From Yes, two pushes to the right end on No when a push points at a side, but on Yes again
    // when it toggles.
    for (const auto& [sideways, afterTwoRights] :
         {std::pair{Sideways::Points, No}, std::pair{Sideways::Toggles, Yes}}) {
        Rig rig("Shared/YesNo");
        YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"), {.sideways = sideways});
        std::vector<Answer> answers;
        rig.Drive(choice, answers);
        choice.Open();
        // All four answers come from a single opening, which shows that the choice goes on
        // listening after a submit, a cancel and a click.
        rig.Right(2).Submit().Cancel().Click("NoButton").Click("YesButton");
        EXPECT_THAT(answers, ElementsAre(afterTwoRights, Cancelled, No, Yes));
    }
}

TEST(YesNoButtons, ThePressThatOpensItDoesNotAnswerIt) {
    Rig rig("Shared/YesNo");
    YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
    std::vector<Answer> answers;
    rig.EveryFrame([&] {
        // Open comes before Update within the same frame, so the update sees the very press that
        // opened the choice and has to ignore it.
        if (!choice.IsOpen() && rig.TheGame().input.SubmitPressedThisFrame()) choice.Open();
        if (const auto answer = choice.Update()) answers.push_back(*answer);
    });
    rig.Submit();
    EXPECT_THAT(answers, IsEmpty());
    rig.Submit();
    EXPECT_THAT(answers, ElementsAre(Yes));
}

TEST(YesNoButtons, APushWithNoSoundOfItsOwnIsHeardInTheFrameThatShowsIt) {
    Rig rig("Shared/YesNo");
    YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
    std::vector<Answer> answers;
    rig.Drive(choice, answers);
    choice.Open();
    // Sounds made while opening are thrown away here, so the list below holds what the push
    // caused.
    rig.Step(2).Heard();
    // One frame and no more: the highlight and the sound must both come in it.
    rig.Hold(Key::Right).Step();
    EXPECT_TRUE(rig.Node("NoButton")->IsLit());
    EXPECT_THAT(rig.Heard(), ElementsAre("enter"));
}

TEST(YesNoButtons, TheSecondClickOfADoubleClickThatOpenedItAnswersNothing) {
    struct Case {
        const char* second;
        float pause;
        // The offset of the second click from the first. {30, 20} is about 36 away and still
        // belongs to the double-click, while {60, 0} does not.
        Vec2 stray;
        bool answers;
    };
    // A click takes a fifth of a second here, from one release to the next.
    const Case cases[] = {
        {"at once", 0, {}, false},
        {"slowly, as a desktop still takes for a double-click", 0.2f, {}, false},
        {"after the double-click's time", 0.4f, {}, true},
        {"a thumb's width away", 0, {30, 20}, false},
        {"farther away", 0, {60, 0}, true},
    };
    for (const auto& [second, pause, stray, answers] : cases) {
        Rig rig("Shared/YesNo");
        // The question opens where the pointer is, with its Yes where the opening click landed.
        YesNoButtons opener(rig.TheGame(), rig.Add("YesNoDialog"));
        YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
        std::vector<Answer> answered;
        // The second question opens in the frame in which the first is answered, and is first
        // updated in the next one, as when one dialog leads straight to another.
        rig.EveryFrame([&] {
            if (opener.IsOpen() && opener.Update() == Yes) {
                opener.Close();
                choice.Open(No);
            } else if (const auto answer = choice.Update()) {
                answered.push_back(*answer);
            }
        });
        opener.Open();
        rig.Step();
        const Rect yes = opener.YesButton()->ScreenRect();
        // If the stray click missed the button, a missing answer would prove nothing.
        ASSERT_TRUE(yes.Contains(yes.Centre() + stray)) << "the second click lands on Yes too";

        rig.ClickAt(yes.Centre()).Wait(pause).ClickAt(yes.Centre() + stray);
        EXPECT_EQ(answered.size(), answers ? 1 : 0) << second;
        // Only clicks are held back: a key adds one answer in every case, whether or not the
        // second click counted.
        rig.Submit();
        EXPECT_EQ(answered.size(), answers ? 2 : 1) << second << ", and then a key answers";
    }
}

TEST(YesNoButtons, KeepsTheSelectionOnAButtonThatWorks) {
    Rig rig("Shared/YesNo");
    YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
    std::vector<Answer> answers;
    rig.Drive(choice, answers);
    // With Yes out of use the selection has to rest on No, although Open was given no first
    // answer.
    choice.YesButton()->SetInteractable(false);
    choice.Open();
    rig.Left().Click("YesButton");
    // An empty selection is put right by the next frame's update, without any key.
    rig.TheGame().engine.stage.ClearSelection();
    rig.Step();
    EXPECT_TRUE(choice.NoButton()->IsSelected());
    rig.Submit();
    EXPECT_THAT(answers, ElementsAre(No));

    choice.Close();
    // Close must give up the selection, or a hidden button would go on holding it.
    EXPECT_FALSE(rig.TheGame().engine.stage.Selection());
}

TEST(YesNoButtons, ASelectionTakenFromBothLeavesTheCursorWhereItWas) {
    for (const Answer first : {Yes, No}) {
        Rig rig("Shared/YesNo");
        YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
        std::vector<Answer> answers;
        rig.Drive(choice, answers);
        choice.Open(first);
        // The selection is gone when Submit arrives, so the answer must come from the cursor the
        // choice keeps itself.
        rig.Step().TheGame().engine.stage.ClearSelection();
        rig.Submit();
        EXPECT_THAT(answers, ElementsAre(first));
    }
}

TEST(YesNoButtons, SubmitAnswersWithTheButtonThePointerSelected) {
    Rig rig("Shared/YesNo");
    YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"));
    std::vector<Answer> answers;
    rig.Drive(choice, answers);
    choice.Open();
    rig.Step();
    // Pressed on No and let go of away from both buttons: no click, but No holds the selection.
    const Rect no = choice.NoButton()->ScreenRect();
    // The press selects No and the release elsewhere prevents a click, so the selection moves
    // without an answer and the cursor has to follow it.
    rig.Drag(no.Centre(), {no.Right() + 200, no.Bottom() + 200}).Step();
    EXPECT_TRUE(choice.NoButton()->IsSelected());
    EXPECT_THAT(answers, IsEmpty());
    rig.Submit();
    EXPECT_THAT(answers, ElementsAre(No));
}

TEST(YesNoButtons, EachOpeningPausesLongerAfterItsFirstPush) {
    Rig rig("Shared/YesNo");
    YesNoButtons choice(rig.TheGame(), rig.Add("YesNoDialog"),
                        {.sideways = Sideways::Toggles, .pushes = {.initialDelay = 0.5f, .repeatDelay = 0.1f}});
    std::vector<Answer> answers;
    rig.Drive(choice, answers);
    for (int opening = 1; opening <= 2; ++opening) {
        choice.Open();
        // The second push comes 0.2 s after the first, inside the initial delay of 0.5, and is
        // dropped; otherwise it would toggle back to Yes.
        rig.Right().Wait(0.2f).Right();
        EXPECT_EQ(choice.Cursor(), No) << "opening " << opening;
        // By now 0.6 s have passed, so this push toggles to Yes. The last comes 0.2 s later,
        // beyond the repeat delay of 0.1, and toggles to No. Under the longer delay it would be
        // dropped and leave Yes.
        rig.Wait(0.4f).Right().Wait(0.2f).Right();
        EXPECT_EQ(choice.Cursor(), No) << "opening " << opening;
        // Closing and opening again must bring back the long first delay, so the second round
        // gives the same results.
        choice.Close();
    }
}

TEST(YesNoText, WritesTheMarkWhereTheCursorIs) {
    Rig rig;
    const auto label = rig.Add<ui::Label>("Text");
    YesNoText onMap(rig.TheGame(), label, kMapYesNo);
    std::vector<Answer> answers;
    rig.Drive(onMap, answers);
    onMap.Open("Hire him?\n");
    // In the map style the answer without the mark gets three spaces in its place; the menu style
    // below writes no such padding.
    EXPECT_EQ(label->Text(), "Hire him?\n<color=#FFFF66>◆Yes</color>　   No");
    rig.Left().Submit();
    EXPECT_EQ(label->Text(), "Hire him?\n   Yes　<color=#FFFF66>◆No</color>");

    YesNoText inMenu(rig.TheGame(), label, kMenuYesNo);
    rig.Drive(inMenu, answers);
    inMenu.Open("Quit?", No);
    // Right at No changes nothing in the menu style, whereas Left on the map above moved from Yes
    // to No.
    rig.Right();
    EXPECT_EQ(label->Text(), "Quit?　Yes　<color=yellow>◆No</color>");

    // Clicks five units inside the right end of the given text, so a prefix of the label picks the
    // word it ends with. The width serves as a screen position, which needs a label that starts at
    // the left edge.
    const auto clickEndOf = [&](std::string_view text) {
        rig.ClickAt({label->PreferredWidth(text) - 5, label->ScreenRect().Centre().y});
    };
    // The prompt itself is no answer, so this click adds nothing; the first No in the list below
    // is from the map's Submit.
    clickEndOf("Quit?");
    clickEndOf("Quit?　Yes");
    clickEndOf(inMenu.Text());
    EXPECT_THAT(answers, ElementsAre(No, Yes, No));
}

TEST(YesNoText, ThePressThatOpensItDoesNotAnswerIt) {
    Rig rig;
    YesNoText choice(rig.TheGame(), rig.Add<ui::Label>("Text"), kMapYesNo);
    bool opened = false;
    std::vector<Answer> answers;
    rig.EveryFrame([&] {
        // The flag keeps the second press from opening the question again, so that it can be read
        // as the answer.
        if (!opened && rig.TheGame().input.SubmitPressedThisFrame()) {
            choice.Open("Hire him?\n");
            opened = true;
        }
        if (const auto answer = opened ? choice.Update() : std::nullopt) answers.push_back(*answer);
    });
    rig.Submit();
    EXPECT_THAT(answers, IsEmpty());
    rig.Submit();
    EXPECT_THAT(answers, ElementsAre(Yes));
}

// The game and the result are held by reference across the wait, so both must outlive the
// sequence. The result stays empty until the question is answered.
Sequence<> Ask(Game& game, GameLanguage hint, std::optional<GameLanguage>& chosen) {
    chosen = co_await AskLanguage(game, hint);
}

TEST(LanguageOverlay, TogglesOnFirmPushesAndCannotBeCancelled) {
    Rig rig;
    std::optional<GameLanguage> chosen;
    rig.Start(Ask(rig.TheGame(), GameLanguage::English, chosen));
    rig.Submit().Cancel().Wait(0.3f);
    EXPECT_FALSE(chosen) << "keys are not read while it fades in";

    // Starting from English, -0.55 is too weak and -0.7 toggles to Japanese. At -0.3 the stick has
    // not come back far enough, so the following -1 is the same push; after 0 the next -1 toggles
    // to English.
    const std::pair<float, const char*> leans[] = {{-0.55f, "enButton"}, {-0.7f, "jaButton"}, {-0.3f, "jaButton"},
                                                   {-1, "jaButton"},     {0, "jaButton"},     {-1, "enButton"}};
    for (const auto& [x, lit] : leans) EXPECT_TRUE(rig.Lean({x, 0}).Node(lit)->IsLit()) << x;
    rig.Lean({}).Right().Submit().Wait(0.2f);
    EXPECT_EQ(chosen, GameLanguage::Japanese);
    EXPECT_FALSE(rig.IsVisible("languagePanel"));
}

TEST(LanguageOverlay, FadesInAsItOpens) {
    Rig rig;
    std::optional<GameLanguage> chosen;
    rig.Start(Ask(rig.TheGame(), GameLanguage::English, chosen));
    // Brightness is compared between the first frame and half a second later, so the test does not
    // depend on the curve of the fade.
    const float first = rig.Step().BrightestIn("languagePanel");
    EXPECT_LT(first, rig.Wait(0.5f).BrightestIn("languagePanel"));
}

TEST(LanguageOverlay, APushIsHeardInTheFrameThatShowsIt) {
    Rig rig;
    std::optional<GameLanguage> chosen;
    rig.Start(Ask(rig.TheGame(), GameLanguage::English, chosen));
    // The wait lets the fade pass, because keys are not read before it ends.
    rig.Wait(0.3f).Heard();
    rig.Hold(Key::Left).Step();
    EXPECT_TRUE(rig.Node("jaButton")->IsLit());
    EXPECT_THAT(rig.Heard(), ElementsAre("enter"));
}

TEST(LanguageOverlay, AClickCountsEvenDuringTheFade) {
    Rig rig;
    std::optional<GameLanguage> chosen;
    rig.Start(Ask(rig.TheGame(), GameLanguage::Japanese, chosen));
    // The click comes at once, when keys would still be ignored; English differs from the hint, so
    // the result can only come from the click.
    rig.Click("enButton").Wait(0.3f);
    EXPECT_EQ(chosen, GameLanguage::English);
}

}  // namespace
}  // namespace gorvane::testing
