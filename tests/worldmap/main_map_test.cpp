/*
 * Plays the world map as a player would, with simulated keys and stick, and checks the scene,
 * panels, pictures, sound, log and GameData that result. A test usually fills in GameData or a
 * replacement CSV table first, then puts the hero on a cell with StandAt or loads the map with
 * Open, and only then presses anything, because the map acts on pending flags when it comes up.
 * The calls chain, so a statement reads as a timeline: Step advances frames, Wait advances
 * seconds, and WaitFor or WaitUntil run on until something shows or holds. Every test builds its
 * own player, so the GameData flags set in one never reach another. The Conquest tests at the end
 * follow a taken castle through its panel, reward, event and ending.
 */
#include <gmock/gmock.h>

#include "support/campaign.h"
#include "traveller.h"
#include "worldmap/map_view.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A file name paired with its whole replacement content, passed to Traveller in place of that
// table. The bracketed words in the texts are filled in when an event is shown, and the reward is
// a formula: with two castles, gold:+[castles]*50 pays 100.
const std::pair<const std::string, std::string> kEvents{
    "event_master.csv",
    "header\n"
    "11,tribute,event_tribute,ja,gold,gold:+[castles]*50,Tribute for [主人公の名前].\n"
    "12,本能寺,event_rebellion,ja,battle,,[謀反武将名] rebels.\n"
    "13,ashes,event_ashes,ja,text,,[主人公の名前] lives.\n"
    "1401,summons,event_summons,ja,text,,[決戦相手] marches.\n"
    "1402,reveal,event_sekigahara,ja,text,,Meet [決戦相手].\n"};

// Puts the event one step away. It comes on the third step after a return, so a count of 2 means
// the very next completed step sets it off. A test that wants the event again must call this
// again, since the pending id is cleared once the event has been dealt with.
void MakeEventDue(GameData& data, int eventId) {
    data.eventCountdownActive = true;
    data.eventStepsAfterReturn = 2;
    data.pendingEventId = eventId;
}

// The data is completed before the map opens, so the icons have to take their state from it: all
// castles owned, all landmarks visited. The loop then looks each place up by the name its icon
// must carry.
TEST(MainMap, EveryPlaceHasItsIconNamedAndKeptUpToDate) {
    Traveller player;
    const std::vector<Place>& places = player.TheGame().Country().places;
    ASSERT_FALSE(places.empty());
    player.Data().playerCastleIds = {};
    for (const Place& place : places) {
        if (place.kind == PlaceKind::Castle) player.Data().playerCastleIds.push_back(place.id);
        if (place.kind == PlaceKind::Landmark) player.Data().visitedMeishoIds.insert(place.id);
    }
    player.Open("MainMap");
    for (const Place& place : places) {
        // Names the place in the failure output, as the loop runs the same checks for all of them.
        SCOPED_TRACE(place.id);
        // The icon's name is a prefix for the kind followed by the place's id, such as Castle1 or
        // Landmark1001. The castle with id 999 has a prefix of its own, giving FinalCastle999.
        const ui::Ref<> icon = player.Node("places")->TryFind((place.kind == PlaceKind::Castle
                                                                   ? (place.id == 999 ? "FinalCastle" : "Castle")
                                                               : place.kind == PlaceKind::Town     ? "Town"
                                                               : place.kind == PlaceKind::Landmark ? "Landmark"
                                                                                                   : "Dungeon") +
                                                              std::to_string(place.id));
        // Stops the test here when an icon is absent, because the lines below dereference it.
        ASSERT_TRUE(icon);
        // Castle 999 is left out although its id is in playerCastleIds too, so nothing is claimed
        // about its state.
        if (place.kind == PlaceKind::Castle && place.id != 999) EXPECT_EQ(icon->State(), "own");
        if (place.kind == PlaceKind::Landmark) EXPECT_FALSE(icon->IsShown()) << "a landmark once visited";
        if (place.kind == PlaceKind::Castle || place.kind == PlaceKind::Town) {
            EXPECT_FALSE(icon->TryFind<ui::Label>("placeName")->Text().empty());
        }
    }
}

// Follows one hero through a blocked push, a diagonal push and a long walk, each part starting
// from the cell where the last one ended.
TEST(MainMap, TheHeroHopsFromCellToCellAndOnlyTurnsAtAnObstacle) {
    Traveller player;
    player.StandAt({1, 0}).Walk(Key::Left);
    EXPECT_EQ(player.Position(), (Cell{1, 0}));
    EXPECT_EQ(player.Node<ui::Image>("hero")->PictureName(), "Images/Map/hero_left");
    // A push against an obstacle turns the picture but is no step, so the encounter counter must
    // not move.
    EXPECT_EQ(player.Data().stepsSinceLastEncounter, Traveller::kFarFromDanger);

    // Both keys are down for three frames and the remaining twelve let the hop finish. Down lowers
    // y, so the hero goes from {1, 0} to {1, -1} and x stays the same.
    player.Hold(Key::Right).Hold(Key::Down).Step(3).Release(Key::Right).Release(Key::Down).Step(12);
    EXPECT_EQ(player.Position(), (Cell{1, -1})) << "a slanting push goes up or down";

    EXPECT_TRUE(player.IsVisible("hotkeyHint")) << "at rest the keys of the menu and the wide map are named";
    // Seven frames stop the hop halfway, where the hero is lifted highest: 0.7 of 80 is 56, give
    // or take 1.
    player.Hold(Key::Right).Step(7);
    EXPECT_NEAR(player.Node("hero")->Offset().y, (1 - 0.3f) * 80, 1) << "the top of the arc";
    EXPECT_TRUE(player.IsVisible("hotkeyHint")) << "and on the way";
    EXPECT_EQ(player.Data().currentRegionID, 1);
    // The key stays down for 47 frames in all, enough for the four hops from x 1 to x 5, and the
    // region changes from 1 to 2 on the way. The two seconds afterwards are for the camera, which
    // trails behind him.
    player.Step(40).Release(Key::Right).Wait(2);
    EXPECT_EQ(player.Position(), (Cell{5, -1})) << "a held direction walks on";
    EXPECT_EQ(player.Data().currentRegionID, 2);
    EXPECT_NEAR(player.CentreOf("hero").x, 960, 1) << "the camera has caught up";
    // Right after a single step the hero is still more than 20 off the resting centre of 960,
    // which shows that the camera follows gradually and does not jump with him.
    EXPECT_GT(std::abs(player.Walk(Key::Left).CentreOf("hero").x - 960), 20) << "it glides after him";
    EXPECT_THAT(player.log.problems, IsEmpty());
}

TEST(MainMap, EncountersBeginOnTheFifthStepAndReturnTheHeroToHisCell) {
    Traveller player;
    // Clearing the counter makes the count exact: four steps may pass without a roll and the fifth
    // must make one.
    player.StandAt({2, -12}).Data().stepsSinceLastEncounter = 0;
    player.Walk(Key::Up, 4);
    EXPECT_FALSE(player.log.Has("encounter roll"));
    player.Walk(Key::Up);
    EXPECT_TRUE(player.log.Has("encounter roll"));

    // Pacing right and left keeps the hero on the same two cells until an encounter sets the
    // counter back to 0. The limit of 60 ends the loop if none ever comes.
    for (int step = 0; step < 60 && player.Data().stepsSinceLastEncounter > 0; ++step) {
        player.Walk(step % 2 ? Key::Left : Key::Right);
    }
    const Cell ambush = player.Position();
    // Up stays held from the encounter until the battle has loaded. If the map still took input
    // during the change, the hero would end up a cell away from where he was caught.
    player.Hold(Key::Up).WaitUntil([&] { return player.Scene() == "Battle"; }).Release(Key::Up);
    EXPECT_FALSE(player.Data().isDungeonBattle);
    player.PressUntil(Key::Enter, [&] { return player.Scene() == "MainMap"; });
    EXPECT_EQ(player.Position(), ambush) << "a key held during the flash moves nobody";
}

TEST(MainMap, TownsAndOwnCastlesOpenTheTownAndADungeonTileItsDungeon) {
    Traveller player;
    GameData& data = player.Data();
    AllyStatus& hero = *player.TheGame().roster.Hero();
    // With one hit point left, a later reading of full health can only come from the rest at the
    // inn. The same is done again before the castle visit.
    hero.currentHP = 1;
    // Two frames leave the hero in mid-hop, so Foreseen is read while the map is still the current
    // scene.
    player.StandAt({5, -1}).Hold(Key::Down).Step(2).Release(Key::Down);
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("town"), Contains("town_overlay")))
        << "a town's tile shows its mist and clouds in the town's first frame";
    player.WaitForScene("Town");
    EXPECT_TRUE(player.IsVisible("townOverlayImage1"));
    EXPECT_TRUE(data.townVisitFromTown);
    EXPECT_EQ(data.currentTownID, 2);
    EXPECT_EQ(player.WaitFor("innTextPanel", 5).TheGame().roster.Hero()->currentHP, hero.current_maxHP)
        << "the inn rests the party on arrival";
    player.Open("MainMap");
    // The hero comes back on the town's own tile, {5, -2}, and not on the cell he stepped from.
    EXPECT_EQ(player.Position(), (Cell{5, -2}));

    hero.currentHP = 1;
    player.StandAt({1, 1}).Hold(Key::Up).Step(2).Release(Key::Up);
    EXPECT_THAT(player.Foreseen(), Contains("town")) << "on the way, before the town's scene is asked for";
    player.WaitForScene("Town");
    EXPECT_THAT(player.Heard(), Contains("dungeon_enter")) << "our own castle's gate";
    // An owned castle opens the same Town scene as a town does; this flag is what tells the two
    // visits apart.
    EXPECT_FALSE(data.townVisitFromTown);
    EXPECT_EQ(player.WaitFor("innTextPanel", 5).TheGame().roster.Hero()->currentHP, hero.current_maxHP);
    player.Open("MainMap");
    EXPECT_EQ(player.Position(), (Cell{1, 2}));

    player.StandAt({6, 0}).Walk(Key::Right);
    EXPECT_EQ(player.Text("dungeonNameText"), "Kasugayama Castle");
    // The dungeon's tile itself is kept as the place to resume from, so the cell stored is {7, 0}
    // and not {6, 0}.
    EXPECT_EQ(data.resumePos, MapPosition::At({7, 0}));
    EXPECT_THAT(player.Heard(), ElementsAre("dungeon_enter"));
}

// Compares two independent answers for the same spot: the ground pictures the map says it will
// need, asked for before it opens, and those found in the draw list of its first frame. The
// shipped world is used here instead of the fixture's small one.
TEST(MainMap, ForeseesTheGroundItsFirstFrameDraws) {
    Player player({.world = World::Shipped});
    BeginCampaign(player);
    for (const Cell cell : {Cell{-40, 30}, Cell{10, -20}}) {
        // A pending return from a town is used to choose where the map opens, and it is set again
        // for each cell.
        player.Data().townReturnPending = true;
        player.Data().townReturnGrid = cell;
        std::vector<std::string> foreseen;
        for (const std::string& name : MapView::GroundInFirstView(player.TheGame())) {
            // The foreseen names carry a folder and no extension while the drawn files have both,
            // so each side is cut down to the bare name before they are compared.
            foreseen.push_back(Path(name).filename().string());
        }
        player.Open("MainMap");
        ui::DrawList list;
        player.TheGame().engine.stage.Draw(list);
        std::set<std::string> drawn;
        for (const ui::DrawCommand& command : list) {
            // A draw command may have no picture, so that is checked before its path is read. The
            // folder name then picks the ground out of everything else on the stage.
            if (command.picture && command.picture->file.parent_path().filename() == "Ground") {
                drawn.insert(command.picture->file.stem().string());
            }
        }
        // Without this check an empty draw list would pass, since any list is a superset of
        // nothing.
        ASSERT_FALSE(drawn.empty());
        EXPECT_THAT(foreseen, ::testing::IsSupersetOf(drawn)) << cell.x << ", " << cell.y;
        // The superset alone would also hold if every ground picture were named, so up to four
        // spare ones are allowed and no more.
        EXPECT_LE(foreseen.size(), drawn.size() + 4) << "only what is in view";
    }
}

TEST(MainMap, AnAttackCanBeDeclinedButNotCancelled) {
    Traveller player;
    // The step from {4, 2} leads onto the castle at {5, 2}, and Right stays held so that the
    // question opens under a key that is already down.
    player.StandAt({4, 2}).Hold(Key::Right).Wait(1);
    EXPECT_THAT(player.Text("attackText"), HasSubstr("Takeda Shingen's\nTsutsujigasaki"));
    EXPECT_THAT(player.Text("yesNoText"), HasSubstr("◆Yes")) << "the push that led here does not choose";

    // The release and one frame make the following Right a new press. Cancel must leave the
    // question open, Right moves to No, and Submit declines, after which the panel stays up with
    // its closing message.
    player.Release(Key::Right).Step().Cancel().Right().Submit();
    EXPECT_TRUE(player.IsVisible("attackCastlePanel"));
    player.Dismiss("attackCastlePanel");
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("menu"), Not(Contains("dungeon"))))
        << "the field menu, as before the question";
    // Having declined, the hero is still on the castle's tile and can walk off it, from {5, 2} to
    // {5, 1}.
    player.Walk(Key::Down);
    EXPECT_EQ(player.Scene(), "MainMap");
    EXPECT_EQ(player.Position(), (Cell{5, 1}));
}

TEST(MainMap, TheAttackQuestionForeseesTheClimbWithItsCastlesOwnPicture) {
    Traveller player;
    // The castle's row is changed before the hero reaches it, so the new name can only turn up in
    // Foreseen if the forecast reads the table.
    for (DungeonData& castle : player.TheGame().masterData.dungeonDataList) {
        if (castle.dungeon_id == 2) castle.dungeon_image = "castle_lake";
    }
    player.StandAt({4, 2}).Hold(Key::Right).Wait(1);
    ASSERT_TRUE(player.IsVisible("attackCastlePanel"));
    EXPECT_THAT(player.Foreseen(), Contains("castle_lake")) << "set by the climb's code, not by its layout";
    player.Release(Key::Right).Step().Submit().WaitForScene("Dungeon");
    EXPECT_EQ(player.Node<ui::Image>("dungeonImage")->PictureName(), "Images/EventMap/castle_lake");
}

// Goes through four panels, first with keys and then with the stick. Each time the closing push
// points along a way the hero could walk, and 30 frames follow, twice what a hop needs, so that an
// unwanted step would show in his position.
TEST(MainMap, APushThatClosesAPanelDoesNotAlsoWalkTheHero) {
    // The stick passes the lean that closes a panel a frame or two before the one that walks.
    for (const bool stick : {false, true}) {
        SCOPED_TRACE(stick ? "the stick" : "the keys");
        Traveller player;
        // Gives both devices one interface: the same push is a key press in one round and a lean
        // of the stick in the other.
        const auto push = [&](Key key, Vec2 lean) -> Player& { return stick ? player.Flick(lean) : player.Press(key); };
        player.StandAt({3, 3}).Step(30).Cancel();
        ASSERT_TRUE(player.IsVisible("allMapPanel"));
        push(Key::Right, {1, 0}).Step(30);
        EXPECT_FALSE(player.IsVisible("allMapPanel"));
        EXPECT_EQ(player.Position(), (Cell{3, 3})) << "the overview";

        // Id and level are set before StandAt, so the offer is already waiting when the map comes
        // up.
        player.Data().pendingBushoCharaId = kKeiji;
        player.Data().pendingBushoLevel = 2;
        // The question must be answered first. Only when the next mark shows is the panel ready to
        // be closed by a push.
        player.StandAt({3, 3}).Right().Submit().WaitFor("joinAllyPanel/nextMark");
        push(Key::Right, {1, 0}).Step(30);
        EXPECT_FALSE(player.IsVisible("joinAllyPanel"));
        EXPECT_EQ(player.Position(), (Cell{3, 3})) << "the officer on offer";

        // Declines the attack as an earlier test does, then closes the message with Down, which
        // would take the hero to {5, 1} if it also counted as a walk.
        player.StandAt({4, 2}).Hold(Key::Right).Wait(1).Release(Key::Right).Step().Right().Submit();
        player.WaitFor("attackCastlePanel/nextMark");
        push(Key::Down, {0, -1}).Step(30);
        EXPECT_FALSE(player.IsVisible("attackCastlePanel"));
        EXPECT_EQ(player.Position(), (Cell{5, 2})) << "the declined attack";

        // The panel needs both values: the flag asks for it and the id says which castle was
        // taken.
        player.Data().currentDungeonID = 2;
        player.Data().showCastleClearPanel = true;
        player.StandAt({3, 3}).WaitFor("castleClearPanel/nextMark");
        push(Key::Right, {1, 0}).Step(30);
        EXPECT_FALSE(player.IsVisible("castleClearPanel"));
        EXPECT_EQ(player.Position(), (Cell{3, 3})) << "the castle taken";
    }
}

// A stick passes through weaker leans on its way back to the centre, and none of them may be read
// as a new push that closes the panel.
TEST(MainMap, AStickEasedBackAfterWalkingIntoACastleLeavesItsPanelOpen) {
    Traveller player;
    // Once the final castle has been revealed the other castles are closed, so this walk ends in
    // the refusal panel and not in the attack question.
    player.Data().specialDungeonRevealed = true;
    player.StandAt({4, 2}).Device().input.MoveStick({1, 0});
    player.WaitFor("cantAttackPanel").Step(10);
    // Each lean is held for two frames, so a threshold crossed on the way back would have time to
    // register as a press.
    for (const float lean : {0.45f, 0.35f, 0.25f}) {
        player.Device().input.MoveStick({lean, 0});
        player.Step(2);
    }
    player.Device().input.MoveStick({});
    EXPECT_TRUE(player.Step(30).IsVisible("cantAttackPanel")) << "letting go is no press";
    player.Flick({0, -1}).Step(30);
    EXPECT_FALSE(player.IsVisible("cantAttackPanel"));
    EXPECT_EQ(player.Position(), (Cell{5, 2})) << "nor does the push that closed it walk";
}

TEST(MainMap, ALandmarkWhosePictureIsMissingShowsNone) {
    // The table is cut down to one landmark whose picture file does not exist. Its text must still
    // appear and only the image stay hidden.
    Traveller player({{"GorvaneShiro.csv",
                       "shiro_id,shiro_name,shiro_name_en,shiro_image,shiro_daimyo,shiro_floor\n"
                       "1001,富士,Fuji,no_such_peak.png,0,0\n"}});
    player.StandAt({2, 0}).Walk(Key::Right).WaitFor("meishoPanel/nextMark");
    EXPECT_EQ(player.Text("meishoText"), "Fuji");
    EXPECT_FALSE(player.IsVisible("meishoImage"));
}

TEST(MainMap, ALandmarkIsTypedOutOnceInSilence) {
    // The doubled backslash puts a literal \\n into the table, which the game turns into a line
    // break. The icon on the map shows only the first line, Fuji, while the panel shows both.
    Traveller player({{"GorvaneShiro.csv",
                       "shiro_id,shiro_name,shiro_name_en,shiro_image,shiro_daimyo,shiro_floor\n"
                       "1001,富士,Fuji\\nA peak.,landmark_fuji.png,0,0\n"}});
    player.Data().typewriterEnabled = true;
    EXPECT_EQ(player.StandAt({2, 0}).Text("Landmark1001"), "Fuji");
    // The panel also reads out the shogunate's rewards, and the last of them stays in it.
    player.Node<ui::Label>("meishoText")->SetText("Named deputy to the shogun.");
    // The Submit falls during the jingle and must not skip it: the halo is lit, the text still
    // empty.
    player.Walk(Key::Right).Submit();
    EXPECT_TRUE(player.Node("halo")->IsLit());
    EXPECT_EQ(player.Text("meishoText"), "") << "the jingle is heard out";
    player.WaitFor("meishoPanel/nextMark");
    EXPECT_EQ(player.Text("meishoText"), "Fuji\nA peak.");
    EXPECT_EQ(player.Node<ui::Image>("meishoImage")->PictureName(), "Images/EventMap/landmark_fuji");
    EXPECT_EQ(player.Music(), "");

    player.Cancel();
    // Steps off the landmark and back on. Since its id is now among the visited ones, nothing
    // opens, the icon stays hidden and the music plays on.
    player.Walk(Key::Left).Walk(Key::Right);
    EXPECT_EQ(player.Music(), "map");
    EXPECT_FALSE(player.IsVisible("meishoPanel"));
    EXPECT_FALSE(player.IsVisible("Landmark1001"));
    EXPECT_FALSE(player.Node("halo")->IsLit());
    EXPECT_THAT(player.Data().visitedMeishoIds, ElementsAre(1001));
}

TEST(MainMap, TheHotkeysWaitForAReleaseAndTheOverlayClosesOnAnyPress) {
    Traveller player;
    // Escape is already down when the map opens. Until it is released no hotkey works, which is
    // why even Submit, a different key, does not open the menu.
    player.Hold(Key::Escape);
    player.StandAt({3, 3}).Submit();
    EXPECT_EQ(player.Scene(), "MainMap");

    player.Release(Key::Escape).Step(2).Hold(Key::Escape).Step().Release(Key::Escape);
    EXPECT_TRUE(player.IsVisible("allMapPanel"));
    ui::DrawList drawn;
    player.TheGame().engine.stage.Draw(drawn);
    EXPECT_TRUE(std::ranges::any_of(drawn, [](const ui::DrawCommand& command) {
        return command.late && command.picture->file.stem() == "country_large";
    })) << "the sharp country must not hold up the frame that opens the overlay";
    EXPECT_EQ(player.Node("CastleSmall1")->State(), "own");
    // The final castle and its entry in the legend stay out of the overview because it has not
    // been revealed in this game.
    EXPECT_FALSE(player.IsVisible("FinalCastleSmall999"));
    EXPECT_FALSE(player.IsVisible("finalLegend"));
    EXPECT_EQ(player.Node<ui::Camera>("allMapCamera")->Target(), (Cell{3, 3}.Centre())) << "it opens on the hero";
    // Enter closes the overlay although Escape opened it. The Cancel two frames later would open
    // it again if the hotkeys did not pause after the closing.
    player.Step().Hold(Key::Enter).Step().Release(Key::Enter).Step(2).Cancel();
    EXPECT_FALSE(player.IsVisible("allMapPanel")) << "a second Cancel so soon is ignored";

    player.Submit();
    EXPECT_EQ(player.Scene(), "Menu1");
    // The hero's cell is stored on the way into the menu, so that the map can put him back there.
    EXPECT_EQ(player.Data().encounterPosition, MapPosition::At({3, 3}));
}

TEST(MainMap, OneTrackPlaysOnThroughTheMenuAtThePlayersVolume) {
    Traveller player;
    const SimulatedAudio& audio = player.Device().audio;
    player.TheGame().music.SetBgmVolume(0.25f);
    // Five seconds pass in the menu. A position above 5 afterwards means the track was neither
    // restarted there nor on the way back.
    player.StandAt({3, 3}).Submit().Wait(5);
    player.Cancel().WaitForScene("MainMap");
    EXPECT_GT(audio.musicPosition, 5);

    player.Submit().TheGame().music.StopBGM();
    // Taken right after the stop. The five seconds that follow must not count: had the music
    // stopped at 6, it should now be near 6.6, neither close to 0 nor beyond 11.
    const float left = player.Data().currentBGMTime;
    player.Wait(5).Cancel().WaitForScene("MainMap");
    EXPECT_EQ(audio.music, "map");
    EXPECT_NEAR(audio.musicPosition, left + 0.6f, 0.2f) << "music that had stopped is taken up where it was left";
    EXPECT_EQ(audio.musicVolume, 0.25f);
}

TEST(MainMap, AnItemTooManyIsSoldBeforeTheStep) {
    Traveller player;
    InventoryManager& inventory = player.TheGame().inventory;
    while (inventory.CountByType(ItemType::Weapon) < 28) inventory.AddItemFromParams("w_001", 0, 0);
    player.StandAt({3, 3}).Walk(Key::Down).Wait(1);
    EXPECT_EQ(player.Position(), (Cell{3, 3}));
    // The step was not lost but put off: once an item is sold the hero goes on to {3, 2} by
    // himself. The purse grows from 100 to 125.
    player.Up().Submit(2).Wait(1);
    EXPECT_EQ(player.Position(), (Cell{3, 2}));
    EXPECT_EQ(player.Text("GoldText"), "125");
}

// Both keys go down in the same frame, so the sale has to settle on one. Cancel wins and no
// confirmation opens.
TEST(MainMap, SubmitPressedWithCancelOnTheSaleBeforeAStepAsksNothing) {
    Traveller player;
    InventoryManager& inventory = player.TheGame().inventory;
    while (inventory.CountByType(ItemType::Weapon) < 28) inventory.AddItemFromParams("w_001", 0, 0);
    player.StandAt({3, 3}).Walk(Key::Down).Wait(1);
    ASSERT_TRUE(player.IsVisible("ItemBoxPanel"));
    player.Hold(Key::Enter).Hold(Key::Escape).Step().Release(Key::Enter).Release(Key::Escape).Wait(0.5f);
    EXPECT_FALSE(player.IsVisible("KakuninPanel"));
}

TEST(MainMap, AnOfficerOnOfferIsHiredOrLetGoOrCannotBePaid) {
    Traveller player;
    // Sets up the same offer afresh with the hero at {3, 3}. The price of 100 is exactly what the
    // party owns at the start, so hiring once empties the purse.
    const auto offer = [&] {
        player.Data().pendingBushoCharaId = kKeiji;
        player.Data().pendingBushoLevel = 2;
        player.StandAt({3, 3});
    };
    offer();
    EXPECT_THAT(player.Text("joinAllyText"), HasSubstr("offers to serve you.\nThe price is 100 gold"));
    // Cancel does not answer the question; Left moves to No, and Submit then turns the officer
    // away. The gold still being 100 confirms it.
    player.Cancel().Left().Submit(3);
    EXPECT_THAT(player.Text("joinAllyText"), HasSubstr("Maeda Keiji bows")) << "it stays for two seconds";
    EXPECT_TRUE(player.Wait(0.5f).Submit().IsVisible("joinAllyPanel")) << "a press before they are over is ignored";
    player.Dismiss("joinAllyPanel");
    EXPECT_EQ(player.Text("GoldText"), "100");

    // No StandAt here: with the map already open, an offer is noticed on the next frame as well.
    player.Data().pendingBushoCharaId = kKeiji;
    EXPECT_THAT(player.Step().Heard(), Contains("recruit"));
    player.Submit();
    EXPECT_THAT(player.Text("joinAllyText"), HasSubstr("Maeda Keiji joins the party"));
    player.Dismiss("joinAllyPanel").Wait(1);
    EXPECT_FALSE(player.IsVisible("joinAllyPanel"));
    EXPECT_EQ(player.Text("GoldText"), "0");
    EXPECT_EQ(player.Music(), "map");

    // The purse is at 0 after the hiring, so Yes is refused, and the roster must not contain her
    // afterwards.
    player.Data().pendingBushoCharaId = kOkuni;
    player.StandAt({3, 3}).Submit();
    EXPECT_THAT(player.Text("joinAllyText"), HasSubstr("You do not have the gold.\nIzumo no Okuni sighs"));
    EXPECT_EQ(player.Dismiss("joinAllyPanel").TheGame().roster.Find(kOkuni), nullptr);

    // The id has to be set back to -1 even though no offer is made; otherwise it would stay
    // pending.
    player.Data().pendingBushoCharaId = 4242;
    EXPECT_EQ(player.Step(2).Data().pendingBushoCharaId, -1);
    EXPECT_FALSE(player.IsVisible("joinAllyPanel")) << "an officer with no row makes no offer";
}

TEST(MainMap, AFieldEventTakesThePlaceOfTheEncounterAndIsReadPageByPage) {
    Traveller player(
        {{"fieldevent_master.csv", "header\n1,1,1,,GOLD_GAIN,amount=5,field_village,ja,One[pg]Two[pg]{gold} gold\n"}});
    player.StandAt({2, -8});
    for (int step = 0; step < 100 && !player.IsVisible("fieldEventPanel"); ++step) {
        // The log is emptied before each step, so the check at the end concerns only the step that
        // brought the event.
        player.log.Clear();
        player.Walk(step % 2 ? Key::Left : Key::Right);
    }
    EXPECT_EQ(player.Cancel().Text("fieldEventText"), "One");
    // Untyped, the pages are read to the music once the jingle is over.
    EXPECT_TRUE(player.WaitUntil([&] { return player.Music() == "map"; }, 5).IsVisible("fieldEventPanel"));
    EXPECT_EQ(player.Submit(2).Text("fieldEventText"), "5 gold");
    EXPECT_FALSE(player.Submit().IsVisible("fieldEventPanel"));
    EXPECT_EQ(player.Text("GoldText"), "105");
    EXPECT_FALSE(player.log.Has("[MoveToCell]"));
}

TEST(MainMap, ATypedFieldEventIsReadInSilenceAndTheMusicReturnsAsItCloses) {
    Traveller player({{"fieldevent_master.csv", "header\n1,1,1,,GOLD_GAIN,amount=5,field_village,ja,One[pg]Two\n"}});
    // With typing on, the music stays off until the panel closes; in the test above, with typing
    // off, it is back while the pages are still being read.
    player.Data().typewriterEnabled = true;
    player.StandAt({2, -8});
    for (int step = 0; step < 100 && !player.IsVisible("fieldEventPanel"); ++step) {
        player.Walk(step % 2 ? Key::Left : Key::Right);
    }
    EXPECT_EQ(player.Wait(5).Music(), "") << "long after the jingle";
    player.PressUntil(Key::Enter, [&] { return !player.IsVisible("fieldEventPanel"); });
    EXPECT_EQ(player.Music(), "map");
}

TEST(MainMap, AnAmbushIsAnOrdinaryBattleThatLeavesTheStepCountAlone) {
    // A row of the busho_encounter type opens no panel and goes to a battle at once. Its id, 7, is
    // what the loop below waits for.
    Traveller player({{"fieldevent_master.csv", "header\n7,1,1,,busho_encounter,,,ja,An ambush!\n"}});
    GameData& data = player.StandAt({2, -8}).Data();
    // Remains of an earlier dungeon fight, planted so that the ambush has to clear them. Kept,
    // they would make this battle count as one in a dungeon.
    data.isDungeonBattle = true;
    data.currentDungeonID = 2;
    int steps = 0;
    // The steps are counted as they are made, because the counter is expected to have grown by
    // exactly that number, where an ordinary encounter would have set it to 0.
    for (; steps < 100 && data.lastFieldEventId != 7; ++steps) player.Walk(steps % 2 ? Key::Left : Key::Right);
    const Cell ambush = player.Position();
    EXPECT_FALSE(player.IsVisible("fieldEventPanel"));

    player.WaitForScene("Battle");
    EXPECT_FALSE(data.isDungeonBattle);
    EXPECT_EQ(data.currentDungeonID, 0);
    EXPECT_EQ(data.stepsSinceLastEncounter, Traveller::kFarFromDanger + steps);
    player.PressUntil(Key::Enter, [&] { return player.Scene() == "MainMap"; });
    EXPECT_EQ(player.Position(), ambush);
    EXPECT_GT(player.TheGame().roster.gold, 100) << "there were foes to beat";
}

TEST(MainMap, ARebellionComesBeforeTheTownAndItsAftermathFollowsTheBattle) {
    Traveller player({kEvents});
    // The step leads onto a town's tile, so event and town compete for it. With no possible rebel
    // the event is dropped, its id cleared, and the town opens.
    MakeEventDue(player.Data(), 12);
    player.StandAt({1, -1}).Walk(Key::Down);
    EXPECT_EQ(player.Scene(), "Town") << "with nobody to rebel, the step is like any other";
    EXPECT_EQ(player.Data().specialBattleType, "");
    EXPECT_EQ(player.Data().pendingEventId, kNoEvent);

    AllyData& rebel = *player.TheGame().masterData.FindAlly(kOkuni);
    // Makes her a member who can rebel, in the master row and then in the roster, so the same
    // event now finds somebody.
    rebel.nakama_flag = 1;
    player.TheGame().roster.Add(rebel);
    // Holds the encounter count away from a roll, so that the coming battle can only be the
    // rebellion.
    player.Data().stepsSinceLastEncounter = Traveller::kFarFromDanger;
    // This order is compared again after the battle, when those set aside for it must be back in
    // the same places.
    player.Data().partyDisplayOrderNonHero = {kHideyoshi, kKatsuie};
    MakeEventDue(player.Data(), 12);
    player.StandAt({1, -1}).Walk(Key::Down);
    EXPECT_THAT(player.Text("EventText"), HasSubstr("Okuni rebels."));
    EXPECT_THAT(player.Foreseen(), Contains("battle")) << "the battle's field, decoded while the text is read";
    EXPECT_EQ(player.Dismiss("EventPanel").Scene(), "Battle");

    player.log.Clear();
    // Winning brings the map back with the follow-up, event 13, already waiting, without another
    // step.
    player.PressUntil(Key::Enter, [&] { return player.Scene() == "MainMap"; });
    EXPECT_TRUE(player.log.Has("[EventManager] UI cached (inactive OK).")) << "the map found its event panel again";
    EXPECT_EQ(player.Text("EventText"), "Oda Nobunaga lives.");
    EXPECT_THAT(player.Foreseen(), AllOf(Contains("event_ashes"), Not(Contains("menu"))))
        << "the aftermath's picture, decoded before the map loaded and kept until it is shown";
    // The hero stands on the town's tile, where the rebellion caught him, and the town does not
    // open on his return.
    EXPECT_EQ(player.Dismiss("EventPanel").Position(), (Cell{1, -2}));
    EXPECT_THAT(player.Foreseen(), Contains("menu")) << "then the field menu, as on any arrival";
    const std::vector<AllyStatus*> party = player.TheGame().roster.GetOrderedPartyAllies();
    EXPECT_THAT(std::vector({party.at(1)->chara_id, party.at(2)->chara_id}), ElementsAre(kHideyoshi, kKatsuie))
        << "those set aside take up their places again";
}

// The event's text must survive a press meant for something else. The round with Enter held for a
// second shows that the wait begins only when the key is up.
TEST(MainMap, AnEventsWholeTextTakesNoPressForAQuarterOfASecondOnceTheKeysAreUpAndClosesAsTheyComeUp) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "a key held from the step on" : "no key held");
        Traveller player({kEvents});
        MakeEventDue(player.Data(), 11);
        player.StandAt({9, -1}).Press(Key::Down);
        if (held) player.Hold(Key::Enter).Wait(1).Release(Key::Enter);
        player.WaitUntil([&] { return !player.Node<ui::Label>("EventText")->VisibleText().empty(); });
        EXPECT_TRUE(player.Step(4).Submit().IsVisible("EventPanel")) << "a press made too soon is not kept";
        // Once the mark shows, pressing alone does not close the panel; it stays for the five
        // frames Enter is down and goes on the release.
        player.WaitFor("EventPanel/nextMark").Hold(Key::Enter).Step(5);
        EXPECT_TRUE(player.IsVisible("EventPanel"));
        EXPECT_FALSE(player.Release(Key::Enter).Step().IsVisible("EventPanel"));
    }
}

TEST(MainMap, AnEventOpensOnItsJingleWithTheMusicStoppedButTheFinalCastlesRevealOpensSilently) {
    Traveller player({kEvents});
    MakeEventDue(player.Data(), 1401);
    // With Takeda beaten, Uesugi Kenshin is the opponent whose name is put into both texts.
    player.Data().defeatedDaimyoIds = {kTakeda};
    // Reading Heard empties it, so the sounds made while the map opened are thrown away here and
    // the next reading covers only the step.
    player.StandAt({9, -1}).Heard();
    player.Walk(Key::Down);
    EXPECT_THAT(player.Heard(), Contains("event_open"));
    EXPECT_EQ(player.Music(), "");
    player.Dismiss("EventPanel");
    ASSERT_EQ(player.Text("EventText"), "Meet Uesugi Kenshin.");
    EXPECT_THAT(player.Heard(), Not(Contains("event_open")));
    player.Dismiss("EventPanel").WaitUntil([&] { return player.Music() == "map"; }, 5);
}

TEST(MainMap, TheStepLogsThatItHeldOffTheEncounterAsSoonAsTheEventBegins) {
    Traveller player({kEvents});
    MakeEventDue(player.Data(), 11);
    player.StandAt({9, -1}).Walk(Key::Down).WaitFor("EventPanel/nextMark");
    // Gives the index of the first log line containing the text, or the number of lines if there
    // is none. A result below the count therefore means the line was found.
    const auto lineOf = [&](std::string_view part) {
        const std::vector<std::string>& lines = player.log.lines;
        return std::ranges::find_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; }) -
               lines.begin();
    };
    EXPECT_LT(lineOf("エンカウントを抑制します"), Count(player.log.lines)) << "while the text is still being read";

    player.Dismiss("EventPanel");
    EXPECT_LT(lineOf("エンカウントを抑制します"), lineOf("[EventEffect] Gold"));
}

// Takes the final castle through its whole sequence: hidden, summoned, revealed, refused to others
// and at last fought over. The phase goes from 1 while the reveal is open to 2 when it has been
// closed.
TEST(MainMap, TheFinalOpponentClosesTheOtherCastlesAndOpensHisOwn) {
    Traveller player({kEvents});
    GameData& data = player.Data();
    data.defeatedDaimyoIds = {kTakeda};
    // Walks over the final castle's tile, {9, -2}, before the reveal, when it must be neither
    // visible nor in the way.
    player.StandAt({9, -1}).Walk(Key::Down);
    EXPECT_FALSE(player.IsVisible("FinalCastle999"));

    MakeEventDue(data, 1401);
    data.isClearedData = true;
    EXPECT_FALSE(player.StandAt({9, -1}).Walk(Key::Up).Wait(1).IsVisible("EventPanel")) << "nobody is left to summon";
    data.isClearedData = false;

    // The summons is made due once more now that the game no longer counts as cleared.
    MakeEventDue(data, 1401);
    EXPECT_EQ(player.StandAt({9, -1}).Walk(Key::Down).Text("EventText"), "Uesugi Kenshin marches.");
    player.Dismiss("EventPanel");
    EXPECT_EQ(data.specialDungeonSequencePhase, 1) << "while the reveal is read";
    // Arrives on the map anew while the reveal is still open. Phase 1 makes it appear again, so
    // leaving in the middle cannot lose it.
    player.StandAt({9, 1});
    EXPECT_EQ(player.Text("EventText"), "Meet Uesugi Kenshin.") << "shown again, for it was never closed";
    EXPECT_TRUE(player.Dismiss("EventPanel").IsVisible("FinalCastle999"));
    EXPECT_EQ(data.specialDungeonSequencePhase, 2);

    // One castle now refuses the hero, while the one at {5, 2} still asks its question because
    // Takeda is already among the defeated.
    player.Walk(Key::Up).Dismiss("cantAttackPanel");
    EXPECT_TRUE(player.StandAt({5, 1}).Walk(Key::Up).IsVisible("attackCastlePanel")) << "its lord is defeated";

    data.isClearedData = true;
    // In a cleared game the tile does nothing. The same step with the flag off begins the final
    // battle and stores the tile's position.
    EXPECT_EQ(player.StandAt({9, -1}).Walk(Key::Down).Wait(1).Scene(), "MainMap");
    data.isClearedData = false;
    player.StandAt({9, -1}).Walk(Key::Down).WaitForScene("Battle");
    EXPECT_EQ(data.specialBattleType, "shiro999");
    EXPECT_EQ(data.sekigaharaPos, MapPosition::At({9, -2}));
}

TEST(Conquest, TheLastCastleBringsItsRewardAndThenTheEnding) {
    Traveller player;
    GameData& data = player.Data();
    data.turn = 90;
    // Castles 1 and 2 are owned and 3 has just been taken, which completes the conquest. The
    // panels then come in a fixed order: castle, reward, ending.
    data.playerCastleIds = {1, 2};
    data.currentDungeonID = 3;
    data.showCastleClearPanel = true;
    // A Submit during the fanfare must not close the panel, so the message is still there to be
    // read.
    player.StandAt({9, 2}).Submit();
    EXPECT_THAT(player.Text("clearMessageText"), HasSubstr("Kasugayama Castle is yours")) << "until the fanfare ends";
    EXPECT_THAT(player.Foreseen(), Contains("ending_sunrise")) << "the ending's first picture, decoded meanwhile";
    EXPECT_EQ(player.Dismiss("castleClearPanel").Text("meishoText"), "Oda Nobunaga is named deputy to the shogun.");
    EXPECT_EQ(player.Dismiss("meishoPanel").Scene(), "Ending");
    EXPECT_TRUE(player.log.Has("LoadScene(Ending) End_99"));
    EXPECT_EQ(player.TheGame().roster.Hero()->sessionBonusPower, 3);
}

TEST(Conquest, AFlickOfTheStickClosesTheCastlesPanelWithoutWalkingTheHero) {
    Traveller player;
    player.Data().currentDungeonID = 3;
    player.Data().showCastleClearPanel = true;
    player.StandAt({9, 2}).WaitFor("castleClearPanel/nextMark");
    player.Flick({0, -1}).Step(30);
    EXPECT_FALSE(player.IsVisible("castleClearPanel"));
    EXPECT_EQ(player.Position(), (Cell{9, 2}));
    // Opening the map again must not repeat the panel, so showing it once has to use up the flag.
    EXPECT_FALSE(player.Open("MainMap").Step(30).IsVisible("castleClearPanel")) << "a castle is taken once";
}

// Plays a whole conquest, from the walk to the castle to the event afterwards, once straight
// through and once with a save and restart after the first step. The step count must survive the
// restart for the event to come on time.
TEST(Conquest, TheEventComesOnTheThirdStepEvenAcrossASaveAndARestart) {
    for (const bool restarts : {false, true}) {
        Traveller player({kEvents});
        player.Data().turn = 22;
        player.Open("MainMap");
        player.Walk(Key::Right, 4).Submit().WaitForScene("Dungeon");
        player.PressUntil(Key::Enter, [&] { return player.Music() == "boss"; });
        EXPECT_EQ(player.Text("floorPanel"), "1: Gate\n2: Keep");
        EXPECT_EQ(player.Data().fixedEnemyString, "busho201_busho202_101_101")
            << "the lord's own officers hold the keep";
        player.PressUntil(Key::Enter, [&] { return player.Scene() == "MainMap"; });

        EXPECT_EQ(player.Text("statusPanel/season"), "Autumn");
        EXPECT_EQ(player.Text("YearText"), "1565");
        EXPECT_EQ(player.Node("Castle2")->State(), "own");
        EXPECT_EQ(player.TheGame().masterData.FindAlly(kMasakage)->shikanID, 0);
        EXPECT_EQ(player.Dismiss("castleClearPanel").Music(), "map") << "back after the fanfare";
        player.Walk(Key::Down);
        if (restarts) {
            player.Submit().Choose("saveButton").Submit(2).Restart().Open("Title");
            player.PressUntil(Key::Enter, [&] { return player.Scene() == "MainMap"; }).WaitForScene("MainMap");
            // Keeps random encounters off the remaining steps after loading, so that only the
            // event can interrupt them.
            player.Data().stepsSinceLastEncounter = Traveller::kFarFromDanger;
            // The same constant serves as the lord's id and as the id of his castle, here and in
            // the lookup below.
            const Place* taken = player.TheGame().Country().Find(PlaceKind::Castle, kTakeda);
            EXPECT_EQ(player.Position(), taken->cell) << "the slot keeps the castle last taken";
            EXPECT_EQ(player.TheGame().strategyData.FindShiro(kTakeda)->shiro_daimyo, player.Data().playerDaimyoId)
                << "and whose it is";
        }
        // The second step must pass quietly; the third, below, brings the event.
        EXPECT_FALSE(player.Walk(Key::Left).IsVisible("EventPanel"));

        const int gold = player.TheGame().roster.gold;
        player.Walk(Key::Down).WaitFor("EventPanel/nextMark");
        EXPECT_EQ(player.Text("EventText"), "Tribute for Oda Nobunaga.");
        EXPECT_FALSE(player.Dismiss("EventPanel").Walk(Key::Down).IsVisible("EventPanel"));
        // Two castles are owned by now, the first one and the one just taken, so the tribute is 2
        // * 50 = 100. The extra step before this check shows that it is paid once.
        EXPECT_EQ(player.TheGame().roster.gold, gold + 100);
    }
}

TEST(MainMap, TheHotkeysWaitAFifthOfASecondAfterTheMapOpens) {
    for (const Key key : {Key::Enter, Key::Escape}) {
        Traveller player;
        player.Data().encounterPosition = MapPosition::At(Cell{3, 3}.Centre());
        // Loads the scene directly and runs a single frame, so that the first press falls within
        // the short wait after opening.
        player.TheGame().engine.scenes.Load("MainMap");
        player.Step().Heard();
        player.Press(key);
        EXPECT_EQ(player.Scene(), "MainMap") << "a press as the map appears is still the last screen's";
        EXPECT_FALSE(player.IsVisible("allMapPanel"));
        player.Press(key);
        EXPECT_TRUE(key == Key::Enter ? player.Scene() == "Menu1" : player.IsVisible("allMapPanel"));
        // Exactly one sound: the press that was ignored made none.
        EXPECT_THAT(player.Heard(), ElementsAre("enter"));
    }
}

TEST(MainMap, AfterTheOverlayClosesTheHotkeysWaitOneFrameMoreThanTheRelease) {
    Traveller player;
    player.StandAt({3, 3}).Step(30).Cancel();
    ASSERT_TRUE(player.IsVisible("allMapPanel"));
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "it opens aloud";
    // The overlay closes as the key goes down, without waiting for its release. As Heard was
    // emptied above, the sound found here belongs to the closing.
    player.Hold(Key::Enter).Step();
    EXPECT_FALSE(player.IsVisible("allMapPanel"));
    EXPECT_THAT(player.Heard(), ElementsAre("enter")) << "it closes aloud";

    // Submit is the key that closed the overlay, so a press this early must not open the menu as
    // well. The next one does.
    player.Release(Key::Enter).Step().Submit();
    EXPECT_EQ(player.Scene(), "MainMap") << "a press in the frame right after the release";
    player.Submit();
    EXPECT_EQ(player.Scene(), "Menu1");
}

}  // namespace
}  // namespace gorvane::testing
