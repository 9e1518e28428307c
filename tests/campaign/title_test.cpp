/*
 * Drives the title screen through a Player that presses keys, pushes the stick and clicks, then
 * reads back lit and visible nodes, texts, sounds, settings and the scene reached. The count and
 * order of presses matter: after Open the first Submit wakes the menu, a second opens the save
 * slots and a third asks about the lit slot. Heard() hands over the sounds since its last call, so
 * a bare Heard() discards those of the setup. Restart() begins a new run on the same user folder,
 * which is how saves and settings are shown to last.
 */
#include <nlohmann/json.hpp>

#include "helpers.h"

namespace gorvane::testing {
namespace {

// Loads the scene directly so that Submit falls in its opening moments. The prompt still showing
// proves that the early Submit was dropped, not kept for later, while Q has already switched the
// texts.
TEST(Title, IgnoresSubmitAtFirstButNotTheLanguageKeys) {
    Player player;
    player.TheGame().engine.scenes.Load("Title");
    player.Step().Hold(Key::Q).Submit().Wait(0.2f);
    EXPECT_EQ(player.Text("newGameButton"), "はじめから");
    EXPECT_TRUE(player.IsVisible("wakePrompt"));

    player.Submit();
    EXPECT_FALSE(player.IsVisible("loadDataPanel")) << "the first Submit only wakes the menu";
    EXPECT_FALSE(player.IsVisible("wakePrompt"));
    player.Submit();
    EXPECT_TRUE(player.IsVisible("loadDataPanel"));

    // Q has left the game in Japanese, so IsEnglish() staying false shows that both the click and
    // the key were ignored while the slots were open.
    player.Click("englishLangButton").Press(Key::E);
    EXPECT_FALSE(player.TheGame().localization.IsEnglish()) << "the language changes on the top menu only";
    player.Cancel().Click("englishLangButton");
    EXPECT_EQ(player.Text("newGameButton"), "New Game");
}

TEST(Title, ALightPushWakesTheMenuAndTheStickMustComeBackUnderAFifthBeforeTheNextMove) {
    Player player;
    player.Open("Title").Wait(0.3f);
    // Leaves the stick where it was put: each lean starts from the position of the last one, not
    // from rest.
    const auto lean = [&](float x) {
        player.Device().input.MoveStick({x, 0});
        player.Step(2);
    };
    lean(0.3f);
    EXPECT_FALSE(player.IsVisible("wakePrompt"));
    EXPECT_TRUE(player.Node("continueGameButton")->IsLit()) << "a push of 0.3 only wakes the menu";
    // The waking push did not use up a move, so going from 0.3 straight to 1 counts. After a real
    // move 0.3 is no longer low enough, and it takes the 0.1 further down to free the next one.
    lean(1);
    EXPECT_TRUE(player.Node("configButton")->IsLit());
    lean(0.3f);
    lean(1);
    EXPECT_TRUE(player.Node("configButton")->IsLit()) << "the stick did not come back under 0.2";
    lean(0.1f);
    lean(1);
    EXPECT_TRUE(player.Node("newGameButton")->IsLit());
    lean(0);
}

TEST(Title, AClickedLanguageButtonHoldsTheCursorUntilItIsSentBack) {
    Player player;
    player.Open("Title").Right().Click("japaneseLangButton");
    EXPECT_EQ(player.Text("newGameButton"), "はじめから");
    EXPECT_FALSE(player.Node("configButton")->IsLit());

    // Moving onto a language button applies it at once, without Submit. The three main buttons
    // keep their own cursor meanwhile, so Up finds config, where Right had put it.
    player.Left();
    EXPECT_TRUE(player.Node("englishLangButton")->IsLit());
    EXPECT_EQ(player.Text("newGameButton"), "New Game");
    player.Up();
    EXPECT_TRUE(player.Node("configButton")->IsLit()) << "the sideways push did not move the three buttons' cursor";

    player.Click("japaneseLangButton").Press(Key::E);
    EXPECT_EQ(player.Text("newGameButton"), "New Game");
    // Clicking continue opens the slots from the language buttons; Cancel must then light
    // continue, not the language button or the earlier config.
    player.Click("englishLangButton").Click("continueGameButton").Cancel();
    EXPECT_TRUE(player.Node("continueGameButton")->IsLit());
}

TEST(Title, EveryNewGameGetsItsDifficultyTheLapAndTheStartingItems) {
    Player player;
    Game& game = player.TheGame();
    // Raises the stored lap before the title opens; the new campaign must take it over as its own
    // lap 2.
    game.saves.progress.TryUpdateMasterLap(2);
    player.Open("Title").Heard();
    EXPECT_THAT(player.Click("newGameButton").Heard(), Contains("confirm").Times(1)) << "a click is heard once";
    player.Click("hardModeButton");
    EXPECT_TRUE(player.Node("normalModeButton")->IsLit()) << "the pointer does not reach the difficulty";
    EXPECT_THAT(player.Foreseen(), Contains("select")) << "the daimyo list's picture, decoded while this is asked";

    // The full second gives a wrongly started game time to change the scene, so the check does not
    // merely look too early.
    EXPECT_EQ(player.Cancel().Wait(1).Scene(), "Title") << "Cancel starts nothing";
    player.Submit().Right(2).Submit().WaitForScene("DaimyoSelect2");
    EXPECT_EQ(player.Data().difficulty, GameDifficulty::Hard);
    EXPECT_EQ(player.Data().lap, 2);

    // The reopened title starts on continue, so Left reaches new game; the first Submit asks and
    // the second takes Normal, which is lit by default.
    player.Cancel().WaitForScene("Title").Left().Submit(2).WaitForScene("DaimyoSelect2");
    EXPECT_EQ(player.Data().difficulty, GameDifficulty::Normal);
    // Counted after two starts in one run, so items carried over from the first would show up in
    // the number.
    EXPECT_EQ(game.inventory.inventoryList.size(), 2);
}

TEST(Title, ContinueRestoresACampaignUnderTheSettingsChosenOnTheTitle) {
    Player player;
    BeginCampaign(player, {.daimyo = kTakeda, .gold = 777, .heroLevel = 9});
    ASSERT_TRUE(player.TheGame().saves.SaveGame(10));

    // Chosen after the save was made, so a load that brought back older settings would fail. Left
    // lowers the music to 0.75, Up wraps to the typewriter row and Right turns it off, and another
    // Up and Right set the battle speed to 1.
    player.Restart().Open("Title").Right().Submit().Left().Up().Right().Up().Right().Cancel();
    // Up from the first slot wraps to the last, slot 10, where the campaign was saved; the two
    // Submits ask and answer Yes.
    player.Restart().Open("Title").Submit(2).Up().Submit(2).WaitForScene("MainMap");
    EXPECT_THAT(RosterIds(player.TheGame()), ElementsAre(kShingen, kMasakage));
    EXPECT_EQ(player.TheGame().roster.Hero()->current_level, 9);
    EXPECT_EQ(player.TheGame().roster.gold, 777);
    EXPECT_EQ(player.TheGame().music.BgmVolume(), 0.75f);
    EXPECT_EQ(player.Data().battleSpeedMode, 1);
    EXPECT_FALSE(player.Data().typewriterEnabled);
}

TEST(Title, VolumesLastChosenInTheFieldMenuOfAnOlderBuildHold) {
    Player player;
    // That field menu stored the sound's keys alone, and left the title's copies as the title had last chosen them.
    player.UserFolder().Write("settings.json", R"({"BGMVolume": 1.0, "SEVolume": 0.25, "UserSetting_BattleSpeedMode": 1,
        "UserSetting_BgmVolume": 0.5, "UserSetting_SeVolume": 0.75, "UserSetting_TypewriterEnabled": 0, "lang": 1})");
    player.Restart().Open("Title");
    // The sound's own keys win in both directions: 1.0 over 0.5 for the music and 0.25 over 0.75
    // for the effects. Taking the larger or the smaller of each pair would fail one of the two.
    EXPECT_EQ(player.TheGame().music.BgmVolume(), 1);
    EXPECT_EQ(player.TheGame().music.SeVolume(), 0.25f);
    EXPECT_EQ(player.Data().battleSpeedMode, 1) << "the battle speed is still the title's";
    EXPECT_FALSE(player.Data().typewriterEnabled);
}

TEST(Title, EachSettingIsWrittenAsItIsChosenNotOnlyAtTheQuit) {
    Player player;
    // Reads the file anew on each call, while the title is still open. The default of -1 used
    // below tells a key never written from a stored 0.
    const auto stored = [&] { return nlohmann::json::parse(player.UserFolder().Read("settings.json")); };
    player.Open("Title").Right().Submit().Up().Right();
    ASSERT_FALSE(player.Data().typewriterEnabled);
    EXPECT_EQ(stored().value("UserSetting_TypewriterEnabled", -1), 0);
    player.Up().Right();
    ASSERT_EQ(player.Data().battleSpeedMode, 1);
    EXPECT_EQ(stored().value("UserSetting_BattleSpeedMode", -1), 1);
}

TEST(Title, TheTopMenuIsHeardMovingSwitchingTheLanguageAndChoosingADifficulty) {
    Player player;
    player.Open("Title").Submit().Heard();
    player.Right();
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    player.Press(Key::Q);
    EXPECT_THAT(player.Heard(), ElementsAre("enter"));
    EXPECT_TRUE(player.Node("configButton")->IsLit()) << "the language changes under the same button";
    // From config two moves left reach new game. The sound of opening the question is discarded,
    // so that just the choice is checked.
    player.Left(2).Submit().Heard();
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("confirm")) << "the difficulty chosen";
}

TEST(Title, TheSettingsAreHeardMovingBetweenRowsAndChangingEvenAtTheEnd) {
    Player player;
    player.Open("Title").Right().Submit();
    ASSERT_TRUE(player.IsVisible("configPanel"));
    player.Heard();
    player.Down();
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    // Down has moved to the effects volume, which is already 1: the sound answers the push, not a
    // change of value.
    player.Right();
    EXPECT_EQ(player.TheGame().music.SeVolume(), 1);
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the effects were already at their loudest";
}

TEST(Title, AContinuedCampaignWaitsOnTheTitleWhileTheGroundAroundTheHeroIsDecoded) {
    for (const bool decodedInTime : {true, false}) {
        SCOPED_TRACE(decodedInTime ? "decoded in time" : "never decoded");
        Player player({.world = World::Shipped});
        ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(1));
        player.Restart().Open("Title").Submit(3);
        // Switched on once the question is up, so it is the confirmed load that meets a display
        // still at work.
        player.Device().display.preparing = true;
        player.Submit().Step(10);
        EXPECT_EQ(player.Scene(), "Title");
        const std::vector<std::string> ground = player.TheGame().engine.scenes.PicturesAddedBy("MainMap");
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(ground.empty());
        for (const std::string& picture : ground) {
            EXPECT_THAT(player.Foreseen(), Contains(std::filesystem::path(picture).stem().string()));
        }
        if (decodedInTime) {
            player.Device().display.preparing = false;
            player.Step(2);
            EXPECT_EQ(player.Scene(), "MainMap");
        } else {
            // The display still reports that it is preparing, yet the map must open: the wait for
            // pictures has a limit and cannot hold the player on the title for good.
            player.WaitForScene("MainMap", 1);
        }
        EXPECT_EQ(player.TheGame().roster.Hero()->current_level, 1);
    }
}

TEST(Title, TheLoadQuestionGivesTheCursorBackToItsSlotAudibly) {
    Player player;
    ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(1));
    player.Open("Title").Submit(2).Heard();
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("confirm")) << "the slot asked about";
    player.Cancel();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "Cancel";
    // Asks again and moves from Yes to No, so the next Submit declines.
    player.Submit().Right().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "No";
    EXPECT_FALSE(player.IsVisible("confirmPanel"));
}

TEST(Title, TheSlotsAndTheirQuestionWaitHalfASecondAfterTheFirstMoveAndATenthAfterEachLater) {
    Player player;
    ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(4));
    player.Open("Title").Submit(2);
    // Counts from 0, so save slot 4 is index 3; with no row lit it gives the number of rows.
    const auto litSlot = [&] {
        const std::vector<ui::Ref<>> rows = player.Node("loadDataPanel/slots")->Children();
        return std::ranges::find_if(rows, [](const ui::Ref<>& row) { return row->IsLit(); }) - rows.begin();
    };
    // Presses a fifth of a second apart.
    player.Down(2);
    EXPECT_EQ(litSlot(), 1) << "the second push came within half a second of the first";
    // The pause takes the next push past the half second, and the one after it needs just a tenth:
    // the cursor goes from 1 to 2 to 3.
    player.Wait(0.3f).Down(2);
    EXPECT_EQ(litSlot(), 3);

    const auto onYes = [&] { return player.Node<ui::Button>("confirmPanel/YesButton")->IsSelected(); };
    player.Submit();
    ASSERT_TRUE(player.IsVisible("confirmPanel"));
    player.Left(2);
    EXPECT_FALSE(onYes()) << "the second push came within half a second of the first";
    // Two accepted pushes go from No to Yes and back to No; if one were dropped, Yes would be
    // selected.
    player.Wait(0.3f).Left(2);
    EXPECT_FALSE(onYes()) << "each later push toggles";
}

TEST(Title, TheSlotsAreHeardMovingAndOpenAgainOnTheFirst) {
    Player player;
    player.Open("Title").Submit(2).Heard();
    player.Down();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "as any move of the selection";
    // Closing the slots makes no sound, unlike Cancel at the load question.
    player.Cancel();
    EXPECT_THAT(player.Heard(), IsEmpty());
    EXPECT_TRUE(player.Node("continueGameButton")->IsLit());
    EXPECT_TRUE(player.Submit().Node("loadDataPanel/slots")->Child(0)->IsLit());
}

TEST(Title, ASlotThatCannotBeReadIsEmptyAndOneThatFailsToLoadKeepsItsQuestion) {
    Player player;
    player.UserFolder().Write("saveData1.json", "{ not a save");
    ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(2));

    player.Open("Title").Submit(3);
    EXPECT_TRUE(player.Sees("Save 1\nEmpty"));
    EXPECT_THAT(player.log.problems, Contains(HasSubstr("slot1")));
    EXPECT_FALSE(player.IsVisible("confirmPanel"));

    player.Down().Submit();
    // Removed after the question was asked, so the slot still looked filled and it is the load
    // itself that fails.
    std::filesystem::remove(player.UserFolder() / "saveData2.json");
    player.Submit();
    EXPECT_TRUE(player.log.Has("セーブが見つからないか読込失敗"));
    EXPECT_TRUE(player.IsVisible("confirmPanel"));
    player.Left().Submit();
    EXPECT_FALSE(player.IsVisible("confirmPanel")) << "left from Yes is No";
}

TEST(Title, SubmitPressedWithAPushOnTheWokenMenuInvokesTheButtonPushedTo) {
    Player player;
    player.Open("Title").Submit();
    // Both keys go down before a single step, so push and Submit arrive together. Handling Submit
    // first would open the slots of continue instead.
    player.Hold(Key::Right).Hold(Key::Enter).Step().Release(Key::Right).Release(Key::Enter).Step();
    EXPECT_TRUE(player.IsVisible("configPanel"));
}

TEST(Title, SubmitPressedWithAPushAsksAboutTheSlotPushedTo) {
    Player player;
    // Slot 1 stays empty: a Submit handled before the push would ask about nothing.
    ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(2));
    player.Open("Title").Submit(2);
    player.Hold(Key::Down).Hold(Key::Enter).Step().Release(Key::Down).Release(Key::Enter).Step();
    EXPECT_TRUE(player.IsVisible("confirmPanel"));
    EXPECT_THAT(player.Text("chosenSlotText"), ::testing::StartsWith("Save 2"));
}

TEST(Title, TheHintNamesTheKeysOfTheQuestionWhileItIsAsked) {
    Player player;
    ASSERT_TRUE(BeginCampaign(player).TheGame().saves.SaveGame(1));

    player.Open("Title").Submit(2);
    EXPECT_THAT(player.Text("loadDataPanel/hint"), HasSubstr("↑↓ Choose"));
    player.Submit();
    ASSERT_TRUE(player.IsVisible("confirmPanel"));
    EXPECT_THAT(player.Text("loadDataPanel/hint"), HasSubstr("←→ Choose"));
    player.Cancel();
    EXPECT_FALSE(player.IsVisible("confirmPanel"));
    EXPECT_THAT(player.Text("loadDataPanel/hint"), HasSubstr("↑↓ Choose"));
}

}  // namespace
}  // namespace gorvane::testing
