/*
 * Drives the field menu, the scene "Menu1", through simulated keys and clicks, then checks what is
 * shown, heard, saved and handed to the next scene. Calls on the player are chained, and a step
 * starts from the state the step before it left, so their order matters. The fixture begins an Oda
 * campaign whose neighbouring scenes are idle, while the test on the map runs in the shipped world
 * with its real neighbours. The menu works in stages, commands first, then cards, skills, slots or
 * a question, and Cancel usually goes back by one stage.
 */
#include <gmock/gmock.h>

#include "core/save/campaign.h"
#include "core/save/save_json.h"
#include "core/save/save_records.h"
#include "neighbours.h"
#include "platform/ui/label.h"
#include "support/campaign.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// GoogleTest builds this fixture anew for every test, so changes to allies, settings or the disk
// do not leak from one test into the next.
class FieldMenu : public ::testing::Test {
protected:
    // The idle scenes are registered while the argument is evaluated, before the campaign begins.
    // The cards stand in the order Nobunaga, Katsuie, Hideyoshi, which the indexes 0, 1 and 2 in
    // the tests rely on.
    FieldMenu() { BeginCampaign(WithIdleNeighbours(player), {.daimyo = kOda, .gold = 777, .partyLevel = 5}); }

    // The id must belong to somebody in the roster, because the result of Find is dereferenced
    // without a check. The reference reaches the live status, so a test can change it before the
    // menu opens or read it after a heal.
    AllyStatus& Ally(int charaId) { return *player.TheGame().roster.Find(charaId); }
    std::string Message() const { return player.Text("messagePanel"); }
    /// Everything that a save holds of the running campaign.
    std::string SavedRecord() {
        // Built from the running game rather than read from disk, so that equal strings before a
        // save and after a load mean that the whole record came through.
        Game& game = player.TheGame();
        return ToJson(
            CaptureCampaign({game.gameData, game.masterData, game.strategyData, game.roster, game.inventory}));
    }
    /// "010" when only the second card has its frame.
    std::string Frames() const {
        // One character for each card, from left to right, so the position in the string is the
        // card's index.
        std::string frames;
        for (const auto& card : player.Node("allyStatusPanel")->Children()) {
            frames += card->Find("FrameRect")->IsShown() ? '1' : '0';
        }
        return frames;
    }
    /// Hideyoshi, on the third card, knows First Aid and Resupply.
    Player& OpenHealersSkills() { return player.Open("Menu1").Choose("skillButton").Left().Submit(); }

    Player player;
};

TEST_F(FieldMenu, CommandsLeadToTheirScenes) {
    const struct {
        const char *button, *scene;
        bool resumesMusic;
    } ways[] = {
        {"warpButton", "Warp", false}, {"bushoListButton", "BushoList", false}, {"exitButton", "MainMap", true}};
    // A value the menu would not write itself, so that finding "Menu1" there at the end proves the
    // menu replaced it.
    player.TheGame().handOver.bushoList.ReturnTo = "Town";
    for (const auto& way : ways) {
        // Reset in each round, so that the flag read after the change of scene comes from this way
        // out alone.
        player.Data().continueBGMFromMenu1 = false;
        player.Open("Menu1").Choose(way.button, Key::Up).WaitForScene(way.scene);
        EXPECT_EQ(player.Data().continueBGMFromMenu1, way.resumesMusic);
    }
    EXPECT_EQ(player.TheGame().handOver.bushoList.ReturnTo, "Menu1");

    // The exit button has just left the flag true. Without this reset the check on Cancel would
    // pass even if Cancel did not touch it.
    player.Data().continueBGMFromMenu1 = false;
    player.Open("Menu1").Cancel().WaitForScene("MainMap");
    EXPECT_TRUE(player.Data().continueBGMFromMenu1);
}

TEST_F(FieldMenu, ComingBackToTheCommandsIsHeard) {
    player.Open("Menu1");
    for (const char* command : {"equipButton", "skillButton"}) {
        // Heard returns the sounds since it was last called, so this call discards those of going
        // in and the next line sees what Cancel alone plays.
        player.Choose(command).Heard();
        EXPECT_THAT(player.Cancel().Heard(), ElementsAre("select")) << command;
    }
}

TEST_F(FieldMenu, OpensOnTheSelectSound) {
    // Drops whatever sounded while the campaign was set up, because ElementsAre below accepts
    // exactly one sound.
    player.Heard();
    EXPECT_THAT(player.Open("Menu1").Step().Heard(), ElementsAre("select"));
}

TEST_F(FieldMenu, TheSceneBehindTheCommandUnderTheCursorIsForeseen) {
    player.Open("Menu1").Step();
    EXPECT_THAT(player.Foreseen(), Contains("equipment"));
    // The cursor starts on the equipment command, and two steps down bring it to the warp command.
    // What was foreseen for equipment must then be gone, not merely joined by the new scene.
    player.Down(2);
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("warp"), Not(Contains("equipment"))));
    player.Down();
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("roster"), Not(Contains("warp"))));
    // Saving opens over the menu itself, so what was foreseen stays.
    player.Down();
    EXPECT_THAT(player.Foreseen(), Contains("roster"));
}

TEST_F(FieldMenu, EquipAsksForAMemberAndCancelGoesBackOneStep) {
    player.Open("Menu1").Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("confirm", "select"));
    EXPECT_EQ(Frames(), "100");
    // The exit button is clicked while a member is being asked for. That the menu is still open,
    // and that one Cancel puts out the frames, shows that the click had no effect.
    player.Click("exitButton").Cancel();
    EXPECT_EQ(Frames(), "000");
    EXPECT_EQ(player.Text("menuText"), "");
    EXPECT_THAT(Message(), StartsWith("Change what the party wears"));
    EXPECT_EQ(player.Scene(), "Menu1");

    // Both keys go down before the single Step, so the menu reads them in the same frame. On the
    // cards Cancel wins over the push, whereas the list of save slots below decides the other way
    // round.
    player.Submit().Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step(2);
    EXPECT_EQ(Frames(), "000") << "Cancel pressed with a push goes back, rather than being lost to the push";

    // Left from the first card wraps round to the third, which is Hideyoshi's.
    player.Submit().Left().Submit().WaitForScene("Menu2");
    EXPECT_EQ(player.Data().selectedAllyID, kHideyoshi);
}

TEST_F(FieldMenu, TheHintNamesTheArrowsThatMoveWhatIsChosen) {
    constexpr std::string_view kColumn = "↑↓ Choose    Enter / Z Confirm    Esc / X Back";
    constexpr std::string_view kRow = "←→ Choose    Enter / Z Confirm    Esc / X Back";
    constexpr std::string_view kGrid = "↑↓←→ Choose    Enter / Z Confirm    Esc / X Back";
    EXPECT_EQ(player.Open("Menu1").Text("hint"), kColumn) << "the commands lie in one column";
    player.Submit();
    EXPECT_EQ(player.Text("hint"), kRow) << "the cards lie in one row";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), kColumn);

    OpenHealersSkills();
    EXPECT_EQ(player.Text("hint"), kGrid) << "the skills lie in two columns";
    player.Submit();
    EXPECT_EQ(player.Text("hint"), kRow) << "the patient";
    // Cancel returns to the skills and Right moves from First Aid to Resupply. That skill heals
    // everyone, so there is no card to choose and the hint names no arrows.
    player.Cancel().Right().Submit();
    EXPECT_EQ(player.Text("hint"), "Enter / Z Confirm    Esc / X Back") << "the whole party";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), kGrid);
    // Two stages back, from the skills to the cards and from there to the commands.
    player.Cancel(2);
    EXPECT_EQ(player.Text("hint"), kColumn);
}

TEST_F(FieldMenu, ACardShowsItsBarsRaisedStatsInBlueAndTheSubCommander) {
    Ally(kNobunaga).subCommanderId = kKeiji;
    Ally(kNobunaga).subBonusPower = 2;
    // This bonus does not come from a sub-commander. The second figure on Nobunaga's card, 84,
    // therefore stays uncoloured below, while Hideyoshi's second figure, raised by subBonusMag, is
    // blue.
    Ally(kNobunaga).sessionBonusMag = 4;
    Ally(kHideyoshi).subCommanderId = kMusashi;
    Ally(kHideyoshi).subBonusMag = 3;
    // The division is between integers and may drop a fraction, so the bar can be filled slightly
    // less than a quarter. The tolerance of 0.01 below allows for that.
    Ally(kKatsuie).currentHP = Ally(kKatsuie).current_maxHP / 4;
    Ally(kKatsuie).currentMP = 0;
    player.Open("Menu1");
    const ui::Ref<> katsuie = player.Node("allyStatusPanel")->Child(1);
    EXPECT_NEAR(katsuie->Find<ui::Image>("hpFill")->Fill(), 0.25f, 0.01f);
    EXPECT_EQ(katsuie->Find<ui::Image>("mpFill")->Fill(), 0);
    EXPECT_EQ(player.Node<ui::Label>("statusText")->Text(),
              "100/100\n41/41\n\n<color=#648CFF>92</color>\n84\n70\n\n46\n42\n0\n35\n1\n20");
    EXPECT_THAT(player.Node("allyStatusPanel")->Child(2)->Find<ui::Label>("statusText")->Text(),
                HasSubstr("\n40\n<color=#648CFF>93</color>\n80\n"))
        << "the intellect a sub-commander lends";
    EXPECT_TRUE(player.IsVisible("subIcon"));
    EXPECT_FALSE(player.Node("allyStatusPanel")->Child(1)->Find("subIcon")->IsShown());
}

TEST_F(FieldMenu, ASavedCampaignIsTheSameAfterARestart) {
    player.Data().turn = 6;
    // Goes through the equipment screen to put a weapon on the hero, so that the save holds a
    // change of equipment as well as the starting state.
    player.Open("Menu1").Submit(2).WaitForScene("Menu2").Submit().Right().Submit(2).Cancel().WaitForScene("Menu1");
    // Up from the first slot wraps to the tenth. The first Submit only asks about the slot, and
    // the one after the next check answers Yes.
    player.Choose("saveButton").Up().Submit();
    EXPECT_EQ(player.Text("chosenSlotText"), "Save 10\nEmpty");
    player.Submit();
    EXPECT_THAT(player.Text("slots"), HasSubstr("Save 10 : Oda"));
    EXPECT_EQ(player.Text("saveLoadText"), "");
    EXPECT_EQ(player.Text("panelTitle"), "Save");
    // Copies, not references, because the game they are taken from is replaced by the restart and
    // by the loads.
    const auto party = player.TheGame().roster.allyStatusList;
    const auto items = player.TheGame().inventory.inventoryList;
    const std::string saved = SavedRecord();
    // Makes sure the visit to the equipment screen took effect. Otherwise the comparisons below
    // would pass without showing that equipment is saved.
    ASSERT_EQ(party[0].Equip_weapon, 1);

    // Used after both loads, from the title and from the menu, so the two ways are held to the
    // same result.
    const auto expectTheSavedCampaign = [&] {
        EXPECT_EQ(player.TheGame().roster.allyStatusList, party);
        EXPECT_EQ(player.TheGame().inventory.inventoryList, items);
        EXPECT_EQ(player.TheGame().roster.gold, 777);
        EXPECT_EQ(player.Data().turn, 6);
        EXPECT_THAT(player.Data().playerCastleIds, ElementsAre(kOda));
        EXPECT_EQ(SavedRecord(), saved);
    };

    // The idle scenes are registered again, since the restarted game does not have them.
    WithIdleNeighbours(player.Restart()).Open("Title");
    player.PressUntil(
        Key::Enter, [&] { return player.IsVisible("loadDataPanel"); }, 3);
    player.Up().Submit(2).WaitForScene("MainMap");
    expectTheSavedCampaign();

    // A different campaign runs first, so that Oda's castle, gold and turn can only come from the
    // save. The music flag is cleared because a load, unlike the exit button, must leave it false.
    BeginCampaign(player, {.daimyo = kTakeda}).Data().continueBGMFromMenu1 = false;
    player.Open("Menu1").Choose("loadButton").Up().Submit(2).WaitForScene("MainMap");
    expectTheSavedCampaign();
    EXPECT_FALSE(player.Data().continueBGMFromMenu1);
}

// Runs without the fixture, as the idle scenes would neither bring the hero back to the map nor
// record where he stands.
TEST(FieldMenuOnTheMap, EveryWayOutLeadsBackToWhereTheHeroStood) {
    Player player({.world = World::Shipped});
    BeginCampaign(player).Open("MainMap").Wait(1);
    // Submit on the map opens the menu, and the position is read once the menu is there. The
    // lambda returns a copy, so a later visit does not alter the one kept in home.
    const auto openMenu = [&] { return player.Submit().WaitForScene("Menu1").Data().encounterPosition; };
    const MapPosition home = openMenu();
    // If no position were recorded at all, the comparisons below could pass by matching one unset
    // position with another.
    ASSERT_TRUE(home.IsSet());

    player.Choose("warpButton").WaitForScene("Warp").Cancel().WaitForScene("Menu1");
    player.Choose("bushoListButton").WaitForScene("BushoList").Cancel().WaitForScene("Menu1");
    player.Submit(2).WaitForScene("Menu2").Cancel().WaitForScene("Menu1");
    // A dungeon's entrance that the save still remembers is no place to load into.
    player.Data().resumePos = {home.x + 1, home.y, home.z};
    // The first two presses choose the slot and answer Yes. The two Cancels then close the slots
    // and leave the menu for the map.
    player.Choose("saveButton").Submit(2).Cancel(2).WaitForScene("MainMap").Wait(1);
    EXPECT_EQ(openMenu(), home);
    player.Choose("loadButton").Submit(2).WaitForScene("MainMap").Wait(1);
    EXPECT_EQ(openMenu(), home);
    EXPECT_THAT(player.log.problems, ::testing::IsEmpty());
}

TEST_F(FieldMenu, AFailedSaveSaysSoAndKeepsTheSlotsEarlierSave) {
    Game& game = player.TheGame();
    const Path file = game.userFolder / "saveData1.json";
    player.Open("Menu1").Choose("saveButton").Submit(2);
    const std::string earlier = game.files.Read(file);

    // Makes the second save differ from the first. With equal contents the file could be
    // overwritten unnoticed, and the last check could not tell that the retry had written
    // anything.
    player.Data().turn = 9;
    player.Device().disk.full = true;
    // The slots stay open after a save, so two presses are enough to choose the same slot and
    // confirm again.
    player.Submit(2);
    EXPECT_EQ(player.Text("saveLoadText"), "The game could not be saved.");
    EXPECT_EQ(game.files.Read(file), earlier);
    EXPECT_THAT(player.Text("slots"), StartsWith("Save 1 : Oda"));

    player.Device().disk.full = false;
    player.Submit(2);
    EXPECT_EQ(player.Text("saveLoadText"), "");
    EXPECT_NE(game.files.Read(file), earlier);
}

TEST_F(FieldMenu, NothingIsSavedWithoutYesAndAnEmptySlotLoadsNothing) {
    // Clicks on Yes and No, with the question open, write nothing. The attempt to load slot 1 at
    // the end proves it, since that slot is still empty.
    player.Open("Menu1").Choose("saveButton").Submit().Click("YesButton").Click("NoButton").Cancel();
    EXPECT_EQ(player.Text("saveLoadText"), "Save to which slot?");
    EXPECT_FALSE(player.IsVisible("panelTitle")) << "the question stands where the title was";
    // Now the question is answered with No by key: Right moves from Yes, where the cursor starts,
    // to No.
    player.Submit().Right().Submit().Cancel();

    EXPECT_EQ(player.Choose("loadButton").Text("saveLoadText"), "Load which save?");
    EXPECT_EQ(player.Submit().Text("confirmPanel/question"), "Load this save?");
    player.Right().Submit();
    EXPECT_EQ(player.Text("panelTitle"), "Load") << "after No";
    // Chooses slot 1 again and answers Yes. The load finds no save, reports the problem in the log
    // and closes the panel.
    player.Submit(2);
    EXPECT_THAT(player.log.problems, Contains("[Menu1] slot1 のロードに失敗しました"));
    EXPECT_FALSE(player.IsVisible("saveDataPanel"));
    // One step down from the load command is the settings command, so the cursor had returned to
    // the command that opened the slots.
    EXPECT_TRUE(player.Down().Node("musicButton")->IsLit());
}

TEST_F(FieldMenu, TheSlotsAndTheirQuestionAreHeard) {
    player.Open("Menu1").MoveTo("saveButton").Wait(1).Heard();
    // Waits after the press, so that a sound which follows a little later is collected with the
    // first one.
    const auto heard = [&](Key key) {
        player.Press(key).Wait(1);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::Enter), ElementsAre("confirm", "select")) << "the command, then its slots";
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter")) << "a slot, which asks";
    EXPECT_THAT(heard(Key::Right), ElementsAre("select"));
    EXPECT_THAT(heard(Key::Enter), ElementsAre("enter")) << "the answer";
}

TEST_F(FieldMenu, TheBattleSpeedChosenHereGoesWithTheCampaignAlone) {
    // Two steps down pass the two volumes and reach the battle speed, which Right raises from 0 to
    // 1. The campaign holds the new value while the user's own setting stays at 0.
    player.Open("Menu1").Choose("musicButton").Down(2).Right().Cancel();
    EXPECT_EQ(player.Data().battleSpeedMode, 1);
    EXPECT_EQ(player.TheGame().settings.GetInt("UserSetting_BattleSpeedMode"), 0);
    EXPECT_TRUE(player.Down().Node("languageButton")->IsLit());
}

TEST_F(FieldMenu, VolumesChosenHereHoldAfterARestart) {
    // As the title's settings leave them once they have been opened.
    player.TheGame().settings.SetFloat("UserSetting_BgmVolume", 1);
    player.TheGame().settings.SetFloat("UserSetting_SeVolume", 1);
    player.TheGame().settings.Save();
    // A push changes a volume by a quarter. The music goes from 1 to 0.75 with one push, and the
    // sound effects from 1 through 0.75 to 0.5 with two.
    player.Open("Menu1").Choose("musicButton").Left().Down().Left(2).Cancel();

    player.Restart().Open("Title");
    EXPECT_EQ(player.TheGame().music.BgmVolume(), 0.75f);
    EXPECT_EQ(player.TheGame().music.SeVolume(), 0.5f);
}

TEST_F(FieldMenu, APushThatBroughtTheCursorToTheSettingsMovesNothingInThem) {
    // Down is still held when the settings open. If it also moved the cursor there, Left would
    // lower the sound effects instead of the music, so 0.75 for the music and 1 for the effects
    // show that it did not.
    player.Open("Menu1").MoveTo("loadButton").Hold(Key::Down).Step(2).Submit().Release(Key::Down).Left().Cancel();
    EXPECT_EQ(player.TheGame().music.BgmVolume(), 0.75f);
    EXPECT_EQ(player.TheGame().music.SeVolume(), 1);
}

TEST_F(FieldMenu, TheSettingsHintAloneNamesTheKeysOfTheSettings) {
    player.Open("Menu1").Choose("musicButton");
    EXPECT_TRUE(player.Sees("↑↓ Choose    ←→ Change    Esc / X Back"));
    EXPECT_FALSE(player.IsVisible("hint")) << "the menu's Enter does nothing here";
    EXPECT_TRUE(player.Cancel().IsVisible("hint"));
}

TEST_F(FieldMenu, ALanguageChoiceLeavesForTheMap) {
    player.Open("Menu1").Choose("languageButton").Wait(1);
    EXPECT_THAT(player.Foreseen(), Contains("hero_up")) << "the map, decoded while the language is chosen";
    player.Left().Submit().WaitForScene("MainMap");
    EXPECT_FALSE(player.TheGame().localization.IsEnglish());
    // The map is reached here just as by the exit command, so the music is to play on.
    EXPECT_TRUE(player.Data().continueBGMFromMenu1);
}

TEST_F(FieldMenu, WhileTheLanguageIsAskedTheHintOffersNoWayBack) {
    player.Open("Menu1").Choose("languageButton").Wait(1);
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm") << "Cancel is not read";
    // Choosing a language would lead to the map, so still being in Menu1 shows that the press
    // chose nothing.
    EXPECT_EQ(player.Cancel().Wait(1).Scene(), "Menu1");
}

TEST_F(FieldMenu, TheLanguageHintStaysClearOverThePanelsDimming) {
    // The brightest point of the hint's letters: the panel's dimming over them would darken it.
    const auto hintBrightness = [&] { return player.BrightestIn("hint"); };
    player.Open("Menu1");
    const float clear = hintBrightness();
    player.Choose("languageButton").Wait(1);
    // Without the panel on the screen, the two brightness readings would compare the same undimmed
    // picture.
    ASSERT_TRUE(player.IsVisible("languagePanel"));
    EXPECT_NEAR(hintBrightness(), clear, 0.02f);
}

TEST_F(FieldMenu, QuittingTakesADeliberateYes) {
    // The question starts on No. The first Submit answers it so, the second asks again, and Cancel
    // then withdraws the Yes that Left had moved to.
    player.Open("Menu1").Choose("quitButton").Submit(2).Left().Cancel();
    EXPECT_FALSE(player.HasQuit());
    EXPECT_EQ(player.Scene(), "Menu1");
    player.Submit().Left().Submit();
    EXPECT_TRUE(player.HasQuit());
}

TEST_F(FieldMenu, TheHintNamesTheKeysOfTheQuitQuestionWhileItIsAsked) {
    const std::string commands = player.Open("Menu1").Text("hint");
    player.Choose("quitButton");
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << "Yes and No lie side by side";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), commands);
}

TEST_F(FieldMenu, TheHintNamesTheKeysOfTheSlotsAndOfTheirQuestion) {
    const std::string commands = player.Open("Menu1").Text("hint");
    // Both commands pass through the same stages, slots, question, slots and commands. Loading
    // asks about a slot even when it is empty.
    for (const std::string_view command : {"saveButton", "loadButton"}) {
        player.Choose(command);
        EXPECT_EQ(player.Text("hint"), "↑↓ Choose    Enter / Z Confirm    Esc / X Back") << command << ": one column";
        player.Submit();
        EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << command;
        player.Cancel();
        EXPECT_EQ(player.Text("hint"), "↑↓ Choose    Enter / Z Confirm    Esc / X Back") << command;
        player.Cancel();
        EXPECT_EQ(player.Text("hint"), commands) << command;
    }
}

TEST_F(FieldMenu, APushPressedWithSubmitOnlyMovesTheQuitQuestion) {
    player.Open("Menu1").Choose("quitButton", Key::Up);
    // Left moves from No to Yes in the same frame as Enter. If the press counted too, the game
    // would quit, or the question would close with No. The mark on Yes shows that the question is
    // still open.
    player.Hold(Key::Left).Hold(Key::Enter).Step().Release(Key::Left).Release(Key::Enter).Step(2);
    EXPECT_FALSE(player.HasQuit());
    EXPECT_THAT(player.Text("menuText"), ::testing::EndsWith("◆Yes　　No"));
}

TEST_F(FieldMenu, APushPressedWithSubmitOnlyMovesTheSaveQuestion) {
    // The question about saving starts on Yes, so Right is needed first to give the push back to
    // Yes something to do.
    player.Open("Menu1").Choose("saveButton").Submit().Right();
    player.Hold(Key::Left).Hold(Key::Enter).Step().Release(Key::Left).Release(Key::Enter).Step(2);
    EXPECT_THAT(player.Text("slots"), StartsWith("Save 1\nEmpty"));
    EXPECT_TRUE(player.IsVisible("confirmPanel"));
    EXPECT_TRUE(player.Node<ui::Button>("YesButton")->IsSelected());
}

TEST_F(FieldMenu, TheSlotListHearsAPushOrSubmitBeforeCancel) {
    player.Open("Menu1").Choose("saveButton");
    // Here the push wins over Cancel and moves to the second slot. Enter then wins over Cancel as
    // well, so the question that opens is about Save 2.
    player.Hold(Key::Down).Hold(Key::Escape).Step().Release(Key::Down).Release(Key::Escape).Step(2);
    EXPECT_TRUE(player.IsVisible("saveDataPanel")) << "the push only moved";
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(2);
    EXPECT_TRUE(player.IsVisible("confirmPanel"));
    EXPECT_THAT(player.Text("chosenSlotText"), StartsWith("Save 2"));
}

TEST_F(FieldMenu, SkillsThatCannotBeUsedSayWhy) {
    // The skills of the sub-commander are listed after the hero's own, marked with a plus. With 4
    // MP the hero is one point short of the 5 that First Aid costs.
    Ally(kNobunaga).subCommanderId = kHideyoshi;
    Ally(kNobunaga).currentMP = 4;
    Ally(kKatsuie).skill_a = Ally(kKatsuie).skill_b = "unknown";
    EXPECT_FALSE(player.Open("Menu1").IsVisible("skillListPanel")) << "until a member's skills are asked for";
    EXPECT_EQ(player.Choose("skillButton").Text("messagePanel"), "Whose skills will you look at?");
    // The first press opens the hero's skills and the second tries the first of them, which is for
    // battle.
    player.Submit(2);
    EXPECT_EQ(player.Text("skillItems"), "Heavy Blow\n+First Aid\n+Resupply");
    EXPECT_EQ(player.Node("allyStatusPanel")->Child(0)->State(), "chosen") << "the caster is marked";
    EXPECT_EQ(Message(), "That skill can only be used in battle.");
    player.Right();
    EXPECT_EQ(Message(), "『First Aid』\nHeals one ally.  (MP cost: 5)\nCan be used here.");
    player.Submit();
    EXPECT_EQ(Message(), "Not enough MP.");

    player.Cancel().Right().Submit();
    EXPECT_THAT(Message(), HasSubstr("not learned any skills"));
    EXPECT_EQ(Frames(), "010");
    EXPECT_EQ(player.Node("allyStatusPanel")->Child(0)->State(), "") << "the hero is no longer marked as the caster";
}

TEST_F(FieldMenu, ALoneSkillHasNothingBesideItButUpAndDownStillAnswer) {
    player.Open("Menu1").Choose("skillButton").Submit(2);
    ASSERT_EQ(player.Text("skillItems"), "Heavy Blow");
    player.Heard();
    // Neither push makes a sound or replaces the message, since a single skill has no neighbour to
    // the side.
    player.Right().Left();
    EXPECT_THAT(player.Heard(), IsEmpty());
    EXPECT_EQ(Message(), "That skill can only be used in battle.");
    // Up has nowhere to go either, yet it sounds and brings the skill's description back in place
    // of the refusal.
    player.Up();
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    EXPECT_THAT(Message(), StartsWith("『Heavy Blow』"));

    player.Cancel().Left().Submit();
    ASSERT_EQ(player.Text("skillItems"), "First Aid\nResupply");
    player.Heard();
    EXPECT_THAT(player.Left().Heard(), ElementsAre("select")) << "a skill with another beside it answers every push";
}

TEST_F(FieldMenu, HealingOneReportsTheGainAndWaitsForAFreshPressUnderItsMarkAndNoHint) {
    Ally(kKatsuie).currentHP = 0;
    Ally(kHideyoshi).currentHP -= 3;
    // The patient is asked for, cancelled and asked for again. Right then goes from the first card
    // to the third, because the fallen Katsuie is passed over.
    OpenHealersSkills().Submit().Cancel().Submit().Right();
    EXPECT_EQ(Frames(), "001");

    player.Heard();
    // Enter stays down after the heal, so the report must wait for its release before it offers to
    // go on.
    player.Hold(Key::Enter).Wait(3);
    EXPECT_THAT(player.Heard(), ElementsAre("heal"));
    EXPECT_EQ(Message(), "Hashiba Hideyoshi recovered 3 HP.");
    // These are the healer's MP, not his HP: First Aid takes 5 of his 85. The heal itself is cut
    // to the 3 HP he was missing.
    EXPECT_TRUE(player.Sees("80/85"));
    EXPECT_FALSE(player.IsVisible("hint"));
    EXPECT_FALSE(player.IsVisible("messagePanel/nextMark"));

    EXPECT_TRUE(player.Release(Key::Enter).Step(2).IsVisible("messagePanel/nextMark"));
    player.Submit();
    EXPECT_THAT(Message(), StartsWith("『First Aid』"));
    EXPECT_EQ(Frames(), "000");
    EXPECT_TRUE(player.IsVisible("hint"));
    EXPECT_FALSE(player.IsVisible("messagePanel/nextMark"));
}

TEST_F(FieldMenu, HealingAllPaysOnceAndRaisesTheFallen) {
    Ally(kNobunaga).currentHP = 99;
    Ally(kKatsuie).currentHP = 0;
    Ally(kHideyoshi).currentHP = 1;
    OpenHealersSkills().Right().Heard();
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("enter"));
    EXPECT_EQ(Frames(), "111");
    player.Cancel();
    EXPECT_EQ(Frames(), "000") << "back to the skills";
    player.Submit();
    ASSERT_EQ(Frames(), "111");
    player.Heard();
    EXPECT_THAT(player.Submit().Step().Heard(), ElementsAre("heal"));
    for (const auto& card : player.Node("allyStatusPanel")->Children()) {
        EXPECT_EQ(card->Find("FrameRect")->State(), "healing") << "every card blinks in the heal's colour";
    }
    // The cards flash three times, the first from the press.
    const auto blinking = [&] {
        return Frames() != "000" || player.Node("allyStatusPanel")->Child(0)->Find("FrameRect")->State() == "healing";
    };
    // Starts at 1 because the first flash is already lit when the loop begins, and the loop counts
    // only changes from not fully lit to fully lit.
    int flashes = 1;
    // Between two flashes the frames read "000", so the loop also looks at the healing state and
    // does not end in the first gap.
    for (std::string was = Frames(); blinking(); player.Step()) {
        flashes += Frames() == "111" && was != "111";
        was = Frames();
    }
    EXPECT_EQ(flashes, 3);
    // Cancel does not dismiss the report, which is still read below.
    player.Cancel(2).Wait(1);

    // Katsuie began at 0, so his HP now equal the amount rolled. The range runs from three
    // quarters of 32, which is 24, up to 32.
    const int amount = Ally(kKatsuie).currentHP;
    EXPECT_THAT(amount, ::testing::AllOf(::testing::Ge(24), ::testing::Le(32)));
    EXPECT_EQ(Message(), fmt::format("Everyone in the party recovered up to {} HP.", amount));
    EXPECT_EQ(Ally(kNobunaga).currentHP, 100);
    EXPECT_EQ(Ally(kHideyoshi).currentHP, 1 + amount) << "the healer, last of the party, too";
    // The cost of 12 is taken once from 85. Paid for each of the three members it would be 36 and
    // leave 49.
    EXPECT_EQ(Ally(kHideyoshi).currentMP, 73);
    for (const int charaId : {kNobunaga, kKatsuie, kHideyoshi}) {
        EXPECT_TRUE(player.Sees(fmt::format("{}/{}", Ally(charaId).currentHP, Ally(charaId).current_maxHP)))
            << "each card shows its member healed";
    }
}

TEST_F(FieldMenu, AClickedCardIsHealedButAFallenOneIsNotChosenByAClick) {
    Ally(kKatsuie).currentHP = 0;
    Ally(kHideyoshi).currentHP -= 3;
    const auto card = [&](int index) { return player.Node("allyStatusPanel")->Child(index)->ScreenRect().Centre(); };
    OpenHealersSkills().Submit();
    player.ClickAt(card(1)).Wait(1);
    EXPECT_EQ(Ally(kKatsuie).currentHP, 0);
    EXPECT_EQ(Frames(), "100");

    // Not the card the cursor is on.
    player.ClickAt(card(2)).Wait(1);
    EXPECT_EQ(Ally(kHideyoshi).currentHP, Ally(kHideyoshi).current_maxHP);
    EXPECT_THAT(Message(), HasSubstr("Hideyoshi recovered 3 HP."));

    // Submit closes the report, Right moves on to Resupply, and the next Submit asks for the whole
    // party. The fallen are healed by this skill, though the single heal could not choose them.
    player.Submit().Right().Submit().ClickAt(card(2)).Wait(1);
    EXPECT_GT(Ally(kKatsuie).currentHP, 0) << "a click on any card confirms the heal of everyone";
}

TEST_F(FieldMenu, AHealOnAnotherShowsWhatItCostOnTheHealersCard) {
    Ally(kNobunaga).currentHP -= 3;
    const AllyStatus& healer = Ally(kHideyoshi);
    OpenHealersSkills().Submit().Right();
    EXPECT_EQ(Frames(), "010");
    player.Left().Submit().Wait(1);
    EXPECT_EQ(Ally(kNobunaga).currentHP, Ally(kNobunaga).current_maxHP);
    EXPECT_THAT(player.Node("allyStatusPanel")->Child(0)->Find<ui::Label>("statusText")->Text(),
                StartsWith(fmt::format("{0}/{0}\n", Ally(kNobunaga).current_maxHP)))
        << "and the healed one's what it gave";
    // With full MP the card would show the same figures as before the heal, and the next check
    // would prove nothing.
    ASSERT_LT(healer.currentMP, healer.current_maxMP) << "the heal cost something to show";
    EXPECT_TRUE(player.Sees(fmt::format("{}/{}", healer.currentMP, healer.current_maxMP)));
}

}  // namespace
}  // namespace gorvane::testing
