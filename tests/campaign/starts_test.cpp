/*
 * Follows the ways to start a campaign: a house on Normal or Hell, a new hero, and an ordinary
 * officer. From the list of daimyo a house goes to the tutorial, or to ItemTransfer first when
 * there are items to carry over, while an officer first picks a companion in IppanBusho and a town
 * in TownSelect. Some tests drive these screens with a Player and check what is shown, heard and
 * read ahead; others call the rules directly on a FixtureWorld. The choices gather in GameData,
 * which a cancelled step has to restore.
 */
#include "campaign/rules/campaign_starts.h"
#include "helpers.h"

namespace gorvane::testing {
namespace {

TEST(Starts, NormalBringsTheWholeHouseToTheMap) {
    Player player;
    NewGame(player).Submit();
    EXPECT_EQ(player.Text("daimyoNameText"), "Oda Nobunaga");
    EXPECT_EQ(player.Text("RetsudenText"), "Lord of Owari.");
    // Right twice passes Hell Start and reaches Back, whose Submit returns to the list. From there
    // Right moves on to Takeda and Submit asks about him.
    player.Right(2).Submit().Right().Submit();
    EXPECT_EQ(player.Text("difficultyLevelText"), "★★");
    ThroughTheTutorial(player.Submit());

    const GameData& data = player.Data();
    // The lord comes first and his retainer after him, and the lord is also the main character.
    EXPECT_THAT(RosterIds(player.TheGame()), ElementsAre(kShingen, kMasakage));
    EXPECT_EQ(std::tuple(data.mainCharaId, data.selectedAllyID), std::tuple(kShingen, kShingen));
    EXPECT_EQ(std::tuple(data.playerDaimyoId, data.clearMarkDaimyoId), std::tuple(kTakeda, kTakeda));
    EXPECT_THAT(data.playerCastleIds, ElementsAre(kTakeda));
    EXPECT_EQ(player.TheGame().roster.gold, 100);
}

TEST(Starts, HellLeavesTheDaimyoAloneAndHisRetainersRonin) {
    Player player;
    ThroughTheTutorial(NewGame(player).Submit().Click("hellStartButton"));

    Game& game = player.TheGame();
    EXPECT_THAT(RosterIds(game), ElementsAre(kNobunaga));
    EXPECT_TRUE(game.roster.Hero()->IsInParty());
    EXPECT_EQ(game.roster.gold, 300);
    EXPECT_EQ(game.masterData.FindAlly(kNobunaga)->shikanID, kOda);
    // Only the retainers of the chosen lord lose their house: Katsuie drops to 0, while Masakage
    // keeps Takeda.
    EXPECT_EQ(game.masterData.FindAlly(kKatsuie)->shikanID, 0);
    EXPECT_EQ(game.masterData.FindAlly(kMasakage)->shikanID, kTakeda);
}

TEST(Starts, ANewCampaignKeepsNothingOfTheLastOnesConquestsAndEvents) {
    FixtureWorld world;
    GameData& data = world->gameData;
    const DaimyoData& takeda = *world->strategyData.FindDaimyo(kTakeda);
    // The three starts take different arguments, so each is wrapped to run through the same
    // checks.
    const std::function<bool()> starts[] = {[&] { return StartNormal(*world, takeda); },
                                            [&] { return StartHell(*world, takeda); },
                                            [&] { return PrepareIppanBushoStart(*world); }};
    for (const auto& start : starts) {
        world.StartAs(kOda);
        // Each value set from here on differs from what a new campaign must have, so a field that
        // a start forgets to reset shows up. Gold is 5000 and the castles are those of two houses,
        // neither of them Takeda.
        data.dungeonClearDict[kUesugi] = true;
        data.defeatedDaimyoIds = {kUesugi};
        data.playerCastleIds = {kOda, kUesugi};
        data.targetShiroId = kUesugi;
        data.eventCountdownActive = data.specialDungeonRevealed = true;
        data.pendingEventId = 7;
        data.lastHarvestTurn = 5;
        data.encounterPosition = MapPosition::At({3, 3});
        data.isRonin = false;
        world->roster.gold = 5000;
        ASSERT_TRUE(start());
        EXPECT_THAT(data.dungeonClearDict, IsEmpty());
        EXPECT_THAT(data.defeatedDaimyoIds, IsEmpty());
        EXPECT_EQ(std::tuple(data.targetShiroId, data.pendingEventId, data.lastHarvestTurn), std::tuple(-1, -1, -1));
        EXPECT_FALSE(data.eventCountdownActive || data.specialDungeonRevealed);
        // An officer serves no house, so he starts as a ronin without a castle. The other two
        // starts must leave Takeda with his own castle alone.
        if (data.isIppanBushoStart) {
            EXPECT_THAT(data.playerCastleIds, IsEmpty());
            EXPECT_EQ(std::pair(data.isRonin, world->roster.gold), std::pair(true, 100));
        } else {
            EXPECT_THAT(data.playerCastleIds, ElementsAre(kTakeda));
            EXPECT_FALSE(data.encounterPosition.IsSet());
        }
    }
}

TEST(Starts, AnOfficerAddedLastToTheTableIsScatteredOfferedOrLeadsHisHouse) {
    FixtureWorld world;
    // The officer goes into the file of the table and not straight into masterData, so he is read
    // like the rows before him.
    world.data.Write("ally_master.csv",
                     world.data.Read("ally_master.csv") +
                         "405,前田利家,maeda_toshiie,1,0,0,100,12,20,2,95,30,70,3,,,,,,c_102,0,10,0,0,"
                         "Maeda Toshiie,2,槍の又左。,A spearman.,まえだとしいえ\n");
    ASSERT_TRUE(StartHell(*world, *world->strategyData.FindDaimyo(kOda)));
    // A reference into the table itself: the house set through it below is what the next pool is
    // built from.
    AllyData& added = world->masterData.allyDataList.back();
    ASSERT_EQ(added.chara_id, 405);
    EXPECT_EQ(added.shikanID, 0) << "a retainer of the lord, made ronin";

    const auto offered = [&] {
        std::vector<int> ids;
        // The pool is built anew at each call, so it follows the change of house made between the
        // two checks.
        for (const AllyData* row : BuildIppanBushoPool(world->masterData)) ids.push_back(row->chara_id);
        return ids;
    };
    EXPECT_THAT(offered(), Contains(405)) << "a ronin";
    added.shikanID = 4;
    EXPECT_THAT(offered(), ::testing::Not(Contains(405))) << "the lord of a house of his own";
}

TEST(Starts, HellRefusesAHouseWithNobodyAndTheQuestionStaysOpen) {
    // The only house has no leading character, and no officer names house 9 as his own, so Hell
    // Start finds nobody to begin with.
    Player player({.dataFiles = {{"GorvaneDaimyo.csv",
                                  "daimyo_id,daimyo_name,daimyo_name_en,daimyo_shiro_id,daimyo_image,difficulty_level,"
                                  "chara_id\n9,無人,Nobody,1,hero_01,7,0\n"}}});
    NewGame(player).Submit().Right().Submit();
    EXPECT_TRUE(player.log.Has("[HellStart] daimyo_id=9 の家臣が見つかりません"));
    EXPECT_EQ(player.Text("daimyoNameText"), "Nobody");
    // The table says 7, and the stars stop at five.
    EXPECT_EQ(player.Text("difficultyLevelText"), "★★★★★");
    EXPECT_FALSE(player.IsVisible("retsudenPanel"));
    // The first Cancel closes the question, which the refused start has left open, and the second
    // leaves the list.
    player.Cancel(2).WaitForScene("Title", 1);
}

TEST(Starts, TheSecondClickOfADoubleClickThatAsksAboutADaimyoStartsNothing) {
    for (const bool finger : {false, true}) {
        Player player({.world = World::Shipped});
        const std::vector<ui::Ref<>> cells = NewGame(player).Node("panelParent")->Children();
        // The question is opened once to measure where Hell Start lies and is then closed, so that
        // a daimyo can be found whose cell shares a point with that button.
        const Rect hell = player.Submit().Node("hellStartButton")->ScreenRect();
        player.Cancel();
        const auto under =
            std::ranges::find_if(cells, [&](const ui::Ref<>& cell) { return cell->ScreenRect().Overlaps(hell); });
        ASSERT_NE(under, cells.end()) << "a daimyo lies where Hell Start appears";
        const Vec2 both = (*under)->ScreenRect().Intersection(hell).Centre();
        // A double tap on a phone is guarded as a double-click is.
        const auto click = [&]() -> Player& { return finger ? player.Tap(both) : player.ClickAt(both); };

        // The first click only moves the cursor to this daimyo. Had it opened the question, the
        // next click, a second later, would have answered it.
        click().Wait(1);
        click();
        // The click before has just asked, and this one falls on Hell Start at the same point. It
        // must be taken as the second half of a double-click and start nothing.
        click().Wait(1);
        EXPECT_EQ(player.Scene(), "DaimyoSelect2") << "finger " << finger;
        EXPECT_TRUE(player.IsVisible("daimyoKakuninPanel"));
        // A later click answers, and so does a key at once.
        (finger ? click() : player.Submit()).WaitForScene("Tutorial");
    }
}

TEST(Starts, TheQuestionTakesTheCursorFromTheDaimyoAndGivesItBackAudibly) {
    Player player;
    // Heard is called here only to drop the sounds of the way to this screen.
    NewGame(player).Heard();
    // The second round shows that closing the question leaves nothing behind that would change the
    // sounds of opening it again.
    for (int round = 0; round < 2; ++round) {
        player.Submit();
        EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the question opens, round " << round;
        player.Cancel();
        EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "Cancel closes it, round " << round;
    }
}

TEST(Starts, EachQuestionReadsAheadTheSceneThatItsStartLeadsTo) {
    Player player;
    NewGame(player);
    std::vector<std::string> foreseen;
    // Declared after the vector that its callback writes to, so it is destroyed first and cannot
    // write into a vector that is gone.
    const Subscription watching =
        player.TheGame().engine.scenes.foreseen.Subscribe([&](const std::string& name) { foreseen.push_back(name); });
    // The first Submit asks about a house, Down leads to the new hero and Right to the free
    // officer. Each question is cancelled in turn, so every name comes from the opening of a
    // question and not from a start.
    player.Submit().Cancel().Down().Submit().Cancel().Right().Submit();
    EXPECT_THAT(foreseen, ElementsAre("Tutorial", "NewBusho", "IppanBusho")) << "a house, a new hero, a free officer";
}

TEST(Starts, TheTownQuestionIsHeardTakingTheCursor) {
    Player player;
    player.Open("TownSelect").Heard();
    for (int round = 0; round < 2; ++round) {
        player.Submit();
        // Unlike the question about a daimyo, this one gives two sounds: the press itself and the
        // cursor arriving on the question.
        EXPECT_THAT(player.Heard(), ElementsAre("confirm", "select")) << "the question opens, round " << round;
        player.Cancel();
        EXPECT_THAT(player.Heard(), ElementsAre("select")) << "Cancel closes it, round " << round;
    }
    // The question is opened again and the cursor moved to No, and the sounds of both are dropped,
    // so that only the answer is heard next.
    player.Submit().Right().Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ElementsAre("confirm", "select")) << "No is a button pressed, as Yes is";
    player.Wait(0.3f).Click("TownButtons/" + player.Node("TownButtons")->Child(1)->Name());
    EXPECT_THAT(player.Heard(), ElementsAre("select", "confirm")) << "the pointer reaches it and clicks once";
}

TEST(Starts, TheNoteAndTheQuestionTellOfTheTownUnderTheCursor) {
    // The table holds only town 3 and has no column for notes. The notes must therefore show for
    // towns that the table lacks, while the name in the question comes from the table.
    Player player(
        {.dataFiles = {{"town_master.csv", "town_id,town_name,town_name_en,town_image\n3,鎌倉,Kamakura,town\n"}}});
    EXPECT_THAT(player.Open("TownSelect").Text("townNote"), HasSubstr("A northern port"));
    player.Down(2);
    EXPECT_THAT(player.Text("townNote"), HasSubstr("The old capital"));
    player.Submit();
    EXPECT_EQ(player.Text("TownKakuninPanel/question"), "Set out from Kamakura?");
    player.Cancel().Up();
    EXPECT_THAT(player.Text("townNote"), HasSubstr("A temple town"));
}

TEST(Starts, SubmitAndCancelTogetherOnTheTownQuestionCancel) {
    Player player;
    player.Open("TownSelect").Submit();
    // Both keys arrive in the same frame. Cancel has to win, and the start town stays at 0, which
    // means none was chosen.
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Step(2);
    EXPECT_FALSE(player.IsVisible("TownKakuninPanel"));
    EXPECT_EQ(player.Data().newBushoStartTownId, 0);
}

TEST(Starts, ThePointerEnteringATownIsHeard) {
    Player player;
    player.Open("TownSelect").Heard();
    const auto centre = [&](int town) { return player.Node("TownButtons")->Child(town)->ScreenRect().Centre(); };
    player.Device().input.MoveMouse(centre(2));
    player.Step();
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    // Twenty units to the side is still the same town, so the pointer has entered nothing new and
    // no sound is due.
    player.Device().input.MoveMouse(centre(2) + Vec2{20, 0});
    player.Wait(0.3f);
    EXPECT_THAT(player.Heard(), IsEmpty()) << "moving within the town";
    player.Device().input.MoveMouse(centre(3));
    player.Step();
    EXPECT_THAT(player.Heard(), ElementsAre("select"));
    player.Wait(0.3f).Device().input.MoveMouse(centre(7));
    player.Step();
    EXPECT_THAT(player.Heard(), ElementsAre("select")) << "the last town";
    // Pointing at a town is heard but does not choose it; the keys go on from the first town.
    EXPECT_TRUE(player.Node("TownButtons")->Child(0)->IsLit()) << "the cursor stays where it was";
}

TEST(Starts, EveryTownOfTheChoiceIsNamedFromTheTable) {
    // Rows for the first and last button show that names are matched by id and not by position in
    // the file, where Hakata is the second row. The notes do not come from the table, so Kyoto
    // appears with the note that belongs to button 1.
    Player player(
        {.dataFiles = {
             {"town_master.csv", "town_id,town_name,town_name_en,town_image\n1,京,Kyoto,town\n8,博多,Hakata,town\n"}}});
    player.Open("TownSelect");
    EXPECT_THAT(player.Text("TownButtons/TownButton_1"), HasSubstr("Kyoto"));
    EXPECT_THAT(player.Text("TownButtons/TownButton_8"), HasSubstr("Hakata"));
    EXPECT_THAT(player.Text("townNote"), HasSubstr("famed for its horses")) << "the note of the town under the cursor";
    EXPECT_THAT(player.Down().Text("townNote"), HasSubstr("full of pilgrims"));
}

/// In the fixture world the row of the ordinary officer comes last.
Player& OpenOfficerStart(Player& player) {
    // Down reaches the new hero and Right the officer beside him. His question has a single start,
    // so the second Submit takes it.
    return NewGame(player).Down().Right().Submit(2).WaitForScene("IppanBusho");
}

TEST(Starts, TheLastQuestionOfTheOfficerAndOfTheTownReadsAheadTheSceneItLeadsTo) {
    Player player;
    OpenOfficerStart(player);
    std::vector<std::string> foreseen;
    const Subscription watching =
        player.TheGame().engine.scenes.foreseen.Subscribe([&](const std::string& name) { foreseen.push_back(name); });
    // Two presses ask about the hero and accept him, Right moves to another card, and the last
    // Submit asks about the two. Only this last question leads to a new scene, so the hero's own
    // question must read nothing ahead.
    player.Submit(2).Right().Submit();
    EXPECT_THAT(foreseen, ElementsAre("TownSelect")) << "setting out with the two";
    player.Submit().WaitForScene("TownSelect");
    // Cleared so that the town's question is judged by itself. There is nothing to carry over
    // here, so it leads to the tutorial.
    foreseen.clear();
    player.Submit();
    EXPECT_THAT(foreseen, ElementsAre("Tutorial")) << "setting out from the town";
}

TEST(Starts, AnOrdinaryOfficerSetsOutFromATownWithOneMate) {
    Player player;
    // Pressing E twice changes the order of the cards and brings Musashi under the cursor.
    OpenOfficerStart(player).Press(Key::E, 2);
    EXPECT_EQ(player.Node("AllAllyPanel")->ChildCount(), 8) << "no daimyo and no special character";
    EXPECT_EQ(player.Text("statusName"), "Miyamoto Musashi");
    player.Submit(2);
    // The chosen hero leaves the cards, so he cannot be picked as his own companion.
    EXPECT_THAT(player.Text("AllAllyPanel"), Not(HasSubstr("Musashi")));
    // Right and two presses take Masakage as the companion. In the town scene Down moves to the
    // second town, whose question is cancelled once and then accepted, so a cancelled question
    // must not spoil the choice.
    player.Right().Submit(2).WaitForScene("TownSelect").Down().Submit().Cancel().Submit(2);

    const GameData& data = player.Data();
    // Town 2 is stored, and the hint is -1 because Musashi is an officer of the table and not a
    // created hero.
    EXPECT_EQ(std::tuple(data.newBushoStartTownId, data.heroRowIndexHint), std::tuple(2, -1));
    ThroughTheTutorial(player);
    EXPECT_THAT(RosterIds(player.TheGame()), ElementsAre(kMusashi, kMasakage));
    // Masakage leaves Takeda for the house of the hero, numbered 500. The roster and the master
    // table each hold his house, and both have to change or they would disagree.
    EXPECT_EQ(player.TheGame().roster.Find(kMasakage)->shikanID, 500);
    EXPECT_EQ(player.TheGame().masterData.FindAlly(kMasakage)->shikanID, 500);
    EXPECT_EQ(std::tuple(data.mainCharaId, data.ippanSelectedHeroId, data.ippanSelectedMateId),
              std::tuple(kMusashi, kMusashi, kMasakage));
    EXPECT_EQ(std::tuple(data.playerDaimyoId, data.clearMarkDaimyoId), std::tuple(500, 500));
    EXPECT_THAT(data.playerCastleIds, IsEmpty());
    // The flag marks a start under way and must be down again once the map is reached.
    EXPECT_FALSE(data.isIppanBushoStart);
}

TEST(Starts, ThePartySetsOutWithFullMpOnceItsCompanionsRaiseIt) {
    Player player;
    // Musashi fights with a weapon of the other kind, whose companions raise everyone's maximum MP.
    OpenOfficerStart(player).Press(Key::E, 2).Submit(2).Right().Submit(2).WaitForScene("TownSelect").Submit(2);
    ThroughTheTutorial(player).Submit().WaitForScene("Menu1");
    const AllyStatus& hero = *player.TheGame().roster.Hero();
    ASSERT_EQ(hero.chara_id, kMusashi);
    // The raise is checked first: without it, full MP would be no proof that the party was filled
    // up after its maximum rose.
    EXPECT_GT(hero.current_maxMP, 25);
    for (const AllyStatus& ally : player.TheGame().roster.allyStatusList) {
        EXPECT_EQ(ally.currentMP, ally.current_maxMP) << ally.chara_id;
        EXPECT_EQ(ally.currentHP, ally.current_maxHP) << ally.chara_id;
    }
}

TEST(Starts, EachOfTheEightTownsAndNoOtherCanBeTheStart) {
    const struct {
        int townId, heroId;
        bool taken;
        int rowHint;
    } cases[] = {
        {1, kFirstCustomCharaId, true, 1}, {3, kFirstCustomCharaId, true, 64}, {8, kFirstCustomCharaId, true, 273},
        {8, kMusashi, true, -1},           {0, kFirstCustomCharaId, false, 7}, {9, kFirstCustomCharaId, false, 7},
    };
    for (const auto& [townId, heroId, taken, rowHint] : cases) {
        // The starting values differ from every accepted result, so a refused town can be seen to
        // change nothing: no town, no ronin, and the hint still 7.
        GameData data{.mainCharaId = heroId, .isRonin = false, .heroRowIndexHint = 7};
        EXPECT_EQ(CommitStartTown(data, townId), taken) << townId;
        EXPECT_EQ(std::tuple(data.newBushoStartTownId, data.isRonin, data.heroRowIndexHint),
                  std::tuple(taken ? townId : 0, taken, rowHint))
            << townId << " " << heroId;
    }
}

TEST(Starts, TheOfficerScreenStepsBackOneChoiceAtATime) {
    Player player;
    OpenOfficerStart(player).Heard();
    EXPECT_THAT(player.Right().Heard(), ElementsAre("select")) << "a move among the cards";
    const std::string second = player.Text("statusName");
    // Submit asks about the second card, Right moves to No, and Submit declines.
    player.Submit().Right().Submit();
    EXPECT_TRUE(player.Node("AllAllyPanel")->Child(1)->IsLit()) << "No keeps the cursor";
    EXPECT_THAT(player.Heard(), ElementsAre("enter", "select", "enter")) << "No is answered as Yes is";
    player.Submit().Heard();
    EXPECT_THAT(player.Cancel().Heard(), Not(Contains("enter"))) << "Cancel answers nothing";

    // The first two presses ask about the hero and accept him; the third asks about a companion,
    // who already appears in the bar beside him.
    player.Submit(3);
    EXPECT_EQ(player.Node("BarAllyPanel")->ChildCount(), 2);
    // Each Cancel takes back one step: the companion's question, then the chosen hero, then the
    // whole screen, which also lowers the flag of the officer's start.
    player.Cancel();
    EXPECT_EQ(player.Node("BarAllyPanel")->ChildCount(), 1);
    EXPECT_THAT(player.Text("BarAllyPanel"), HasSubstr(second));
    player.Cancel();
    EXPECT_EQ(player.Text("BushoSelectText"), "Choose Your Hero");
    EXPECT_EQ(player.Data().ippanSelectedHeroId, 0);
    player.Cancel().WaitForScene("DaimyoSelect2", 1);
    EXPECT_FALSE(player.Data().isIppanBushoStart);
}

TEST(Starts, ADiagonalOnTheOfficerCardsMovesSidewaysAndThenDown) {
    Player player;
    // Both keys are held through the same three steps, yet each moves the cursor once: from card 0
    // right to 1, then down a row of three to 4.
    OpenOfficerStart(player).Hold(Key::Right).Hold(Key::Down).Step(3).Release(Key::Right).Release(Key::Down).Step();
    EXPECT_TRUE(player.Node("AllAllyPanel")->Child(4)->IsLit()) << "three cards to a row";
}

TEST(Starts, AQuickSecondPressOnTheHerosYesPicksNoCompanion) {
    Player player;
    OpenOfficerStart(player).Submit();
    ASSERT_TRUE(player.IsVisible("BushoKakuninPanel"));
    // Pressed by hand to fix the rhythm at two frames down and two up. The first press accepts the
    // hero; the second comes so soon that the cards must not take it as the choice of a companion.
    for (int press = 0; press < 2; ++press) player.Hold(Key::Enter).Step(2).Release(Key::Enter).Step(2);
    EXPECT_NE(player.Data().ippanSelectedHeroId, 0);
    EXPECT_FALSE(player.IsVisible("FinalKakuninPanel")) << "the second press came four frames after the first";
    EXPECT_TRUE(player.Submit().IsVisible("FinalKakuninPanel"));
}

TEST(Starts, TheHintNamesTheKeysOfEachQuestionOfTheStartsWhileItIsAsked) {
    Player player;
    const std::string daimyo = NewGame(player).Text("hint");
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back")
        << "Esc no longer leads to the title";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), daimyo);

    // The walk goes back through the title, so the officer's screen is reached with the daimyo's
    // question properly closed.
    OpenOfficerStart(player);
    const std::string cards = player.Text("hint");
    player.Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back") << "no sorting in the question";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), cards);

    player.Submit(2).Right().Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back");
    player.Submit().WaitForScene("TownSelect");
    const std::string towns = player.Text("hint");
    // The Cancel does nothing among the towns, so the scene is still there for Submit to ask about
    // one.
    player.Cancel().Submit();
    EXPECT_EQ(player.Text("hint"), "←→ Choose    Enter / Z Confirm    Esc / X Back")
        << "Yes and No lie side by side, and the towns took no Cancel";
    player.Cancel();
    EXPECT_EQ(player.Text("hint"), towns);
}

TEST(Starts, TheSortArrowsTakeNoClickWhileAnOfficerIsAskedAbout) {
    Player player;
    const std::string order = OpenOfficerStart(player).Text("sortModeText");
    // The first round asks about the hero. Its last two presses accept him, so the Submit of the
    // second round asks about the pair.
    for (const bool pair : {false, true}) {
        SCOPED_TRACE(pair ? "the pair" : "the hero");
        player.Submit().Heard();
        player.Click("nextOrder");
        // The press that asked was dropped from the sounds before the click, so even one sound
        // here would come from the arrow.
        EXPECT_THAT(player.Heard(), IsEmpty()) << "no confirmation of a sort that does not happen";
        EXPECT_EQ(player.Text("sortModeText"), order);
        player.Cancel();
        if (!pair) player.Submit(2);
    }
    player.Click("nextOrder");
    EXPECT_NE(player.Text("sortModeText"), order) << "the cards sort again";
}

TEST(Starts, TheOfficersBiographyShowsOnlyWhileHeIsAskedAbout) {
    Player player;
    EXPECT_FALSE(OpenOfficerStart(player).IsVisible("RetsudenPanel"));
    EXPECT_TRUE(player.Submit().IsVisible("RetsudenPanel"));
    EXPECT_FALSE(player.Cancel().IsVisible("RetsudenPanel")) << "nor once he is let be";
}

TEST(Starts, CancelPressedWithAShoulderLeavesTheOfficerCards) {
    Player player;
    OpenOfficerStart(player);
    // The key that sorts and Cancel arrive in one frame. The sort must not swallow the Cancel.
    player.Hold(Key::E).Hold(Key::Escape).Step().Release(Key::E).Release(Key::Escape);
    player.WaitForScene("DaimyoSelect2", 1);
    EXPECT_FALSE(player.Data().isIppanBushoStart);
}

TEST(Starts, APushPressedWithSubmitOrCancelOnTheOfficerQuestionOnlyMovesOrOnlyCancels) {
    Player player;
    OpenOfficerStart(player).Submit().Right();
    // The cursor stands on No. If Enter were heard before the move the question would close, and
    // if after it the hero would be picked, so the checks rule out both.
    player.Hold(Key::Left).Hold(Key::Enter).Step().Release(Key::Left).Release(Key::Enter).Step(2);
    EXPECT_EQ(player.Data().ippanSelectedHeroId, 0) << "the push only moves to Yes";
    EXPECT_TRUE(player.IsVisible("BushoKakuninPanel"));
    EXPECT_TRUE(player.Node<ui::Button>("BushoKakuninPanel/YesButton")->IsSelected());

    player.Hold(Key::Right).Hold(Key::Escape).Step().Release(Key::Right).Release(Key::Escape).Step(2);
    EXPECT_FALSE(player.IsVisible("BushoKakuninPanel")) << "Cancel wins over the push";
    EXPECT_EQ(player.Text("BushoSelectText"), "Choose Your Hero");
}

TEST(Starts, ARowWithoutAHouseOffersOneStartUnderItsOwnName) {
    Player player;
    NewGame(player).Down().Right().Submit();
    // The start follows directly on the line above it and Back follows directly on the start, so
    // the hidden second start leaves no text between them.
    EXPECT_THAT(player.Text("daimyoKakuninPanel"), HasSubstr("\nChoose an Officer\nBack"));
    EXPECT_FALSE(player.IsVisible("buttonDescriptionText")) << "it tells of the two starts of a house";
    EXPECT_TRUE(player.Right().Node("ReturnButton")->IsLit());
    EXPECT_TRUE(player.Left().Node("NormalStartButton")->IsLit()) << "Left from Back passes the hidden start";

    // Left in the list leads from the officer to the new hero. His single start sits on the other
    // button, hellStartButton, so the cursor has to pass a hidden button on the other side.
    player.Cancel().Left().Submit().Left();
    EXPECT_THAT(player.Text("daimyoKakuninPanel"), HasSubstr(".\nCreate a Hero\nBack"));
    EXPECT_TRUE(player.Node("hellStartButton")->IsLit());

    // The same panel serves the rows with one start and the houses with two, so labels and
    // description have to come back when a house is asked about again.
    player.Cancel().Up().Submit();
    EXPECT_THAT(player.Text("daimyoKakuninPanel"), HasSubstr("Normal Start\nHell Start\nBack"));
    EXPECT_TRUE(player.IsVisible("buttonDescriptionText"));
    // Right twice reaches Back, and Left now stops at Hell Start, which is visible again and no
    // longer passed over.
    EXPECT_TRUE(player.Right(2).Left().Node("hellStartButton")->IsLit());
}

TEST(Starts, OnlyADaimyoNeedsAFinishedPlaythroughToCarryItemsOver) {
    FixtureWorld world;
    // The pool is what the inventory holds at the moment of this call. It is empty here, so there
    // is nothing to transfer.
    world->saves.carryover.SaveCarryoverPoolFromCurrentInventory();
    EXPECT_EQ(SceneAfterStartTown(*world), "Tutorial") << "an empty pool";

    world->inventory.AddItemFromParams("r_001", 0, 0);
    // Saved again after the item was added, as the pool does not follow the inventory by itself.
    world->saves.carryover.SaveCarryoverPoolFromCurrentInventory();
    EXPECT_EQ(SceneAfterStartTown(*world), "ItemTransfer");
    // The same pool sends an officer or new hero to ItemTransfer but not yet a daimyo, who also
    // needs the finished lap recorded below.
    EXPECT_EQ(SceneAfterDaimyoStart(*world), "Tutorial");
    world->saves.progress.TryUpdateMasterLap(1);
    EXPECT_EQ(SceneAfterDaimyoStart(*world), "ItemTransfer");
}

}  // namespace
}  // namespace gorvane::testing
