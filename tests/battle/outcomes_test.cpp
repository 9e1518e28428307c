/*
 * Plays battles to their end and checks what each outcome leaves behind: messages, rewards,
 * restored members, campaign data and the scene that follows. The scenes around the battle are
 * blank here, so that data can be read after the battle has gone. A typical test opens a battle,
 * sets hit points so that one side must fall, lets auto battle finish it and then reads the
 * messages on. Checks made before that last reading see the battle's own panels; those made after
 * it see the roster and the next scene.
 */
#include <gmock/gmock.h>

#include "fighter.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr MapPosition kEntrance{7, 7, 0};
constexpr MapPosition kSekigahara{9, 9, 0};

/// A castle of two floors, beneath the battle.
struct Climb : DungeonClimb {
    // The floor starts at 1 of 2, so the first victory leaves a floor to climb and the second
    // takes the count to 3, past the top.
    void BattleEnd_AdvanceFloor() override { ++floor; }
    int CurrentFloor() const override { return floor; }
    int MaxFloor() const override { return 2; }

    // Hands this object over as the dungeon and lays the battle on top of the Dungeon scene, which
    // stays loaded beneath. The hand-over takes the address of this object, so the Climb has to
    // outlive the player's use of it; the tests declare it before the Fighter, and it is therefore
    // destroyed after.
    void FightAbove(Fighter& player) {
        player.TheGame().handOver.dungeon = this;
        player.Data().isDungeonBattle = true;
        player.Data().fixedEnemyString = "1";
        player.Open("Dungeon").TheGame().engine.scenes.Load("Battle", LoadMode::OnTop);
        player.WaitFor("commandHint");
    }

    int floor = 1;
};

TEST(Victory, AFieldBattleIsWonOnEitherAutoModeAndLeavesThePartyWhereItWas) {
    for (const Key key : {Key::Q, Key::E}) {
        Fighter player(10);
        EXPECT_EQ(player.Open("Battle").Music(), "battle") << "the final battle's music is for the final battle";
        player.Press(key).WaitFor("nextMark", 300);
        EXPECT_FALSE(player.IsVisible("autoNotice")) << "auto battle ends with the battle";
        player.ReadOn();
        EXPECT_EQ(player.Scene(), "MainMap");
        EXPECT_EQ(player.Data().encounterPosition, Fighter::kHere);
        EXPECT_GT(player.TheGame().roster.gold, 100);
    }
}

TEST(Victory, RevivesTheFallenDropsModifiersAndPaysEveryone) {
    Fighter player;
    // Katsuie is down before the battle opens and Hideyoshi falls during it, so both ways of being
    // down at the victory are covered.
    player.TheGame().roster.Find(kKatsuie)->currentHP = 0;
    player.Meet("1").Doom(Side::Enemies);
    AllyStatus& hero = player.Ally(0);
    AllyStatus& katsuie = player.Ally(1);
    AllyStatus& hideyoshi = player.Ally(2);
    const int attack = hero.atk;
    const int defence = hideyoshi.def;
    ModifierEngine(player.Field()).Apply(AllyAt(0), ModType::Buff, "atk+50%");
    ModifierEngine(player.Field()).Apply(AllyAt(2), ModType::Debuff, "def-50%");
    katsuie.currentHP = hideyoshi.currentHP = 0;
    EXPECT_FALSE(player.IsVisible("ally1/portraitImage"));
    // The victory and each member who gets up are given half a second apiece.
    const auto secondsUntil = [&](std::string_view line) {
        int frames = 0;
        for (; player.LogText().find(line) == std::string::npos; ++frames) player.Step();
        return frames * kFrameSeconds;
    };
    // This wait has to stop at the victory line itself, because the first half second is counted
    // from there; the second is counted from Katsuie's line.
    player.Press(Key::E).WaitUntil([&] { return player.log.Has("Victory! The enemy is routed."); }, 300);
    EXPECT_NEAR(secondsUntil("Shibata Katsuie struggles up"), 0.5, 0.05);
    EXPECT_NEAR(secondsUntil("Hashiba Hideyoshi struggles up"), 0.5, 0.05);
    player.WaitFor("nextMark");
    for (const char* panel : {"ally1", "ally2"}) {
        EXPECT_TRUE(player.IsVisible(fmt::format("{}/portraitImage", panel))) << "the fallen look leaves with his HP";
        EXPECT_GT(player.Node<ui::Image>(fmt::format("{}/hpNowImage", panel))->Fill(), 0) << "and his gauge shows it";
    }
    player.ReadOn();
    EXPECT_TRUE(player.log.Has("Gained 10 EXP and 20 gold."));

    // A level-2 bandit is worth 10 experience and 20 gold.
    EXPECT_EQ(katsuie.currentHP, 1);
    EXPECT_EQ(hideyoshi.currentHP, 1);
    // Three members share the 10 experience, which is 3.33 each, and the 4 shows that a share is
    // rounded up. Katsuie entered the battle fallen and is paid all the same.
    EXPECT_EQ(katsuie.sum_exp, 4);
    EXPECT_EQ(player.TheGame().roster.gold, 120);
    EXPECT_EQ(hero.atk, attack);
    EXPECT_TRUE(hero.activeBuffs.empty());
    EXPECT_TRUE(hideyoshi.activeDebuffs.empty() && hideyoshi.def == defence) << "every member's modifiers end";
}

TEST(Victory, TheIconsOfTheBattlesModifiersLeaveThePanels) {
    Fighter player(5);
    player.Meet("1").Enemy(0).currentHP = 100000;
    player.Choose("skillButton").Down().Submit().Submit();
    player.Defend(2);
    // Without an icon here the last check would pass on a panel that had been empty all along.
    ASSERT_FALSE(player.Node("ally1/BuffIconPanel")->Children().empty()) << "Rally shows";
    player.Doom(Side::Enemies).FightItOut();
    EXPECT_TRUE(player.Node("ally1/BuffIconPanel")->Children().empty());
}

TEST(Victory, ALevelWithoutANewSkillIsAnnouncedAllTheSame) {
    Fighter player;
    // A third of 60 is 20 experience for each member, which is enough for level 2. The hero's HP
    // goes down to 10 after Doom(), because Doom() sets it for every ally; starting from 10, a
    // full gauge shows that the new level restored him.
    player.Meet("1").Enemy(0).exp = 60;
    player.Doom(Side::Enemies).Ally(0).currentHP = 10;
    player.FightItOut();
    player.PressUntil(Key::Enter, [&] { return player.log.Has("Oda Nobunaga reached level 2!"); });
    EXPECT_EQ(player.Node<ui::Image>("ally0/hpNowImage")->Fill(), 1) << "restored as his new level is read";
    player.ReadOn();
}

TEST(Victory, ALeapOfLevelsNamesEachNewSkillAndGivesTheCrystal) {
    Fighter player(15);
    // The experience is split three ways, so each member gets 7200: from the 2100 of level 15 to
    // the 9300 of level 31. The leap passes level 30, which gives the crystal, and more than one
    // new skill on the way.
    player.Meet("1").Enemy(0).exp = 3 * (9300 - 2100);
    player.Heard();
    player.Doom(Side::Enemies).FightItOut();
    player.PressUntil(Key::Enter, [&] { return player.LogText().find("Learned") != std::string::npos; });
    const std::string firstSkill = player.LogText();
    player.Wait(1);
    EXPECT_EQ(player.LogText(), firstSkill) << "each skill waits for its own press";
    player.ReadOn();
    EXPECT_THAT(player.Heard(), ::testing::Contains("level_up"));
    for (const char* skill : {"Daunt", "Thrust"}) {
        EXPECT_TRUE(
            player.log.Has(fmt::format("Nobunaga earned Lord's Crystal for reaching level 30! / Learned {}!", skill)));
    }
    EXPECT_FALSE(player.log.Has("Learned Fire Plot"));
    const AllyStatus& hero = *player.TheGame().roster.Hero();
    // The roster knows the skills by their Japanese names, while the log above gave the English
    // ones.
    EXPECT_THAT(hero.EnumerateLearnedSkills(), ::testing::IsSupersetOf({"威圧", "槍突き"})) << "and can use them";
    EXPECT_EQ(hero.current_level, 31);
    EXPECT_EQ(hero.currentMP, hero.current_maxMP);
    EXPECT_EQ(player.TheGame().inventory.CountByType(ItemType::Consumable), 3);
}

TEST(Victory, ACrystalIntoAFullKindIsSoldOffAsWell) {
    Fighter player(15);
    InventoryManager& inventory = player.TheGame().inventory;
    while (inventory.CountByType(ItemType::Consumable) < 27) inventory.AddItemFromParams("c_102", 0, 0);
    // The same experience as in the test before, so the hero passes level 30 and is given a
    // crystal although 27 consumables are already held. Once everything is read the count is 27
    // again.
    player.Meet("1").Enemy(0).exp = 3 * (9300 - 2100);
    player.Win();
    EXPECT_EQ(inventory.CountByType(ItemType::Consumable), 27);
}

TEST(Victory, AMasterlessOfficerWhoIsBeatenMayOfferToJoin) {
    Fighter player;
    // A visit to each of a hundred famous places makes the offer sure.
    for (int place = 1; place <= 100; ++place) player.Data().visitedMeishoIds.insert(place);
    player.Meet(fmt::format("busho{}", kKeiji)).Win();
    EXPECT_EQ(player.Data().pendingBushoCharaId, kKeiji);
    EXPECT_GE(player.Data().pendingBushoLevel, 1);
}

TEST(Victory, TheChestNamesItsItemAfterTheIconOfItsKindWithTheQualityAndPrefixRolledForIt) {
    const struct {
        const char *item, *shown;
    } drops[] = {
        {"w_001", "<sprite name=\"item_weapon\">Superb Keen Sword"},
        {"a_001", "<sprite name=\"item_armor\">Superb Keen Cuirass"},
        {"s_001", "<sprite name=\"item_shield\">Superb Keen War Hat"},
        {"r_001", "<sprite name=\"item_ring\">Superb Keen Prayer Beads"},
        {"c_102", "<sprite name=\"item_crystal\">Superb Keen Officer's Crystal"},
    };
    for (const auto& [item, shown] : drops) {
        SCOPED_TRACE(item);
        Fighter player;
        MasterTables& tables = player.TheGame().masterData;
        // With a single quality and a single prefix in the tables, the rolls have nothing else to
        // land on, which fixes both the name in the log and the ids 2 and 1 in the record.
        tables.qualityDataList = {{2, 1, "極上の", "Superb"}};
        tables.prefixDataList = {{1, 1, "鋭き", "Keen", ""}};
        // The field holds the id of whatever the officer drops, here a weapon, an armour, a
        // shield, a ring and a crystal in turn.
        tables.FindAlly(50001)->crystal = item;
        player.Meet("busho50001", "oie").Doom(Side::Enemies).FightItOut();
        player.PressUntil(Key::Enter, [&] { return player.LogText().find("Obtained") != std::string::npos; });
        const std::string logged = player.Node<ui::Label>("battleLogText")->Text();
        EXPECT_THAT(logged, HasSubstr("<color=#FFB0A0>Amago Katsuhisa</color> dropped")) << "in the foes' colour";
        EXPECT_THAT(logged, HasSubstr(shown));
        player.ReadOn();
        const InventoryRecord& dropped = player.TheGame().inventory.inventoryList.back();
        EXPECT_EQ(std::tuple(dropped.item_id, dropped.quality_level, dropped.prefix_id), std::tuple(item, 2, 1));
    }
}

TEST(Victory, ADropIntoAFullKindIsSoldOffBeforeTheExperience) {
    Fighter player;
    InventoryManager& inventory = player.TheGame().inventory;
    while (inventory.CountByType(ItemType::Shield) < 27) inventory.AddItemFromParams("s_001", 0, 0);
    // The drop is added first and sold only when the messages have been read further, so the
    // shields go from 27 to 28 and back to 27. The count is checked between presses to pin that
    // order, with no experience mentioned while it stands at 28.
    player.Meet("busho50001", "oie").Doom(Side::Enemies).FightItOut().Submit(2);
    EXPECT_THAT(player.LogText(), HasSubstr("Amago Banner"));
    player.Submit().Wait(2);
    EXPECT_EQ(inventory.CountByType(ItemType::Shield), 28);
    EXPECT_FALSE(player.log.Has("EXP"));
    player.Submit(2).WaitFor("nextMark");
    EXPECT_EQ(inventory.CountByType(ItemType::Shield), 27);
    EXPECT_EQ(player.TheGame().roster.gold, 125);
    EXPECT_THAT(player.LogText(), HasSubstr("EXP"));
}

TEST(Victory, AChestOfAnItemTheTablesDoNotHoldIsEmpty) {
    Fighter player;
    player.TheGame().masterData.FindAlly(50001)->crystal = "s_404";
    const std::size_t items = player.TheGame().inventory.inventoryList.size();
    player.Meet("busho50001", "oie").Win();
    EXPECT_TRUE(player.log.Has("dropped a treasure chest"));
    EXPECT_FALSE(player.log.Has("Obtained"));
    EXPECT_EQ(player.TheGame().inventory.inventoryList.size(), items);
}

TEST(Victory, ABattleWithoutEnemiesIsWonAfterOneRoundOfOrders) {
    Fighter player;
    // The string 77 puts no enemy in the field. The victory is not declared at once: each of the
    // three members is asked for an order first, hence three submits, and only then is the battle
    // found to be won.
    player.Meet("77").Submit(3).WaitFor("nextMark").Submit();
    EXPECT_THAT(player.LogText(), HasSubstr("Gained 0 EXP and 0 gold"));
}

TEST(Exits, AWonFloorUncoversTheDungeonWhoseMusicReturnsUntilTheLast) {
    Climb climb;
    Fighter player;
    // Two victories on the same climb: the first takes the floor from 1 to 2, within the two
    // floors there are, and the music plays again; the second takes it to 3, and no music follows.
    // The dungeon-battle flag is cleared each time, so FightAbove() sets it again.
    for (const bool floorsRemain : {true, false}) {
        climb.FightAbove(player);
        player.Win();
        EXPECT_EQ(player.Scene(), "Dungeon");
        EXPECT_FALSE(player.Data().isDungeonBattle);
        EXPECT_EQ(player.Device().audio.IsMusicPlaying(), floorsRemain);
    }
    EXPECT_EQ(climb.floor, 3);
}

TEST(Exits, AWonFloorHasTheClimbDecodedWhileItsRewardsAreRead) {
    Climb climb;
    Fighter player;
    climb.FightAbove(player);
    player.Doom(Side::Enemies).FightItOut();
    EXPECT_THAT(player.Foreseen(), Contains("dungeon")) << "the climb's backdrop, which the battle covers";
    player.ReadOn();
    EXPECT_EQ(player.Scene(), "Dungeon");
}

TEST(Exits, AnyOtherVictoryUncoversTheSceneBeneath) {
    Fighter player;
    auto& scenes = player.TheGame().engine.scenes;
    player.Open("Dungeon");
    // No climb is handed over here, so there is no floor to advance; the battle simply lies on the
    // Dungeon scene. Afterwards one scene must be left, which shows that the battle was removed
    // and not covered by another.
    scenes.Load("Battle", LoadMode::OnTop);
    player.AwaitOrders();
    player.Win();
    EXPECT_EQ(player.Scene(), "Dungeon");
    EXPECT_EQ(scenes.Count(), 1);
}

TEST(Exits, DefeatSendsThePartyHomeRestoredAtAPrice) {
    // goldLeft is what remains of 7 gold: all of it after an ordinary battle, half rounded down to
    // 3 for "kokujin", "oie" and "shiro999", nothing for "houi". The party wakes at home except
    // after "shiro999", which leaves it at sekigaharaPos.
    const struct {
        const char *type, *line;
        int goldLeft;
        MapPosition position;
    } cases[] = {
        {"", "party has fallen", 7, Fighter::kHome},      {"kokujin", "rebels overrun", 3, Fighter::kHome},
        {"oie", "restored house", 3, Fighter::kHome},     {"houi", "ring closes", 0, Fighter::kHome},
        {"shiro999", "party has fallen", 3, kSekigahara},
    };
    for (const auto& [type, line, goldLeft, position] : cases) {
        SCOPED_TRACE(type);
        Fighter player;
        GameData& data = player.Data();
        player.TheGame().roster.gold = 7;
        data.sekigaharaPos = kSekigahara;
        data.pendingBushoCharaId = kKeiji;
        player.Meet("1", type).Doom(Side::Allies);
        // The hero also goes in without MP and with a debuff, so full MP and an empty debuff list
        // afterwards are the defeat's doing.
        player.Ally(0).currentMP = 0;
        ModifierEngine(player.Field()).Apply(AllyAt(0), ModType::Debuff, "atk-50%");
        player.FightItOut();
        // Restored while the defeat is read, on every panel.
        EXPECT_THAT(player.Text("ally0"), HasSubstr("HP: 100/100"));
        for (const int member : {0, 1, 2}) {
            const std::string panel = "ally" + std::to_string(member);
            const std::string full = std::to_string(player.Ally(member).current_maxHP);
            EXPECT_THAT(player.Text(panel), HasSubstr("HP: " + full + "/" + full)) << panel;
            EXPECT_EQ(player.Node<ui::Image>(panel + "/hpNowImage")->Fill(), 1) << "the gauge agrees with the text";
            EXPECT_TRUE(player.IsVisible(panel + "/portraitImage")) << panel;
        }
        EXPECT_TRUE(player.log.Has(line));
        player.ReadOn();
        EXPECT_EQ(player.Scene(), "MainMap");
        EXPECT_EQ(data.encounterPosition, position);
        EXPECT_EQ(player.TheGame().roster.gold, goldLeft);
        const AllyStatus& hero = *player.TheGame().roster.Hero();
        EXPECT_EQ(std::pair(hero.currentHP, hero.currentMP), std::pair(100, hero.current_maxMP));
        const std::vector<AllyStatus*> party = player.TheGame().roster.GetOrderedPartyAllies();
        ASSERT_EQ(party.size(), 3u);
        for (const AllyStatus* ally : party) {
            EXPECT_EQ(std::pair(ally->currentHP, ally->currentMP), std::pair(ally->current_maxHP, ally->current_maxMP))
                << ally->chara_id << " is restored with the hero";
        }
        EXPECT_TRUE(player.TheGame().roster.Hero()->activeDebuffs.empty()) << "the battle's modifiers end with it";
        EXPECT_EQ(data.pendingBushoCharaId, -1);
        EXPECT_FALSE(data.isDungeonBattle || data.IsSpecialBattle() || data.shiro999BattlePhase != 0);
    }
}

TEST(Exits, WhenBothSidesAreDownTheBattleIsLost) {
    Fighter player;
    // The party is down before the battle opens and 77 brings no enemies, so both sides are beaten
    // from the start. Defeat must therefore take precedence over victory; the same string with a
    // living party is won.
    for (AllyStatus& ally : player.TheGame().roster.allyStatusList) ally.currentHP = 0;
    player.Meet("77").WaitFor("nextMark");
    EXPECT_THAT(player.LogText(), HasSubstr("party has fallen"));
}

TEST(Exits, EscapeLeadsToTheEncounterOrTheCastlesEntrance) {
    // The entrance counts only for a battle inside a dungeon: in the field the party stays at the
    // encounter though resumePos is set. A dungeon battle with no entrance set falls back to the
    // encounter as well.
    const struct {
        bool inDungeon;
        MapPosition entrance, position;
    } cases[] = {
        {false, kEntrance, Fighter::kHere}, {true, kEntrance, kEntrance}, {true, MapPosition::None(), Fighter::kHere}};
    for (const auto& [inDungeon, entrance, position] : cases) {
        Climb climb;
        Fighter player;
        player.Data().resumePos = entrance;
        player.TheGame().roster.Find(kKatsuie)->currentHP = player.TheGame().roster.Find(kHideyoshi)->currentHP = 0;
        inDungeon ? climb.FightAbove(player) : void(player.Open("Battle"));
        const int attack = player.Ally(0).atk;
        ModifierEngine(player.Field()).Apply(AllyAt(0), ModType::Buff, "atk+50%");
        player.MoveTo("runButton").Hold(Key::Enter).Step(3).Release(Key::Enter);
        int framesAfterTheLine = 0;
        // Goes frame by frame, since a longer wait could step over the last picture. The 600
        // frames are a bound for the case that the scene never changes.
        for (int frame = 0; frame < 600 && player.Scene() == "Battle"; ++frame, player.Step()) {
            EXPECT_THAT(player.Text("ally1/hpText"), HasSubstr("HP: 0/")) << "fallen, up to the battle's last picture";
            if (player.LogText().find("sounds the retreat") != std::string::npos) ++framesAfterTheLine;
        }
        EXPECT_NEAR(framesAfterTheLine * kFrameSeconds, 0.5, 0.05) << "the retreat is given half a second";
        player.WaitForScene("MainMap");
        EXPECT_TRUE(player.log.Has("sounds the retreat, and the party gets away!"));
        const AllyStatus& hero = *player.TheGame().roster.Hero();
        EXPECT_TRUE(hero.activeBuffs.empty() && hero.atk == attack) << "the battle's modifiers end with it";
        EXPECT_EQ(player.TheGame().engine.scenes.Count(), 1);
        EXPECT_EQ(player.Data().encounterPosition, position);
        EXPECT_EQ(player.TheGame().handOver.battleResult.encounterPosition, position);
        EXPECT_EQ(player.TheGame().roster.Find(kKatsuie)->currentHP, 1);
        EXPECT_EQ(player.TheGame().roster.Find(kHideyoshi)->currentHP, 1);
        EXPECT_FALSE(player.Data().isDungeonBattle);
    }
}

TEST(Exits, ASpecialBattleRefusesEscapeAndTheOthersAttack) {
    Fighter player;
    player.Meet("1", "kokujin").Enemy(0).currentHP = 100000;
    player.Choose("runButton").WaitFor("nextMark");
    EXPECT_THAT(player.LogText(), HasSubstr("no running"));
    player.Heard();
    player.Submit();
    EXPECT_THAT(player.Heard(), ::testing::Contains("enter")) << "the press that reads on is heard";
    EXPECT_FALSE(player.IsVisible("nextMark") || player.IsVisible("proceedArea")) << "and puts the mark away";
    player.WaitFor("commandHint");
    // Of the three, Hideyoshi is the one who does not attack in the round of the refused escape;
    // the other two do, though the test gave them no orders.
    EXPECT_FALSE(player.log.Has("Hideyoshi attacks"));
    EXPECT_TRUE(player.log.Has("Nobunaga attacks") && player.log.Has("Katsuie attacks"));
}

TEST(Exits, TheFinalBattleRunsThroughThreePhasesToAnEnding) {
    Fighter player(30);
    // The name picks the officer who leads the third phase; kKenshin must not appear at the head
    // of the enemies before level 28.
    player.Data().specialDungeonOpponentName = "上杉謙信";
    player.Meet("", "shiro999");
    // Each pass is one phase of the same battle, with the first enemy at level 26, 27 and 28. The
    // first two are won whole by Win(), whose reading on ends in the next phase; the third is
    // taken in steps, so that the closing lines can be seen.
    for (const auto& [level, opening] : {std::pair{26, "Sekigahara begins"}, {27, "second line"}, {28, "main camp"}}) {
        EXPECT_THAT(player.LogText(), HasSubstr(opening));
        EXPECT_THAT(player.Music(), HasSubstr("final_battle"));
        EXPECT_EQ(player.Enemy(0).level, level);
        EXPECT_EQ(player.Enemy(0).enemy_id == kKenshin, level == 28);
        EXPECT_EQ(player.Data().forcedEnemyLevel, -1);
        if (level < 28) {
            player.Win();
            continue;
        }
        player.Doom(Side::Enemies).FightItOut();
        EXPECT_TRUE(player.log.Has("The vanguard is broken.") && player.log.Has("At last their main camp marches out."))
            << "each phase announced as the one before it is won";
        player.PressUntil(Key::Enter, [&] { return player.LogText().find("united the realm") != std::string::npos; });
        EXPECT_THAT(player.LogText(), HasSubstr("Oda Nobunaga has won the day"));
        EXPECT_THAT(player.Foreseen(), Contains("ending_field")) << "the ending's first picture, decoded meanwhile";
        player.ReadOn();
    }
    EXPECT_EQ(player.Scene(), "Ending");
    EXPECT_EQ(player.TheGame().handOver.endingContext.EndingId, "End_4");
    EXPECT_FALSE(player.Data().IsSpecialBattle());
}

TEST(Exits, AnEncirclementComesInTwoWaves) {
    Fighter player;
    player.Data().houiBattlePhase = 1;
    // The second wave is held back here while the first one is fought. After the first victory its
    // officer is expected at the head of the enemies, in a new battle with music.
    player.Data().houiReserveString = "busho301";
    player.Meet("busho201", "houi").Doom(Side::Enemies).FightItOut();
    player.PressUntil(Key::Enter, [&] { return player.LogText().find("second wave") != std::string::npos; });
    player.Wait(1);
    EXPECT_THAT(player.LogText(), HasSubstr("There is no time to rest: the second wave closes in!")) << "until read";
    player.ReadOn();
    EXPECT_EQ(player.Enemy(0).enemy_id, kKenshin);
    EXPECT_TRUE(player.Device().audio.IsMusicPlaying());
    player.Win();
    EXPECT_EQ(player.Scene(), "MainMap");
    EXPECT_EQ(player.Data().houiBattlePhase, 0);
    EXPECT_EQ(player.Data().encounterPosition, Fighter::kHere);
}

TEST(Exits, TheRebellionEndsTheRebelOrTheCampaign) {
    Fighter player;
    AllyStatusManager& roster = player.TheGame().roster;
    // The hero duels alone: the others are taken out of the party, and honnoujiSavedParty lists
    // those to be called back. The one in pendingDeathCharaId ends up Fallen although he is on
    // that list.
    roster.Find(kKatsuie)->party_flag = roster.Find(kHideyoshi)->party_flag = AllyJob::None;
    // The rebel who falls first among them, so that the one after him is called back all the same.
    player.Data().honnoujiSavedParty = {kHideyoshi, kKatsuie};
    player.Data().pendingDeathCharaId = kHideyoshi;
    player.Meet("busho103", "honnouji").Enemy(0).exp = 5000;
    player.Win();
    EXPECT_EQ(player.Scene(), "MainMap");
    EXPECT_EQ(roster.Find(kKatsuie)->party_flag, AllyJob::Party);
    EXPECT_EQ(roster.Find(kHideyoshi)->party_flag, AllyJob::Fallen);
    // Those set aside learn from the duel; the rebel who fell in it does not.
    EXPECT_GT(roster.Find(kKatsuie)->current_level, 1);
    EXPECT_EQ(roster.Find(kHideyoshi)->current_level, 1);
    EXPECT_FALSE(player.log.Has("Hideyoshi reached"));
    EXPECT_EQ(player.Data().triggerEventOnMapLoadId, 13);
    EXPECT_FALSE(player.Data().IsSpecialBattle()) << "the next battle is an ordinary one";

    // The victory called Katsuie back, so he is set aside again for the second duel, this time to
    // be lost.
    roster.Find(kKatsuie)->party_flag = AllyJob::None;
    player.Data().honnoujiSavedParty = {kKatsuie};
    player.TheGame().localization.SetLanguage(GameLanguage::Japanese);
    player.Meet("busho103", "honnouji").Doom(Side::Allies).FightItOut();
    player.PressUntil(Key::Enter, [&] { return player.LogText().find("炎の中に消えた") != std::string::npos; });
    EXPECT_THAT(player.LogText(), HasSubstr(roster.Hero()->chara_name + "は炎の中に消えた")) << "by his own name";
    EXPECT_THAT(player.Foreseen(), Contains("ending_flames")) << "the ending's first picture, decoded meanwhile";
    player.Step(2);
    // Up to the battle's last picture, which is drawn in the frame that reads the line.
    player.Hold(Key::Enter);
    for (int frame = 0; frame < 30 && player.Scene() == "Battle"; ++frame, player.Step()) {
        EXPECT_THAT(player.Text("ally0/hpText"), HasSubstr("HP: 0/")) << "the hero who fell, until the battle ends";
    }
    player.Release(Key::Enter).Step(3);
    EXPECT_EQ(player.Scene(), "Ending");
    EXPECT_EQ(player.TheGame().handOver.endingContext.EndingId, "HonnoujiBad");
    EXPECT_FALSE(player.Data().encounterPosition.IsSet());
    // The ending offers to save the campaign, which must go on with its party on its feet.
    EXPECT_EQ(roster.Find(kKatsuie)->party_flag, AllyJob::Party);
    EXPECT_TRUE(player.Data().honnoujiSavedParty.empty());
    const AllyStatus& hero = *roster.Hero();
    EXPECT_EQ(hero.currentHP, hero.current_maxHP);
}

TEST(Exits, ThoseSetAsideForTheDuelRejoinWithTheHpTheyHad) {
    Fighter player;
    AllyStatusManager& roster = player.TheGame().roster;
    // An officer at work in the fields raises the party's maximum HP. He is counted before Katsuie
    // is restored, and he keeps his post through the duel, so Katsuie must come back with the same
    // HP and the same maximum.
    AllyStatus& farmer = roster.Add(*player.TheGame().masterData.FindAlly(kKeiji));
    farmer.nakama_flag = 1;
    farmer.party_flag = AllyJob::Agriculture;
    roster.RecountDomesticBonuses();
    AllyStatus& katsuie = *roster.Find(kKatsuie);
    katsuie.RestoreFully();
    const int hp = katsuie.currentHP;

    katsuie.party_flag = roster.Find(kHideyoshi)->party_flag = AllyJob::None;
    player.Data().honnoujiSavedParty = {kKatsuie};
    player.Data().pendingDeathCharaId = kHideyoshi;
    player.Meet("busho103", "honnouji").Win();
    roster.RefreshAllFinalStats();
    EXPECT_EQ(katsuie.party_flag, AllyJob::Party);
    EXPECT_EQ(katsuie.currentHP, hp);
    EXPECT_EQ(katsuie.current_maxHP, hp);
}

TEST(Exits, ARebelWhoTilledTheFieldsTakesHisShareOfTheMaximumHpWithHim) {
    Fighter player;
    AllyStatusManager& roster = player.TheGame().roster;
    AllyStatus& katsuie = *roster.Find(kKatsuie);
    const int unraised = katsuie.current_maxHP;
    roster.Find(kHideyoshi)->party_flag = AllyJob::Agriculture;
    // The bonus is set by hand, with Hideyoshi in the fields. When he falls in the duel it comes
    // to 0, so the maximum HP of the hero and of Katsuie goes back to what it was without it.
    player.Data().agriBonus = 10;
    roster.RefreshAllFinalStats();
    katsuie.RestoreFully();
    // The bonus has to show here, or the return to the old maximum would prove nothing.
    ASSERT_GT(katsuie.current_maxHP, unraised);

    katsuie.party_flag = AllyJob::None;
    player.Data().honnoujiSavedParty = {kKatsuie};
    player.Data().pendingDeathCharaId = kHideyoshi;
    player.Meet("busho103", "honnouji").Win();
    EXPECT_EQ(player.Data().agriBonus, 0);
    EXPECT_EQ(katsuie.current_maxHP, unraised);
    EXPECT_EQ(roster.Hero()->current_maxHP, roster.Hero()->base_maxHP);
}

}  // namespace
}  // namespace gorvane::testing
