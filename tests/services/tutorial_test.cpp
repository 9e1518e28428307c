/*
 * Checks the effect that types a text into a label, and the tutorial pages that are built on such
 * typing. The first test drives the effect by hand in twentieths of a second and records what the
 * label shows; the others open the whole scene and press keys or lean the stick. They turn on one
 * rule: the first press completes the text, and a separate one turns the page. The last test
 * follows the way out of the scene back to the town.
 */
#include <gmock/gmock.h>

#include "services/text/typewriter_effect.h"
#include "support/player.h"

namespace gorvane::testing {
namespace {

using ::testing::ElementsAre;

TEST(Typewriter, KeepsThePaceOfUtf16UnitsButShowsOnlyWholeCharactersAndNoTag) {
    Player player;
    // The scene's own text must not type or sound here, so the setting is off while the scene
    // opens and on again before the effect under test plays.
    player.Data().typewriterEnabled = false;
    const auto label = player.Open("Tutorial").Node("panels")->Add<ui::Label>("Text");
    player.Data().typewriterEnabled = true;
    TypewriterEffect typewriter(player.TheGame(), label);

    typewriter.PlayText("a 𠮷<nobr>b");
    std::vector<std::string> steps;
    // The label is read before each wait, so the first entry is what PlayText shows at once. The
    // text has 11 UTF-16 units, one per step: the pair for the third character shows nothing until
    // its second half, and the six units of the tag pass with the text unchanged.
    for (; typewriter.IsPlaying(); player.Wait(0.05f)) steps.push_back(label->VisibleText());
    EXPECT_THAT(steps, ElementsAre("a", "a ", "a ", "a 𠮷", "a 𠮷", "a 𠮷", "a 𠮷", "a 𠮷", "a 𠮷", "a 𠮷", "a 𠮷b"));
    EXPECT_EQ(player.Heard().size(), 10);

    typewriter.PlayText("abc");
    // Calling Heard here empties the record, so that the count below holds just the sounds of the
    // second text.
    player.Wait(0.05f).Heard();
    typewriter.PlayText("xy");
    steps.clear();
    for (; typewriter.IsPlaying(); player.Wait(0.05f)) steps.push_back(label->VisibleText());
    EXPECT_THAT(steps, ElementsAre("x", "xy")) << "the text before stops where it was";
    EXPECT_EQ(player.Heard().size(), 2);
    label->Reveal(1);
    label->SetText("set by hand");
    EXPECT_EQ(label->VisibleText(), "set by hand") << "a text set by hand shows whole";

    typewriter.PlayText("a𠮷");
    for (; typewriter.IsPlaying(); player.Wait(0.05f)) {
        // A text can be whole while IsPlaying is still true, since its last step lasts as long as
        // the others; the two questions must not be swapped.
        EXPECT_EQ(typewriter.IsComplete(), label->VisibleText() == "a𠮷") << label->VisibleText();
    }

    player.Data().typewriterEnabled = false;
    typewriter.PlayText("at once");
    EXPECT_EQ(label->VisibleText(), "at once");
    EXPECT_FALSE(typewriter.IsPlaying());
}

TEST(Tutorial, OnePressCompletesTheTextWhichThenShowsItsMarkAndTheNextTurnsThePageOnRelease) {
    Player player({.language = GameLanguage::Japanese});
    const auto text = player.Open("Tutorial").Node<ui::Label>("panel1/text");
    // This counts bytes, and a Japanese character mostly takes three in UTF-8, so at most about
    // six may be showing.
    EXPECT_LT(text->VisibleText().size(), 20);
    EXPECT_FALSE(player.IsVisible("panel1/nextMark"));
    player.Submit();
    EXPECT_EQ(text->VisibleText(), player.Text("panel1/text"));
    EXPECT_TRUE(player.IsVisible("panel1/nextMark"));

    // A whole second with the key down leaves the page where it is, because the turn waits for the
    // release.
    player.Hold(Key::Right).Wait(1);
    EXPECT_TRUE(player.IsVisible("panel1"));
    player.Release(Key::Right).Step(3);
    EXPECT_TRUE(player.IsVisible("panel2"));
    EXPECT_FALSE(player.IsVisible("panel1")) << "the page turned goes away";

    const auto typed = player.Node<ui::Label>("panel2/text");
    player.WaitUntil([&] { return typed->VisibleText() == player.Text("panel2/text"); });
    EXPECT_TRUE(player.Step(2).IsVisible("panel2/nextMark")) << "as soon as the text is whole";
}

TEST(Tutorial, APushThatCompletesTheTextDoesNotAlsoTurnThePage) {
    Player player;
    const auto text = player.Open("Tutorial").Node<ui::Label>("panel1/text");
    // Twenty frames give a wrongly kept push time to turn the page before the check.
    player.Press(Key::Right).Step(20);
    EXPECT_EQ(text->VisibleText(), player.Text("panel1/text"));
    EXPECT_TRUE(player.IsVisible("panel1"));
    player.Press(Key::Right);
    EXPECT_TRUE(player.IsVisible("panel2"));
}

TEST(Tutorial, AStickEasedBackIsNoPressOfItsOwn) {
    Player player;
    const auto pushAndEaseBack = [&] {
        player.Device().input.MoveStick({1, 0});
        player.Step(5);
        // The stick passes through these partial leans on its way to rest, so a rule that looked
        // at one threshold could take one of them for a fresh push.
        for (const float lean : {0.45f, 0.35f, 0.25f}) {
            player.Device().input.MoveStick({lean, 0});
            player.Step(2);
        }
        player.Device().input.MoveStick({});
        player.Step(2);
    };
    player.Open("Tutorial");
    pushAndEaseBack();
    EXPECT_TRUE(player.IsVisible("panel1/nextMark")) << "the push completes the text";
    EXPECT_TRUE(player.IsVisible("panel1")) << "and its way back does not turn the page";

    pushAndEaseBack();
    ASSERT_TRUE(player.IsVisible("panel2"));
    // Had the way back counted as a press, it would have completed this second text.
    EXPECT_NE(player.Node<ui::Label>("panel2/text")->VisibleText(), player.Text("panel2/text"))
        << "the next page still types";
}

TEST(Tutorial, ReturnsToTheTownItWasOpenedFrom) {
    Player player;
    Engine& engine = player.TheGame().engine;
    // A bare controller stands in for the town, enough for the scene change to have somewhere to
    // arrive.
    engine.scenes.Register("Town",
                           [&](const ui::Ref<>&) { return std::make_unique<SceneController>(engine.scheduler); });
    player.TheGame().handOver.tutorial.ReturnTo = "Town";
    player.Data().townVisitFromTown = true;

    player.Open("Tutorial");
    std::vector<std::string> foreseen;
    // The subscription is declared after the vector it writes to, so it is destroyed first.
    const Subscription watching =
        engine.scenes.foreseen.Subscribe([&](const std::string& name) { foreseen.push_back(name); });
    // Pages 1 to 15 take two presses each, one to complete the text and one to turn, and the 31st
    // completes page 16; the press after that leaves.
    player.Submit(31);
    EXPECT_TRUE(player.Sees("16 / 16"));
    player.Submit();
    EXPECT_THAT(foreseen, ElementsAre("Town")) << "while the cover closes, so that the town's pictures are ready";
    EXPECT_EQ(player.Scene(), "Tutorial");
    EXPECT_FALSE(player.IsVisible("pageText")) << "the count of pages goes with the last";
    const float closing = player.Node("fader")->Alpha();
    EXPECT_GT(player.Step(3).Node("fader")->Alpha(), closing) << "the cover darkens as it closes";
    player.WaitForScene("Town", 1);
    EXPECT_TRUE(player.Data().showTownOverlayRequest);
    // The return scene goes back to its usual value, so a later visit is not sent to the town by
    // this one.
    EXPECT_EQ(player.TheGame().handOver.tutorial.ReturnTo, "MainMap");
}

}  // namespace
}  // namespace gorvane::testing
