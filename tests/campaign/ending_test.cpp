/*
 * Plays an ending from its slides through the credits to the save panel and the exit, with a short
 * script given as a data file. OpenEnding leaves the ending's id in the campaign's handover and
 * opens the scene, UntilTheSavePanel presses through slides and credits, and UntilItQuits waits
 * for the program to end. What the scene leaves behind is read from the saves: the summary of a
 * slot exists only after a save, while the master lap is recorded even when the player quits
 * without one.
 */
#include "helpers.h"

namespace gorvane::testing {
namespace {

// The default script has one slide of each kind: the first has 0 seconds and waits for a key, the
// second goes on after one second. The bracketed placeholder becomes the hero's name, which is Oda
// Nobunaga because OpenEnding plays as kOda. An empty string gives a file without even a header.
PlayerSetup WithScript(std::string script =
                           "ending_id,order,image,text,text_en,auto_next_seconds\n"
                           "Short,1,ending_field,一,[主人公の名前] won.,0\n"
                           "Short,2,ending_road,二,Peace came.,1\n") {
    return {.dataFiles = {{"Images/Ending/endings.csv", std::move(script)}}};
}

// The campaign has to begin and the id has to be in the handover before the scene opens, because
// the scene takes the id from there and empties it.
Player& OpenEnding(Player& player, std::string id) {
    BeginCampaign(player, {.daimyo = kOda}).TheGame().handOver.endingContext.EndingId = std::move(id);
    return player.Open("Ending");
}

// Pressing stops as soon as the last credit shows, and one single press then leads on to the
// panel. A press too many would reach the panel and ask about a slot.
Player& UntilTheSavePanel(Player& player) {
    player.PressUntil(Key::Enter, [&] { return player.IsVisible("lastCredit"); });
    return player.Submit().WaitFor("endingSavePanelRoot");
}

Player& UntilItQuits(Player& player) {
    return player.WaitUntil([&] { return player.HasQuit(); }, 1);
}

TEST(Ending, SlidesWaitForTheirTextAndThenForAKeyOrTheirTime) {
    Player player(WithScript());
    // The blanks and the small letter still find "Short", so an id is matched without regard to
    // either. After 0.2 seconds the text is still being typed, so the mark is not there yet.
    OpenEnding(player, " short ").Wait(0.2f);
    EXPECT_FALSE(player.IsVisible("nextMark"));
    EXPECT_TRUE(player.Submit().IsVisible("nextMark"));
    player.Wait(5);
    EXPECT_EQ(player.Text("textArea"), "Oda Nobunaga won.") << "a press during the typing only completes the text";
    // The id is used up once the scene has read it, so it cannot start the same ending again
    // later.
    EXPECT_EQ(player.TheGame().handOver.endingContext.EndingId, "");
    player.Submit();
    EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "Images/Ending/ending_road");
    EXPECT_FALSE(player.IsVisible("nextMark")) << "this slide goes on by itself";
    player.WaitFor("gameCredit", 2);
    EXPECT_FALSE(player.IsVisible("slideShow")) << "the credits stand on their own backdrop";
    // The two waits close in on the four seconds from both sides: the panel still stands after 3.8
    // and is gone after 4.2.
    EXPECT_TRUE(player.Wait(3.8f).IsVisible("gameCredit"));
    EXPECT_FALSE(player.Wait(0.4f).IsVisible("gameCredit")) << "each panel stands for four seconds";
    player.WaitFor("lastCredit").Wait(10);
    EXPECT_FALSE(player.IsVisible("gameCredit")) << "a panel before the last leaves when its time is up";

    // Read before the press, because the press starts a fade of the master volume. Once the music
    // has stopped, the volume must be back at this value, or the save panel would be silent.
    const float volume = player.Device().audio.masterVolume;
    EXPECT_TRUE(player.IsVisible("continuePrompt"));
    player.Submit().Wait(1);
    EXPECT_LT(player.Device().audio.masterVolume, volume);
    EXPECT_FALSE(player.IsVisible("continuePrompt")) << "the press it asks for has been heard";
    player.WaitFor("endingSavePanelRoot");
    EXPECT_FALSE(player.IsVisible("creditsRoot"));
    EXPECT_EQ(player.Music(), "");
    EXPECT_EQ(player.Device().audio.masterVolume, volume);
}

TEST(Ending, EachSlidesPictureIsDecodedWhileTheOneBeforeIsRead) {
    Player player(
        WithScript("ending_id,order,image,text,text_en,auto_next_seconds\n"
                   "Three,1,ending_field,一,One.,0\n"
                   "Three,2,ending_road,二,Two.,0\n"
                   "Three,3,ending_city,三,Three.,0\n"));
    // Loaded by hand and stepped only two frames, to look at the scene while the fader still
    // covers more than half of it. The first picture must already be in place by then.
    BeginCampaign(player, {.daimyo = kOda}).TheGame().handOver.endingContext.EndingId = "Three";
    player.TheGame().engine.scenes.Load("Ending");
    EXPECT_EQ(player.Step(2).Scene(), "Ending");
    EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "Images/Ending/ending_field") << "under the fade";
    EXPECT_GT(player.Node("fader")->Alpha(), 0.5f);
    player.Wait(1.5f);
    EXPECT_THAT(player.Foreseen(), Contains("ending_road"));
    player.Submit().Wait(1);
    ASSERT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "Images/Ending/ending_road");
    EXPECT_THAT(player.Foreseen(), Contains("ending_city"));
}

TEST(Ending, APushThatCompletesASlidesTextDoesNotAlsoMoveOn) {
    Player player(WithScript());
    // Down counts as a press here just as Enter does. VisibleText is the part typed so far, so the
    // full sentence shows that the push completed it; only the second push turns the slide.
    OpenEnding(player, "Short").Press(Key::Down);
    EXPECT_EQ(player.Node<ui::Label>("textArea")->VisibleText(), "Oda Nobunaga won.");
    EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "Images/Ending/ending_field");
    player.Press(Key::Down);
    EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "Images/Ending/ending_road");
}

TEST(Ending, ASlideWhosePictureIsMissingShowsNoneAndGoesOn) {
    Player player(
        WithScript("ending_id,order,image,text,text_en,auto_next_seconds\n"
                   "Gap,1,ending_field,一,One.,1\n"
                   "Gap,2,ending_lost,二,Two.,1\n"));
    OpenEnding(player, "Gap").WaitUntil([&] { return player.Text("textArea") == "Two."; }, 5);
    // The name is empty rather than "ending_field", so the slide before does not leave its picture
    // under the wrong text. Both slides go on by themselves, so no press is needed to get past the
    // gap.
    EXPECT_EQ(player.Node<ui::Image>("imageArea")->PictureName(), "");
    EXPECT_TRUE(player.log.Has("[EndingPlayer] 画像が見つかりません: Images/Ending/ending_lost"));
}

TEST(Ending, SavesAndLeavesItsMarkOnTheNextStart) {
    Player player(WithScript());
    // Up from the first slot wraps round to the tenth. Submit asks, Cancel goes back to the list,
    // and the last two presses ask again and answer Yes.
    UntilItQuits(UntilTheSavePanel(OpenEnding(player, "Short")).Up().Submit().Cancel().Submit(2));

    player.Restart().Open("Title").Submit(2);
    EXPECT_TRUE(player.Sees("Save 10 : Oda Nobunaga[Normal]★"));
    NewGame(player);
    EXPECT_EQ(player.Data().lap, 1);
    // The star stands before the daimyo who finished and not before Takeda Shingen.
    EXPECT_THAT(player.Text("panelParent"), HasSubstr("★ Oda Nobunaga\nTakeda Shingen"));
    // After a finished playthrough a daimyo's start goes by way of ItemTransfer instead of
    // straight to the tutorial.
    player.Submit(2).WaitForScene("ItemTransfer", 1);
}

TEST(Ending, QuitOnTheQuestionLeavesTheSlotAsItWasAndStillRecordsTheProgress) {
    Player player(WithScript());
    // Submit asks about the first slot and Right moves from Yes to No, which quits without saving.
    UntilTheSavePanel(OpenEnding(player, "Short")).Submit().Right();
    ASSERT_TRUE(player.Node<ui::Button>("confirmPanel/NoButton")->IsSelected());
    UntilItQuits(player.Submit());
    EXPECT_FALSE(player.TheGame().saves.GetSaveDataSummary(1));
    EXPECT_EQ(player.TheGame().saves.progress.GetMasterLap(), 1);
}

TEST(Ending, TheSavePanelIsHeardMovingAskingAndGoingBack) {
    Player player(WithScript());
    UntilTheSavePanel(OpenEnding(player, "Short"));
    EXPECT_THAT(player.Wait(0.3f).Heard(), Contains("select")) << "the panel opening";
    // Heard gives the sounds since it was last called, so each key is judged by its own sounds
    // alone.
    const auto heard = [&](Key key) {
        player.Press(key);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::Down), ElementsAre("select"));
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter"));
    EXPECT_THAT(heard(Key::Right), ElementsAre("select"));
    EXPECT_THAT(heard(Key::Escape), ElementsAre("select")) << "the cursor back on its slot";
    player.Submit().Heard();
    EXPECT_THAT(heard(Key::Enter), Contains("enter")) << "the answer";
}

TEST(Ending, AFailedSaveIsShownAndCanBeTriedAgain) {
    Player player(WithScript());
    // The disk is full before the slot is chosen, so the Yes of the second press is what fails.
    UntilTheSavePanel(OpenEnding(player, "Short")).Device().disk.full = true;
    player.Submit(2).Wait(1);
    EXPECT_FALSE(player.HasQuit());
    EXPECT_TRUE(player.Sees("The game could not be saved."));

    player.Device().disk.full = false;
    // Cancel leaves the failed question and Submit opens it again, which must show the first
    // wording and not the message of the failure.
    EXPECT_EQ(player.Cancel().Submit().Text("confirmPanel/question"), "Save to this slot?") << "asked anew";
    UntilItQuits(player.Submit());
    EXPECT_TRUE(player.TheGame().saves.GetSaveDataSummary(1).value().isCleared);
}

TEST(Ending, APushOrSubmitPressedWithCancelOrAnotherPushDoesNotCostTheSave) {
    Player player(WithScript());
    UntilTheSavePanel(OpenEnding(player, "Short"));
    // Both keys go down before the same step, so the scene meets them in one frame and has to
    // choose between them.
    const auto together = [&](Key first, Key second) {
        player.Hold(first).Hold(second).Step().Release(first).Release(second).Step(2);
    };
    // Escape on the list would quit without saving. Down wins and moves to the second slot, which
    // is why the save is looked for in slot 2 at the end.
    together(Key::Down, Key::Escape);
    EXPECT_TRUE(player.IsVisible("endingSavePanelRoot")) << "the push only moved";
    together(Key::Enter, Key::Escape);
    EXPECT_TRUE(player.IsVisible("confirmPanel")) << "Submit asked";
    // Were Enter heard after the move, it would answer No and quit with nothing saved.
    together(Key::Right, Key::Enter);
    EXPECT_TRUE(player.IsVisible("confirmPanel")) << "the push only moved to No";
    EXPECT_FALSE(player.HasQuit());

    UntilItQuits(player.Left().Submit());
    EXPECT_TRUE(player.TheGame().saves.GetSaveDataSummary(2).value().isCleared);
}

TEST(Ending, ADoubleClickOnASlotAsksAndItsSecondClickDoesNotQuitWithoutSaving) {
    Player player(WithScript());
    const Rect fourth = UntilTheSavePanel(OpenEnding(player, "Short")).Node("slots")->Child(3)->ScreenRect();
    // The question is opened once only to measure where its No button lies; the point to click
    // must be inside both that button and the fourth slot.
    const Rect quit = player.Submit().Node("NoButton")->ScreenRect();
    const Vec2 both = fourth.Intersection(quit).Centre();
    ASSERT_TRUE(fourth.Contains(both) && quit.Contains(both)) << "Quit appears over the fourth slot";

    // Cancel closes the measuring question. The first click asks about slot 4, and the second
    // lands on No at once and must be ignored.
    player.Cancel().ClickAt(both).ClickAt(both).Wait(1);
    EXPECT_FALSE(player.HasQuit());
    EXPECT_EQ(player.Text("chosenSlotText"), "Save 4\nEmpty");
    UntilItQuits(player.ClickAt(player.CentreOf("YesButton")));
    EXPECT_TRUE(player.TheGame().saves.GetSaveDataSummary(4).value().isCleared);
}

TEST(Ending, TheHintNamesTheKeysOfTheSlotsAndThenOfTheQuestion) {
    Player player(WithScript());
    const std::string slots = UntilTheSavePanel(OpenEnding(player, "Short")).Text("hint");
    EXPECT_EQ(slots, "↑↓ Choose    Enter / Z Save and quit    Esc / X Quit without saving");
    EXPECT_THAT(player.Submit().Text("hint"), HasSubstr("Esc / X Back to the list"));
    EXPECT_EQ(player.Cancel().Text("hint"), slots);
}

TEST(Ending, WithNothingToShowTheProgressIsStillRecorded) {
    struct Case {
        PlayerSetup setup;
        const char* id;
        const char* error;
    };
    // An id that the script lacks, an id that is empty and a script without content each fail in
    // their own way, and each must still reach the save panel with its own message in the log.
    for (const Case& each :
         {Case{WithScript(), "End_7", "'End_7' が見つかりません。CSVを確認してください。利用可能: [Short]"},
          Case{WithScript(), "", "ending_id ''"},
          Case{WithScript(""), "Short", "エンディングを読み込めませんでした"}}) {
        Player player(each.setup);
        OpenEnding(player, each.id).WaitFor("endingSavePanelRoot");
        EXPECT_THAT(player.log.problems, Contains(HasSubstr(each.error)));
        // A fader left standing would cover the panel that the player needs to get out.
        EXPECT_FALSE(player.IsVisible("fader"));
        UntilItQuits(player.Cancel());
        EXPECT_FALSE(player.TheGame().saves.GetSaveDataSummary(1));
        EXPECT_EQ(player.TheGame().saves.progress.GetMasterLap(), 1);
    }
}

TEST(Ending, AScriptThatCannotBeReadStillLeadsToTheSave) {
    Player player(WithScript());
    // Here the reading itself fails, unlike the empty script above, which is read and found to
    // hold nothing. The file is removed before the scene opens.
    ASSERT_TRUE(std::filesystem::remove(player.TheGame().dataFiles.PathOf("Images/Ending/endings.csv")));
    UntilItQuits(OpenEnding(player, "Short").WaitFor("endingSavePanelRoot").Submit(2));
    EXPECT_THAT(player.log.problems, Contains(HasSubstr("CSV読込に失敗：")));
    EXPECT_TRUE(player.TheGame().saves.GetSaveDataSummary(1).value().isCleared);
}

TEST(Ending, GoesOnWithoutCredits) {
    Player player(WithScript());
    // The root stays and only its panels go, while the slides have yet to run, so the credits find
    // nothing to show when their turn comes.
    OpenEnding(player, "Short").Node("creditsRoot")->Clear();
    // One press is enough: it leaves the first slide, the second goes on after its second, and
    // without credits the panel follows.
    player.WaitFor("nextMark").Submit().WaitFor("endingSavePanelRoot");
    EXPECT_THAT(player.log.problems, Contains(HasSubstr("クレジット")));
    UntilItQuits(player.Cancel());
    EXPECT_EQ(player.TheGame().saves.progress.GetMasterLap(), 1);
}

}  // namespace
}  // namespace gorvane::testing
