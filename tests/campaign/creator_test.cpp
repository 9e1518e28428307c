/*
 * Plays the creation scene through simulated keys, pad, touches and clicks, and reads the results
 * from visible texts, sounds, GameData and the stored hero. The way leads from the type and its
 * stat reels to the weapon, the sixth skill, the portrait, the name and the final panel, which
 * goes on to TownSelect. From a freshly opened scene the first Submit starts the stat reels, three
 * more stop them, the fifth accepts the stats, the sixth spins the skill, the seventh stops it and
 * the eighth accepts it. The press counts below rest on that order.
 */
#include "campaign/creator/new_busho_controller.h"
#include "helpers.h"
#include "platform/ui/text_field.h"

namespace gorvane::testing {
namespace {

// The id given to a custom hero when none is stored yet.
constexpr int kFirstHero = 30001;

// Lists two portraits, so that one Right leads from the first to the device cell, id 12.
PlayerSetup WithDeviceCell(bool phone) {
    return {.phone = phone, .dataFiles = {{"OriginalImageList.csv", "1,hero_01\n12,hero_device\n"}}};
}

/// Accepts whatever the reels give.
Player& UntilThePictures(Player& player) {
    // Enter takes the choice under the cursor at each step, so a test that wants another type or
    // weapon has to move first.
    return player.PressUntil(Key::Enter, [&] { return player.IsVisible("picturePage"); });
}

Player& Name(Player& player, std::string name) {
    return player.Type(std::move(name)).Edit({TextEdit::Kind::Submit});
}

TEST(Creator, MakesTheHeroWhoArrivesOnTheMap) {
    Player player;
    // One Left reaches type 2, the agile one; four presses then start the reels and stop all
    // three.
    NewGame(player).Down().Submit(2).WaitForScene("NewBusho").Left().Submit(4);
    const std::array rolled{player.Text("powerReel/value"), player.Text("magReel/value"), player.Text("agiReel/value")};
    EXPECT_EQ(player.Submit().Text("weaponDescription"), "Swordplay.") << "the first weapon, before any move";
    EXPECT_THAT(
        (std::array{player.Text("heroPower/value"), player.Text("heroMag/value"), player.Text("heroAgi/value")}),
        ::testing::ElementsAreArray(rolled))
        << "the sheet keeps the stats";
    // Right moves from the sword to the spear, whose row supplies the skill, weapon type and
    // resistance checked at the end.
    player.Right().Submit(2);
    const std::string sixthSkill = player.Text("skillName");
    player.Submit().Right().Submit();

    // Text still being composed already shows in the field. The composition is emptied before the
    // real name is typed, so that it takes no part in it.
    player.Device().input.Compose("むさし");
    EXPECT_EQ(player.Step().Text("nameInputField"), "むさし");
    player.Device().input.Compose("");
    Name(player, "武蔵").Submit().WaitForScene("TownSelect").Down().Submit(2);
    ThroughTheTutorial(player);

    Game& game = player.TheGame();
    const GameData& data = player.Data();
    ASSERT_THAT(RosterIds(game), ElementsAre(kFirstHero));
    const AllyData& hero = *game.masterData.FindAlly(kFirstHero);
    EXPECT_EQ(std::tuple(hero.chara_name, hero.chara_img), std::tuple("武蔵", "hero_02.png"));
    EXPECT_THAT(rolled, ElementsAre(std::to_string(hero.power), std::to_string(hero.mag), std::to_string(hero.agi)));
    EXPECT_EQ(std::tuple(hero.skill_01, hero.weapon_type, hero.resist_light), std::tuple("3", 2, 20)) << "the spear";
    EXPECT_EQ(game.masterData.GetSkillByName(hero.skill_30)->skill_name_en, sixthSkill);
    EXPECT_EQ(std::tuple(data.newBushoType, data.newBushoHeroImageId, data.heroRowIndexHint, game.roster.gold),
              std::tuple(2, 2, 76, 300));
    // With playerDaimyoId at 0 there is no house to credit with a finished game, so the clear
    // mark, 300, serves instead.
    EXPECT_EQ(std::tuple(data.mainCharaId, data.playerDaimyoId, data.clearMarkDaimyoId),
              std::tuple(kFirstHero, 0, 300));
}

TEST(Creator, AStatReelTurnsTwentyTimesASecond) {
    Player player;
    std::string shown = player.Open("NewBusho").Submit().Text("powerReel/value");
    int turns = 0;
    // Sixty frames are one second, so twenty draws take three frames apiece. What is counted is
    // changes of the text, and a draw equal to the one before goes unseen, hence the room below
    // twenty.
    for (int frame = 0; frame < 60; ++frame) {
        const std::string now = player.Step().Text("powerReel/value");
        turns += now != shown;
        shown = now;
    }
    EXPECT_THAT(turns, ::testing::AllOf(::testing::Ge(17), ::testing::Le(20)))
        << "a second of frames, one draw in a hundred the same as the last";
}

TEST(Creator, CancelLeavesAReelButNotAQuestion) {
    Player player;
    // The second press has already stopped the power reel, so Cancel must take back a finished
    // value as well as the running reels.
    player.Open("NewBusho").Submit(2).Cancel();
    EXPECT_EQ(player.Text("reels"), "STR\n-\nINT\n-\nAGI\n-");
    for (const char* reel : {"powerReel", "magReel"}) EXPECT_FALSE(player.Node(reel)->IsLit()) << reel;
    player.Submit(4).Cancel();
    EXPECT_TRUE(player.IsVisible("statusKakuninPanel"));

    // Accepting the stats opens the weapon page, and the same press must not also set the skill
    // reel spinning.
    player.Submit();
    EXPECT_FALSE(player.Node("skillReel")->IsLit()) << "one press does one thing";
    // Cancel is ignored at the skill's question too, so the Right that follows still moves to No.
    player.Submit(2).Cancel().Right().Submit();
    EXPECT_TRUE(player.Node("skillReel")->IsLit()) << "No spins again";
    player.Cancel();
    EXPECT_FALSE(player.Node("skillReel")->IsLit());
}

TEST(Creator, TheHintOffersCancelWhileAReelSpinsAndNotBefore) {
    Player player;
    player.Open("NewBusho").Cancel();
    EXPECT_EQ(player.Text("statPage/hint"), "←→ Choose    Enter / Z Spin") << "Cancel does nothing on the types";
    player.Submit();
    EXPECT_EQ(player.Text("statPage/hint"), "Enter / Z Stop    Esc / X Choose again");
    player.Cancel();
    EXPECT_EQ(player.Text("statPage/hint"), "←→ Choose    Enter / Z Spin");

    player.Submit(5).Cancel();
    EXPECT_EQ(player.Text("weaponPage/hint"), "↑↓←→ Choose    Enter / Z Spin") << "nor on the weapons";
    player.Submit();
    EXPECT_EQ(player.Text("weaponPage/hint"), "Enter / Z Stop    Esc / X Choose again");
    player.Cancel();
    EXPECT_EQ(player.Text("weaponPage/hint"), "↑↓←→ Choose    Enter / Z Spin");
}

TEST(Creator, WhileAQuestionIsAskedTheHintNamesItsKeysAndItTakesThePlaceOfTheHelp) {
    Player player;
    const std::string stats = player.Open("NewBusho").Text("statPage/hint");
    player.Submit(4);
    ASSERT_TRUE(player.IsVisible("statusKakuninPanel"));
    EXPECT_EQ(player.Text("statPage/hint"), "←→ Choose    Enter / Z Confirm") << "nothing spins, and Esc does nothing";
    EXPECT_FALSE(player.IsVisible("typeHelp"));
    player.Right().Submit();
    EXPECT_EQ(player.Text("statPage/hint"), stats);
    EXPECT_TRUE(player.IsVisible("typeHelp")) << "the help is back for another roll";

    player.Submit(7);
    ASSERT_TRUE(player.IsVisible("skillKakuninPanel"));
    EXPECT_EQ(player.Text("weaponPage/hint"), "←→ Choose    Enter / Z Confirm");
    EXPECT_FALSE(player.IsVisible("weaponHelp"));
    // A refused skill spins again at once, while refused stats lead back to the types with the
    // reels at rest; the two hints differ for that reason.
    player.Right().Submit();
    EXPECT_EQ(player.Text("weaponPage/hint"), "Enter / Z Stop    Esc / X Choose again") << "No spins again";
    EXPECT_TRUE(player.IsVisible("weaponHelp"));
}

TEST(Creator, EveryMoveOfTheCursorIsHeardAsTheSelectionMoving) {
    Player player;
    // Heard returns the sounds since its last call and clears them, so this call throws away those
    // of opening the scene.
    player.Open("NewBusho").Heard();
    player.Right();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the types";
    UntilThePictures(player).Wait(0.2f).Heard();
    player.Right();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the portraits";
}

TEST(Creator, TheStatusQuestionIsHeardTakingTheCursor) {
    Player player;
    player.Open("NewBusho").Submit(3).Heard();
    // The match is exact: stopping the last reel and opening the question on one press must give
    // one sound, not two.
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the last reel stops and the question opens";
    // Redo, then one press to start and two to stop, which leaves the last reel for the press
    // under test.
    player.Right().Submit().Submit(3).Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "again, after Redo";
}

TEST(Creator, TheStatsAndTheSixthSkillAreHeardKeptAndRolledAgain) {
    Player player;
    player.Open("NewBusho").Submit(4).Right().Heard();
    const auto heard = [&](Key key) {
        player.Press(key);
        return player.Heard();
    };
    EXPECT_THAT(heard(Key::Enter), ElementsAre("cancel")) << "Redo";
    player.Submit(4).Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("select")) << "the stats kept";
    EXPECT_THAT(heard(Key::Enter), ElementsAre("select")) << "the sixth skill's reel set spinning";
    EXPECT_THAT(heard(Key::Enter), ElementsAre("select")) << "and stopped";
    player.Right().Heard();
    EXPECT_THAT(heard(Key::Enter), ElementsAre("cancel")) << "No, which spins it again";
    EXPECT_THAT(heard(Key::Escape), ElementsAre("cancel")) << "back to the weapons";
}

TEST(Creator, APictureTakenAndANameGivenAreHeardAndANameRefusedToo) {
    Player player;
    UntilThePictures(player.Open("NewBusho")).Wait(0.2f).Heard();
    EXPECT_THAT(player.Submit().Heard(), ElementsAre("select"));
    // Cancelling the name goes back to the portraits, so the next Submit takes a portrait and
    // opens the field again.
    player.Edit({TextEdit::Kind::Cancel});
    EXPECT_THAT(player.Heard(), ElementsAre("cancel"));
    player.Submit().Heard();
    Name(player, "Taro");
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
}

TEST(Creator, EachTypeRollsItsOwnStatHighest) {
    struct Case {
        BushoType type;
        int GameData::*high;
        int GameData::*low;
    };
    for (const Case& each : {Case{BushoType::Str, &GameData::newBushoPower, &GameData::newBushoMag},
                             Case{BushoType::Int, &GameData::newBushoMag, &GameData::newBushoPower},
                             Case{BushoType::Agi, &GameData::newBushoAgi, &GameData::newBushoPower}}) {
        SCOPED_TRACE(static_cast<int>(each.type));
        Player player;
        // The type has to be in GameData before the scene opens, which is when the scene takes it
        // up.
        player.Data().newBushoType = static_cast<int>(each.type);
        player.Open("NewBusho");
        EXPECT_TRUE(player.Node("typeButtons")->Child(static_cast<int>(each.type))->IsLit()) << "the type kept";
        int lead = 0;
        for (int roll = 0; roll < 40; ++roll) {
            const GameData& data = player.Submit(4).Data();
            lead += data.*each.high - data.*each.low;
            player.Right().Submit();
        }
        // The agile type has the smallest lead: means of 80 and 50 roll about 71.6 and 50.1, which
        // is 21.5 a roll or some 860 in forty, so 400 leaves wide room for chance.
        EXPECT_GT(lead, 400) << "forty rolls around means 30 or 40 apart";
    }
}

TEST(Creator, TheTypeCannotBeChangedUnderARunningReel) {
    Player player;
    auto& creator = *player.Open("NewBusho").TheGame().engine.scenes.Controller<NewBushoController>();
    // Calling the click handlers directly reaches the type buttons even while a reel turns. The
    // later change must be refused by the lit button and by GameData alike.
    creator.OnClick_Agi();
    player.Submit();
    creator.OnClick_Int();
    EXPECT_TRUE(player.Step().Node("agiButton")->IsLit());
    EXPECT_EQ(player.Data().newBushoType, 2);
}

TEST(Creator, AWeaponWithoutCandidatesCannotBeTaken) {
    // This table lists the spear alone, so the sword has no candidates and the sixth press, which
    // would spin its reel, is refused and logged. The spear has a candidate and can be taken, but
    // 404 is no known skill and leaves the id at -1.
    Player player(
        {.dataFiles = {{"NewBushoSkill_master.csv", "skill_type_id,ja,en,skill6_list\nspear,槍,Spear,404\n"}}});
    player.Open("NewBusho").Submit(6);
    EXPECT_TRUE(player.log.Has("[NewBusho/Skill6] 候補リスト無し: Sword"));
    UntilThePictures(player.Right());
    EXPECT_EQ(player.Text("heroWeapon/value"), "Spear") << "the sword was refused";
    EXPECT_EQ(player.Data().newBushoSkill6Id, -1) << "the table has no skill 404";
    EXPECT_EQ(player.Text("heroSkill/value"), "-");
}

TEST(Creator, ASpinOntoAnUnknownSkillKeepsTheOneShownAndTaken) {
    // Of the ids listed, 5 is a known skill and 404 is not. After a second of spinning the stop
    // may fall on either, and both the name shown and the id kept must still be those of 5.
    Player player({.dataFiles = {{"NewBushoSkill_master.csv",
                                  "skill_type_id,description,description_en,skill6_list,skill6_2,skill6_3,skill6_4\n"
                                  "sword,剣の技。,Swordplay.,404,404,404,5\n"}}});
    player.Open("NewBusho").Submit(6).Wait(1).Submit();
    EXPECT_EQ(player.Text("skillName"), "Fire Plot");
    player.Submit();
    EXPECT_EQ(player.Data().newBushoSkill6Id, 5);
}

TEST(Creator, TheFinalPanelRenamesAndBeginsAgain) {
    Player player;
    UntilThePictures(player.Open("NewBusho")).Submit().Edit({TextEdit::Kind::Cancel});
    EXPECT_TRUE(player.IsVisible("picturePage"));
    // Spaces alone are cleaned away to an empty name, which is refused, and the field stays open.
    Name(player.Submit(), "  ");
    EXPECT_TRUE(player.IsVisible("namePage"));
    // A name that looks like markup must appear as text. The check leaves out the first bracket,
    // so it does not depend on how the node writes it.
    Name(player, "<size=9>");
    EXPECT_THAT(player.Text("heroNameText"), HasSubstr("size=9>"));

    player.Choose("finalRenameButton");
    EXPECT_EQ(player.Node<ui::TextField>("nameInputField")->Value(), "<size=9>");
    // Cancelling a rename drops the edit: the old name ends in a bracket, not in x.
    player.Type("x").Edit({TextEdit::Kind::Cancel});
    EXPECT_THAT(player.Text("heroNameText"), ::testing::EndsWith(">"));

    player.Heard();
    player.Choose("finalRedoAllButton");
    EXPECT_THAT(player.Heard(), Contains("cancel"));
    EXPECT_TRUE(player.IsVisible("statPage"));
    EXPECT_FALSE(player.IsVisible("heroImage"));
    EXPECT_EQ(player.Text("heroNameText"), "");
    for (const char* line : {"heroPower/value", "heroWeapon/value", "heroSkill/value"}) {
        EXPECT_EQ(player.Text(line), "-") << line << " is blank for the next hero";
    }
    EXPECT_EQ(player.Data().newBushoHeroImageId, 0);
    UntilThePictures(player).Submit();
    EXPECT_EQ(player.Node<ui::TextField>("nameInputField")->Value(), "") << "the name went with the rest";
}

TEST(Creator, TheFinalPanelReadsAheadTheTownChoice) {
    Player player;
    UntilThePictures(player.Open("NewBusho")).Submit();
    std::vector<std::string> foreseen;
    // The list is declared before the subscription and so outlives the callback that writes to it.
    // Subscribing after the portraits are reached leaves out whatever was announced earlier.
    const Subscription watching =
        player.TheGame().engine.scenes.foreseen.Subscribe([&](const std::string& name) { foreseen.push_back(name); });
    Name(player, "Taro");
    EXPECT_THAT(foreseen, ElementsAre("TownSelect"));
}

// A pad cannot type, so its button must get past an empty name by giving a default one, whereas
// blank text submitted from the field is refused.
TEST(Creator, AGamepadAloneGetsPastTheName) {
    Player player;
    player.Open("NewBusho")
        .PressUntil(
            Key::PadSouth, [&] { return player.Scene() == "TownSelect"; }, 12);
    EXPECT_EQ(player.TheGame().masterData.FindAlly(kFirstHero)->chara_name, "New Hero");
}

TEST(Creator, ThePhonesOwnButtonsAnswerTheNameAsTheyAreMeant) {
    for (const bool keyboardShown : {false, true}) {
        SCOPED_TRACE(keyboardShown);
        Player player({.phone = true});
        player.Device().input.hasScreenKeyboard = keyboardShown;
        UntilThePictures(player.Open("NewBusho")).Submit().Type("Nobu");
        // Cancel throws the typed text away and Submit accepts it, whether or not the phone shows
        // its own keyboard.
        player.Tap(player.CentreOf("touchCancel"));
        EXPECT_TRUE(player.IsVisible("picturePage"));
        EXPECT_EQ(player.Text("heroNameText"), "");

        player.Submit().Type("Ken");
        player.Tap(player.CentreOf("touchSubmit"));
        EXPECT_TRUE(player.IsVisible("finalPage"));
        EXPECT_EQ(player.Text("heroNameText"), "Ken");
    }
}

TEST(Creator, AChangedPortraitKeepsTheNameAndGoesWithTheHero) {
    Player player;
    Name(UntilThePictures(player.Open("NewBusho")).Submit(), "Nobu").Choose("finalReimageButton");
    EXPECT_TRUE(player.IsVisible("picturePage"));
    // Taking another portrait opens the name field again, filled with the name given before, so
    // submitting it unchanged is enough.
    player.Right().Submit();
    EXPECT_EQ(player.Node<ui::TextField>("nameInputField")->Value(), "Nobu");
    player.Edit({TextEdit::Kind::Submit}).Submit().WaitForScene("TownSelect");
    const AllyData& hero = *player.TheGame().masterData.FindAlly(kFirstHero);
    EXPECT_EQ(std::tuple(hero.chara_name, hero.chara_img), std::tuple("Nobu", "hero_02.png"));
}

TEST(Creator, AClickBesideTheNameAcceptsItUnlessAScreenKeyboardIsOpen) {
    for (const bool keyboardShown : {false, true}) {
        SCOPED_TRACE(keyboardShown);
        Player player;
        player.Device().input.hasScreenKeyboard = keyboardShown;
        UntilThePictures(player.Open("NewBusho")).Submit().Type("Nobu");
        // A click elsewhere ends the editing. With a screen keyboard open it must not count as
        // accepting, and the name stays unset.
        player.Click("heroImage").Wait(1);
        EXPECT_EQ(player.IsVisible("finalPage"), !keyboardShown);
        EXPECT_EQ(player.Text("heroNameText"), keyboardShown ? "" : "Nobu");
    }
}

TEST(Creator, AHeroWhoCannotBeStoredChangesNothing) {
    Player player;
    // The disk fills up after the name is given, so the failure falls on storing the hero.
    Name(UntilThePictures(BeginCampaign(player).Open("NewBusho")).Submit(), "Ken").Device().disk.full = true;
    // Copies, not references: they hold the state from before the attempt, so a change made ahead
    // of the failed save would show.
    const GameData before = player.Data();
    const std::vector<AllyData> table = player.TheGame().masterData.allyDataList;
    player.Submit();
    EXPECT_THAT(player.Text("finalPage"), HasSubstr("The game could not be saved."));
    EXPECT_TRUE(player.Data() == before);
    EXPECT_TRUE(player.TheGame().masterData.allyDataList == table);

    player.Choose("finalRenameButton").Edit({TextEdit::Kind::Submit});
    EXPECT_TRUE(player.IsVisible("finalPage"));
    EXPECT_FALSE(player.IsVisible("saveFailedText")) << "until the next try";

    player.Device().disk.full = false;
    player.Submit().WaitForScene("TownSelect", 1);
}

TEST(Creator, APhonePicksThePictureFromItsAlbum) {
    Player player(WithDeviceCell(true));
    SimulatedPhone& phone = player.Device().phone;
    // Right and Submit open the picker. Left and Submit come while it is open and must do nothing,
    // or the first portrait would be taken.
    UntilThePictures(player.Open("NewBusho")).Right().Submit().Left().Submit();
    EXPECT_EQ(phone.openPicker, "com.tamblode.brindlewasque.NBAndroidImagePicker.openImagePicker");
    EXPECT_TRUE(player.IsVisible("picturePage")) << "the keys wait for the picker";

    // An empty answer means nothing was picked. The cursor has stayed on the device cell, so one
    // Submit opens the picker again.
    phone.AnswerPicker(std::nullopt);
    player.Step().Submit();
    phone.AnswerPicker(SourceFolder() / "data/Images/Ally/hero_05.jpg");
    Name(player.Step(2), "Me").Submit();
    const std::string picture = player.TheGame().masterData.FindAlly(kFirstHero)->chara_img;
    // The hero stores a bare file name, which the portrait loader finds in the player's
    // CustomImages folder.
    EXPECT_EQ(player.TheGame().portraits.Load(picture), player.UserFolder() / "CustomImages" / picture);
}

TEST(Creator, AnAnswerAfterTheSceneHasGoneIsDropped) {
    Player player(WithDeviceCell(true));
    // The scene is left with the picker still open, so the answer comes when the creator is no
    // longer there to use it.
    UntilThePictures(player.Open("NewBusho")).Right().Submit().Open("Title");
    player.Device().phone.AnswerPicker(SourceFolder() / "data/Images/Ally/hero_05.jpg");
    EXPECT_EQ(player.Step(2).Data().newBushoHeroSourcePath, "");
}

TEST(Creator, ADesktopHasNoPickerAndStaysInTheGrid) {
    Player player(WithDeviceCell(false));
    // The failed picker is logged and the grid stays in use, so moving back and pressing Submit
    // takes the first portrait.
    UntilThePictures(player.Open("NewBusho")).Right().Submit();
    EXPECT_TRUE(player.log.Has("[NewBusho/Image] Android image picker failed: "));
    player.Left().Submit();
    EXPECT_TRUE(player.IsVisible("namePage"));
}

}  // namespace
}  // namespace gorvane::testing
