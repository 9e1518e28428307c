/*
 * Drives the town scene as a player would, with keys, stick, clicks and waits, then looks at what
 * is on screen, what was heard and what the shared game state holds. What an arrival depends on is
 * set in data or game before Town is opened, because opening the scene is what acts on it, as with
 * the inn's rest. Sounds gather until Heard() is read and a read empties them, so a bare call to
 * it throws away what came before.
 */
#include "in_town.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using TownMenu = InTown;

TEST_F(TownMenu, ArrivingFromTheMapRestsEveryoneAndHoldsTheMessageAndItsMarkForASecond) {
    Ally(kNobunaga).currentHP = 1;
    Ally(kOkuni).currentMP = 0;
    data.shouldAutoRunInn = true;

    player.Open("Town").WaitFor("innTextPanel");
    EXPECT_EQ(Ally(kNobunaga).currentHP, 190);
    EXPECT_EQ(Ally(kOkuni).currentMP, Ally(kOkuni).current_maxMP);
    EXPECT_THAT(player.Heard(), ElementsAre("inn"));
    EXPECT_FALSE(player.Device().audio.IsMusicPlaying());

    // The message has just come up and its mark is still held back, so two early presses must be
    // swallowed; a hurried player would otherwise miss the text.
    EXPECT_TRUE(player.Submit(2).IsVisible("innTextPanel"));
    EXPECT_FALSE(player.IsVisible("innTextPanel/nextMark"));
    EXPECT_TRUE(player.Wait(1).IsVisible("innTextPanel/nextMark"));
    // With the mark out, the push closes the message and is used up by that: the cursor stays on
    // naiseiButton.
    EXPECT_FALSE(player.Down().IsVisible("innTextPanel"));
    EXPECT_TRUE(player.Node("naiseiButton")->IsLit());
    EXPECT_TRUE(player.Device().audio.IsMusicPlaying());
    EXPECT_FALSE(data.shouldAutoRunInn);

    // A second rest in the same visit holds its mark back again.
    EXPECT_FALSE(player.Click("innButton").WaitFor("innTextPanel").IsVisible("innTextPanel/nextMark"));
    EXPECT_TRUE(player.Wait(1).IsVisible("innTextPanel/nextMark"));
}

TEST_F(TownMenu, AStickThatDismissesTheInnsMessageDoesNotAlsoMoveTheCursor) {
    data.shouldAutoRunInn = true;
    player.Open("Town").WaitFor("innTextPanel/nextMark").Flick({0, -1});
    EXPECT_FALSE(player.IsVisible("innTextPanel"));
    EXPECT_TRUE(player.Node("naiseiButton")->IsLit());
    EXPECT_FALSE(player.Flick({0, -1}).Node("naiseiButton")->IsLit()) << "the next flick is for the menu";
}

TEST_F(TownMenu, ASlightLeanOfTheStickDismissesTheInnsMessage) {
    data.shouldAutoRunInn = true;
    // A lean of 0.3 is enough to close the message though too small to move the cursor.
    player.Open("Town").WaitFor("innTextPanel/nextMark").Device().input.MoveStick({0, -0.3f});
    EXPECT_FALSE(player.Step(5).IsVisible("innTextPanel"));
    player.Device().input.MoveStick({});
    EXPECT_TRUE(player.Step(5).Node("naiseiButton")->IsLit()) << "a lean too slight for the menu moves nothing";
}

TEST_F(TownMenu, TheInnRestsEveryoneToTheMpThatNewCompanionsRaised) {
    // As after a recruit on the road: the companions of the other weapon kind are not yet counted into the bonus.
    data.otherMaxMPBonus = 0;
    game.roster.RefreshAllFinalStats();
    // Everyone is filled to this lower maximum before the visit. A rest that filled MP before
    // recounting the bonus would leave currentMP here, below the new maximum.
    const int unraised = Ally(kOkuni).current_maxMP;
    for (AllyStatus& ally : game.roster.allyStatusList) ally.RestoreFully();
    data.shouldAutoRunInn = true;

    player.Open("Town").WaitFor("innTextPanel");
    EXPECT_GT(Ally(kOkuni).current_maxMP, unraised);
    for (const AllyStatus& ally : game.roster.allyStatusList) {
        EXPECT_EQ(ally.currentMP, ally.current_maxMP) << ally.chara_id;
    }
}

TEST_F(TownMenu, NamesThePlaceAndCountsTheCompanionsByWeapon) {
    player.Open("Town");
    EXPECT_EQ(player.Text("placeNameText"), "Sakai");
    EXPECT_EQ(player.Text("cavalryBushoText"), "3 / 46");
    // The bonus is half the share held: 3 / 46 x 50 = 3.26, shown as 3.3.
    EXPECT_EQ(player.Text("cavalryBonusText"), "3.3%");
    EXPECT_EQ(player.Text("otherBushoText"), "5 / 106") << "the last collection, of weapons of no kind";

    data.townVisitFromTown = false;
    player.Open("Town");
    // The language changes with the scene already open, so the labels have to follow without a
    // reopening.
    game.localization.SetLanguage(GameLanguage::Japanese);
    EXPECT_EQ(player.Text("placeNameText"), "清洲城");
    EXPECT_FALSE(player.IsVisible("townOverlayImage1"));
}

TEST_F(TownMenu, TheOfficerBonusesReadAtTheirOwnSizeInBothLanguages) {
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Japanese}) {
        game.localization.SetLanguage(language);
        player.Open("Town").Node("BonusPanel")->ForEach([](ui::Node& node) {
            auto* label = dynamic_cast<ui::Label*>(&node);
            // Equal sizes mean that the text was not shrunk to fit. Nodes of other kinds fail the
            // cast and are passed over.
            if (label) EXPECT_EQ(label->FittedSize(), label->Style().size) << label->Text();
        });
    }
}

TEST_F(TownMenu, ACollectionShareHalfwayBetweenTenthsRoundsUp) {
    // Twelve of the ninety-six ranged officers give 6.25 per cent exactly.
    auto& rows = game.masterData.allyDataList;
    const auto ranged = [](const AllyData& row) { return row.nakama_flag == 1 && row.weapon_type == 1; };
    // The count is taken afresh before each pass, so rows are added just until there are twelve.
    for (int id = 20001; std::ranges::count_if(rows, ranged) < 12; ++id) {
        rows.push_back({.chara_id = id, .weapon_type = 1, .nakama_flag = 1});
    }
    player.Open("Town");
    EXPECT_EQ(player.Text("rangedBushoText"), "12 / 96");
    // 12 / 96 x 50 = 6.25, and the half goes up; rounding a half to the even digit would print
    // 6.2.
    EXPECT_EQ(player.Text("rangedBonusText"), "6.3%");
}

TEST_F(TownMenu, ARowActsWhenSubmitIsReleased) {
    player.Open("Town").Down().Heard();
    player.Hold(Key::Enter).Wait(1);
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "the row is heard as it is chosen";
    EXPECT_TRUE(player.Device().audio.IsMusicPlaying()) << "the inn waits for the release";
    // The second's wait lets the mark appear; without it the Submit would not close the message
    // and the cursor could not move on.
    player.Release(Key::Enter).WaitFor("innTextPanel").Wait(1).Submit();

    // From the inn, three steps up pass naiseiButton, go round to exitButton and end on the row
    // above it, which opens the tutorial.
    player.Up(3).Hold(Key::Enter).Wait(1);
    EXPECT_EQ(player.Scene(), "Town");
    player.Release(Key::Enter).WaitForScene("Tutorial");
    EXPECT_EQ(game.handOver.tutorial.ReturnTo, "Town");
}

TEST_F(TownMenu, AClickRunsItsRowUnlessAnotherIsRunning) {
    player.Open("Town").Click("innButton");
    EXPECT_THAT(player.Heard(), ElementsAre("confirm", "inn"));
    // This click falls while the inn is still running, so it is dropped without a sound.
    player.Click("barButton").WaitFor("innTextPanel").Wait(1);
    EXPECT_THAT(player.Heard(), IsEmpty());

    // With the message readable, the first click closes it and goes no further; the second one
    // enters the bar.
    EXPECT_FALSE(player.Click("barButton").IsVisible("innTextPanel"));
    EXPECT_EQ(player.Scene(), "Town");
    EXPECT_EQ(player.Click("barButton").Scene(), "Bar");
}

TEST_F(TownMenu, TheMenuGoesRoundAndAHeldPushMovesOnce) {
    EXPECT_TRUE(player.Open("Town").Up().Node("exitButton")->IsLit());
    EXPECT_TRUE(player.Down().Node("naiseiButton")->IsLit());
    // Held for a whole second, the key still counts as a single step, from naiseiButton to
    // innButton.
    player.Hold(Key::Down).Wait(1).Release(Key::Down).Step();
    EXPECT_TRUE(player.Node("innButton")->IsLit());
}

TEST_F(TownMenu, TheSceneBehindTheRowUnderTheCursorIsForeseen) {
    player.Open("Town").Step();
    EXPECT_THAT(player.Foreseen(), Contains("naisei"));
    player.Down(2);
    // What was foreseen for the row left behind is dropped when the cursor moves on.
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("bar"), Not(Contains("naisei"))));
    player.Down(2);
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("equipment"), Not(Contains("bar"))));
}

TEST_F(TownMenu, EveryScreenOfTheTownForeseesTheTownItLeadsBackTo) {
    const std::pair<const char*, const char*> screens[] = {
        {"naiseiButton", "Naisei"}, {"barButton", "Bar"},     {"bushoListButton", "BushoList"},
        {"equipButton", "Menu2"},   {"forgeButton", "Forge"}, {"trainingButton", "Training"}};
    for (const auto& [row, scene] : screens) {
        EXPECT_THAT(Enter(row, scene).Step(2).Foreseen(), Contains("town")) << scene;
    }
}

TEST_F(TownMenu, TheEquipmentScreenOpensOnTheHeroAndComesBack) {
    // Someone other than the hero is selected first, so that the check below fails if entering
    // leaves the old choice in place.
    data.selectedAllyID = kKatsuie;
    Enter("equipButton", "Menu2");
    EXPECT_EQ(data.selectedAllyID, kNobunaga);
    player.Cancel().WaitForScene("Town");
    EXPECT_FALSE(player.IsVisible("townOverlayImage1"));
}

TEST_F(TownMenu, TheMistAndCloudsOfAnArrivalDoNotComeBackWithTheEquipmentScreen) {
    data.showTownOverlayRequest = true;
    EXPECT_TRUE(player.Open("Town").IsVisible("townOverlayImage1"));
    player.Choose("equipButton").WaitForScene("Menu2").Cancel().WaitForScene("Town");
    EXPECT_FALSE(player.IsVisible("townOverlayImage1"));
}

TEST_F(TownMenu, CancelLeavesForTheMapFromAnyRow) {
    player.Open("Town").Down(3).Heard();
    // The key is still down when the map appears, so leaving needs no release, unlike a row chosen
    // with Enter.
    player.Hold(Key::Escape).Step(2);
    EXPECT_EQ(player.Scene(), "MainMap");
    EXPECT_FALSE(data.townVisitFromTown);
    EXPECT_THAT(player.Heard(), Contains("enter"));
}

}  // namespace
}  // namespace gorvane::testing
