/*
 * Checks saving to and loading from numbered slots through a whole game world. Most tests set up a
 * campaign, then call Continue, which saves it, lets the test alter the JSON, restarts the game
 * and loads the result. Loading rebuilds characters, castles and equipment from the master tables
 * together with the save, so the tests look at both the roster and the tables. A load that fails
 * must leave the running campaign as it was.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/fixture_world.h"
#include "support/log_capture.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using Json = nlohmann::ordered_json;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

class SaveSlots : public ::testing::Test {
protected:
    // StartAs leaves two items in the inventory, so the first one that a test adds stands at index
    // 2 of inventoryList.
    SaveSlots() { world.StartAs(kOda); }

    Json Saved() {
        EXPECT_TRUE(world->saves.SaveGame(1));
        // Parsed as ordered_json, so that the order of members in the file can be checked.
        return Json::parse(world.user.Read("saveData1.json"));
    }

    /// Saves, lets the test tamper with the file, and continues from it in a new run.
    void Continue(const std::function<void(Json&)>& tamper = [](Json&) {}) {
        Json save = Saved();
        tamper(save);
        world.user.Write("saveData1.json", save.dump());
        // Restarted after tampering, so that a master table changed by the test is read as well.
        world.Restart();
        // Drops what was logged before, so that the tests see the messages of the load alone.
        log.Clear();
        // ASSERT_TRUE needs a function that returns nothing. On failure it leaves Continue but not
        // the test that called it.
        ASSERT_TRUE(world->saves.LoadGame(1));
    }

    // The character must be in the roster, as the result of Find is not checked here.
    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }

    // Sets by hand the traces of a conquest. The lord's id also serves as the id of his castle and
    // its dungeon.
    void Conquer(int daimyoId) {
        world->gameData.playerCastleIds.push_back(daimyoId);
        world->gameData.dungeonClearDict[daimyoId] = true;
        world->gameData.defeatedDaimyoIds.insert(daimyoId);
        world->strategyData.FindShiro(daimyoId)->shiro_daimyo = world->gameData.playerDaimyoId;
        world->roster.ReleaseBushoFromDaimyo(daimyoId);
    }

    auto Snapshot() {
        // std::tuple copies its arguments, so the result stays as it was while the game goes on.
        // The castle owners in strategyData are not part of it and need their own check.
        return std::tuple(world->gameData, world->roster.allyStatusList, world->roster.gold,
                          world->inventory.inventoryList, world->masterData.allyDataList);
    }

    FixtureWorld world;
    LogCapture log;
};

std::vector<std::string> Names(const Json& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

TEST_F(SaveSlots, ACampaignComesBackAsItWas) {
    Conquer(kTakeda);
    Conquer(kUesugi);
    GameData& data = world->gameData;
    data.difficulty = GameDifficulty::Hard;
    data.visitedMeishoIds = {4, 2};
    data.triggeredShogunateIds = {1};
    data.homeCastlePos = {1.5f, -0.1f, 0};
    data.resumePos = data.encounterPosition = {7.25f, 8, 0};
    data.homeCastleInitialized = data.isDungeonBattle = data.eventCountdownActive = data.specialDungeonRevealed = true;
    data.typewriterEnabled = false;
    data.battleSpeedMode = 1;
    // Every number set below is different and at least 2, so a field that is lost, left at a small
    // default or mixed up with another on one side shows in the comparison.
    int next = 1;
    for (int* number :
         {&data.lap, &data.turn, &data.lastHarvestTurn, &data.heroRowIndexHint, &data.clearMarkDaimyoId,
          &data.ippanSelectedHeroId, &data.ippanSelectedMateId, &data.currentDungeonID, &data.currentDungeonFloor,
          &data.eventStepsAfterReturn, &data.pendingEventId, &data.triggerEventOnMapLoadId, &data.agriBonus,
          &data.busiBonus, &data.poliBonus, &data.specialDungeonTargetDaimyoId, &data.specialDungeonSequencePhase,
          &data.shiro999BattlePhase}) {
        *number = ++next;
    }
    for (std::string* text : {&data.pendingEventText, &data.specialDungeonOpponentName, &data.specialBattleType,
                              &data.shiro999Reserve2, &data.shiro999Reserve3}) {
        *text = "\"文\"\n" + std::to_string(++next);
    }

    world.Recruit(kMasakage, AllyJob::SubCommander);
    AllyStatus& hero = Ally(kNobunaga);
    hero.AddExp(1400, world->statSources);
    hero.skill_g = "補給";
    hero.level30RewardClaimed = true;
    hero.subCommanderId = kMasakage;
    for (int* number : {&hero.subBonusPower, &hero.subBonusMag, &hero.subBonusAgi, &hero.sessionBonusPower,
                        &hero.sessionBonusMag, &hero.sessionBonusAgi}) {
        *number = ++next;
    }
    for (const char* item : {"w_101", "a_002", "c_101", "s_001", "r_001"}) world.Equip(hero, item, 2, 1);
    data.partyDisplayOrderNonHero = {kHideyoshi, kKatsuie};
    world->roster.gold = 4321;
    // A load works out these values anew, so they must be up to date before the snapshot is taken.
    // HP is refilled last, since it depends on the new maximum.
    world->roster.RecalculateWeaponTypeCollectionBonuses();
    world->roster.RefreshAllFinalStats();
    for (AllyStatus& ally : world->roster.allyStatusList) ally.RestoreFully();
    // Zero is the edge case: one who has fallen must not be revived by loading.
    Ally(kKatsuie).currentHP = 0;

    const auto before = Snapshot();
    Continue();
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_THAT(log.problems, IsEmpty());
    // Checked separately, because the snapshot leaves out the castles.
    EXPECT_EQ(world->strategyData.FindShiro(kTakeda)->shiro_daimyo, kOda);
    EXPECT_EQ(world->strategyData.FindShiro(kUesugi)->shiro_daimyo, kOda);
    // Two items from the start and five equipped above make 7, so the next number is 8.
    EXPECT_EQ(world->inventory.nextInvId, 8);
    EXPECT_TRUE(world->inventory.isInitialLoaded);
}

TEST_F(SaveSlots, TheFileKeepsItsLayout) {
    world->inventory.AddItemFromParams("w_101", 0, 0);
    const Json save = Saved();
    const std::vector<std::string> root = Names(save);
    ASSERT_EQ(root.size(), 49);
    // The first, a middle and the last member fix the order without listing all 49.
    EXPECT_THAT(std::tie(root[0], root[23], root[48]),
                FieldsAre("playerDaimyoId", "allyStatusList", "shiro999BattlePhase"));
    const std::vector<std::string> ally = Names(save["allyStatusList"][0]);
    ASSERT_EQ(ally.size(), 54);
    EXPECT_EQ(ally[46], "base_body");
    // Index 2 is the sword just added. dump() without an indent writes no spaces, which this text
    // relies on.
    EXPECT_THAT(save["inventoryList"][2].dump(), HasSubstr(R"("final_def":0,"final_spd":3,"final_mag":7,)"));
    EXPECT_THAT(world.user.Read("saveData1.json"), HasSubstr("{\n\t\"playerDaimyoId\": ")) << "one member a line";
}

TEST_F(SaveSlots, EachValueIsFiledUnderItsOwnName) {
    // Writing and reading share one layout, so a value filed under another's name still comes back whole. Only the
    // names show it, and the files of earlier builds rely on them.
    GameData& data = world->gameData;
    std::tie(data.ippanSelectedHeroId, data.ippanSelectedMateId) = std::pair(kKeiji, kMasakage);
    data.homeCastlePos = {1.5f, 2.5f, 3.5f};
    data.resumePos = {4.5f, 5.5f, 6.5f};
    AllyStatus& hero = Ally(kNobunaga);
    int next = 0;
    // The slots get 1 to 5 and the bonuses below 6 to 11, so each expected value points to one
    // field.
    for (int* slot : hero.EquipmentSlots()) *slot = ++next;
    for (int* bonus : {&hero.subBonusPower, &hero.subBonusMag, &hero.subBonusAgi, &hero.sessionBonusPower,
                       &hero.sessionBonusMag, &hero.sessionBonusAgi}) {
        *bonus = ++next;
    }
    world->inventory.AddItemFromParams("w_002", 2, 1);
    const Json save = Saved();
    // The position values are exact in binary, so the stored float equals the literal here. A
    // value such as 0.1 could differ.
    const std::pair<std::string, Json> filed[] = {
        {"/ippanSelectedHeroId", kKeiji},
        {"/ippanSelectedMateId", kMasakage},
        {"/homePosX", 1.5},
        {"/homePosY", 2.5},
        {"/homePosZ", 3.5},
        {"/resumePosX", 4.5},
        {"/resumePosY", 5.5},
        {"/resumePosZ", 6.5},
        {"/allyStatusList/0/Equip_weapon", 1},
        {"/allyStatusList/0/Equip_Armor", 2},
        {"/allyStatusList/0/Equip_Crystal", 3},
        {"/allyStatusList/0/Equip_Acce1", 4},
        {"/allyStatusList/0/Equip_Acce2", 5},
        {"/allyStatusList/0/subBonusPower", 6},
        {"/allyStatusList/0/subBonusMag", 7},
        {"/allyStatusList/0/subBonusAgi", 8},
        {"/allyStatusList/0/sessionBonusPower", 9},
        {"/allyStatusList/0/sessionBonusMag", 10},
        {"/allyStatusList/0/sessionBonusAgi", 11},
    };
    for (const auto& [pointer, value] : filed) EXPECT_EQ(save.at(Json::json_pointer(pointer)), value) << pointer;
    // The newest item is the last of the list.
    EXPECT_THAT(std::tie(save["inventoryList"].back()["quality_level"], save["inventoryList"].back()["prefix_id"]),
                FieldsAre(2, 1));
}

TEST_F(SaveSlots, LoadingDropsWhatTheRunningCampaignHandedOver) {
    // Saved before anything is changed, so all that follows must vanish with the load.
    ASSERT_TRUE(world->saves.SaveGame(2));
    world.Recruit(kKeiji);
    Conquer(kTakeda);
    world->gameData.resumePos = {1, 2, 0};
    world->gameData.fixedEnemyString = "1_2";
    world->gameData.pendingBushoCharaId = kOkuni;
    int announcements = 0;
    const Subscription listening = world->saves.OnLoaded.Subscribe([&] { ++announcements; });

    // Loaded without a restart, as what could linger is in the running game.
    ASSERT_TRUE(world->saves.LoadGame(2));
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(world->gameData.resumePos, MapPosition::None());
    EXPECT_EQ(world->gameData.encounterPosition, MapPosition::None());
    // These are handed from one scene to the next and must not reach the loaded campaign.
    EXPECT_THAT(std::tie(world->gameData.fixedEnemyString, world->gameData.pendingBushoCharaId), FieldsAre("", -1));
    EXPECT_THAT(world->gameData.dungeonClearDict, IsEmpty());
    // The load has to undo the recruiting in the master table too, or Keiji would still count as a
    // companion.
    EXPECT_EQ(world->masterData.FindAlly(kKeiji)->nakama_flag, 0);
    EXPECT_EQ(world->strategyData.FindShiro(kTakeda)->shiro_daimyo, kTakeda);
}

TEST_F(SaveSlots, OddValuesAreRepaired) {
    world->gameData.specialDungeonRevealed = true;
    world->gameData.specialDungeonTargetDaimyoId = kTakeda;
    Continue([](Json& save) {
        // Numbers out of range go to the nearest valid one: speed -3 to 0 and turn 0 to 1. A clear
        // mark of 0 becomes the player's own lord, and the two ids after it become -1.
        save.update({{"difficulty", 7},
                     {"battleSpeedMode", -3},
                     {"turn", 0},
                     {"clearMarkDaimyoId", 0},
                     {"heroRowIndexHint", 0},
                     {"triggerEventOnMapLoadId", 0},
                     {"isCleared", true},
                     {"unknown", {1}}});
        // Absent members take a default: the typewriter is on, the position is unset and the
        // inventory is empty, without the starting items.
        for (const char* name : {"typewriterEnabled", "resumePosX", "resumePosY", "resumePosZ", "inventoryList"}) {
            save.erase(name);
        }
    });
    const GameData& data = world->gameData;
    EXPECT_THAT(std::tie(data.difficulty, data.battleSpeedMode, data.turn, data.clearMarkDaimyoId,
                         data.heroRowIndexHint, data.triggerEventOnMapLoadId, data.typewriterEnabled),
                FieldsAre(GameDifficulty::Hard, 0, 1, kOda, -1, -1, true));
    // Saved as revealed with a target, the special dungeon comes back hidden and without one in
    // this cleared campaign.
    EXPECT_THAT(std::tie(data.isClearedData, data.specialDungeonRevealed, data.specialDungeonTargetDaimyoId),
                FieldsAre(true, false, -1));
    EXPECT_FALSE(data.encounterPosition.IsSet());
    EXPECT_THAT(world->inventory.inventoryList, IsEmpty());

    Continue([](Json& save) { save["battleSpeedMode"] = 5; });
    // Above the range it stops at 1, as it stopped at 0 below it.
    EXPECT_EQ(world->gameData.battleSpeedMode, 1);
}

TEST_F(SaveSlots, CharactersAreRebuiltFromTheTable) {
    Continue([&](Json& save) {
        // A vassal added at the end of the table since the save.
        world.data.Write("ally_master.csv", world.data.Read("ally_master.csv") +
                                                "405,前田利家,maeda_toshiie,1,0,0,100,12,20,2,95,30,70,3,,,,,,c_102,0,"
                                                "10,0,0,Maeda Toshiie,2,槍の又左。,A spearman.,まえだとしいえ\n");
        save["allyStatusList"][0].update({{"current_level", 12},
                                          {"currentHP", 50},
                                          {"current_maxHP", 100},
                                          {"currentMP", 0},
                                          {"current_maxMP", 0},
                                          {"atk", 9999},
                                          {"skill_d", "火計"},
                                          {"skill_g", " 手当 "},
                                          {"crystal", "c_102"}});
        // Index 2 is Hideyoshi.
        save["allyStatusList"].erase(2);
    });
    const AllyStatus& hero = Ally(kNobunaga);
    // Half of the saved 100 HP is half of the new 210, so 105. The saved maximum of 0 MP must not
    // be divided by. The attack of 9999 is ignored and worked out again.
    EXPECT_THAT(std::tie(hero.currentHP, hero.current_maxHP, hero.currentMP, hero.atk), FieldsAre(105, 210, 0, 95));
    // The saved skill_d gives way to the table, while skill_g is taken from the save with its
    // spaces trimmed.
    EXPECT_THAT(hero.EnumerateLearnedSkills(), ElementsAre("強撃", "鼓舞", "斉射", "手当"));
    EXPECT_EQ(hero.crystal, "c_101") << "the table's crystal wins over the saved one";
    EXPECT_EQ(world->masterData.FindAlly(kHideyoshi)->shikanID, 0) << "a vassal who was not saved is a ronin";
    // Someone the save cannot know is a ronin too, although his row names a lord.
    EXPECT_EQ(world->masterData.FindAlly(405)->shikanID, 0);
    EXPECT_EQ(world->masterData.FindAlly(kKenshin)->shikanID, kUesugi) << "another house keeps its own";
}

TEST_F(SaveSlots, HPKeepsItsShareOfTheMaximumExactly) {
    // Level 12 gives the hero 210 HP. A fraction in floating point would heal a point on some of these, rounding to
    // the nearest would take one from 65.1, and rounding down would fell the last one.
    struct Case {
        int hp, savedMaximum, loaded;
    };
    // The share is rounded up in whole numbers: 31 of 100 gives 31 * 210 / 100 = 65.1, so 66, and
    // 1 of 300 gives 0.7, so 1.
    for (const Case& wound : {Case{30, 210, 30}, Case{7, 210, 7}, Case{30, 100, 63}, Case{50, 100, 105},
                              Case{31, 100, 66}, Case{1, 300, 1}}) {
        Continue([&](Json& save) {
            // All three values are set again each time, so the result of the round before does not
            // matter.
            save["allyStatusList"][0].update(
                {{"current_level", 12}, {"currentHP", wound.hp}, {"current_maxHP", wound.savedMaximum}});
        });
        EXPECT_EQ(Ally(kNobunaga).currentHP, wound.loaded) << wound.hp << " of " << wound.savedMaximum;
    }
}

TEST_F(SaveSlots, ACharacterWithoutARowIsDroppedAndAMissingHeroReturns) {
    const int sword = world.Equip(Ally(kNobunaga), "w_001");
    Ally(kKatsuie).currentHP = 0;
    Continue([&](Json& save) {
        save["allyStatusList"][0]["chara_id"] = 777;
        // Index 2 is the sword equipped above, whose owner now has no row either.
        save["inventoryList"][2]["owner"] = 777;
    });
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("(ID:777)")));
    EXPECT_EQ(world->inventory.Find(sword)->owner, 0);
    // The hero is put back at the front from his table row, so there are again three.
    ASSERT_EQ(world->roster.allyStatusList.size(), 3);
    EXPECT_EQ(world->roster.allyStatusList.front().chara_id, kNobunaga);
    EXPECT_TRUE(Ally(kNobunaga).IsInParty());
    // The companions keep their saved HP while the hero is replaced.
    EXPECT_THAT(std::tie(Ally(kKatsuie).currentHP, Ally(kHideyoshi).currentHP), FieldsAre(0, 60));
}

TEST_F(SaveSlots, ThePartyIsCutToFour) {
    world.Recruit(kKeiji, AllyJob::Party);
    const int sword = world.Equip(world.Recruit(kMagoichi, AllyJob::Party), "w_001");
    world.Recruit(KONOE_ALLY_ID, AllyJob::Party);
    world.Recruit(kOkuni, AllyJob::SubCommander);
    Ally(kMagoichi).subCommanderId = kOkuni;
    Ally(kMagoichi).subBonusPower = 3;
    Continue();
    // The hero, Katsuie, Hideyoshi and the three recruits make six. Okuni is a sub-commander and
    // is not counted.
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("(6人)")));
    EXPECT_THAT(world->gameData.partyDisplayOrderNonHero, ElementsAre(kKatsuie, kHideyoshi, kKeiji));
    // Leaving the party also returns the equipment, so the sword is free and the attack falls back
    // to 40.
    EXPECT_EQ(world->inventory.Find(sword)->owner, 0);
    EXPECT_THAT(std::tie(Ally(kMagoichi).Equip_weapon, Ally(kMagoichi).atk), FieldsAre(0, 40));
    // One who leaves the party lets his sub-commander go, as at the bar.
    EXPECT_THAT(std::tie(Ally(kMagoichi).subCommanderId, Ally(kMagoichi).subBonusPower), FieldsAre(0, 0));
    // The borrowed 3 points must be gone from the raw power, not just from the bonus field.
    EXPECT_EQ(Ally(kMagoichi).raw_power, Ally(kMagoichi).init_power);
    EXPECT_EQ(Ally(kOkuni).party_flag, AllyJob::None);
}

TEST_F(SaveSlots, WhatOneWhoHasLeftStillWoreComesBackToTheStores) {
    // As earlier builds saved a retainer who had left with his fallen house.
    AllyStatus& leaver = world.Recruit(kKeiji, AllyJob::Party);
    const int sword = world.Equip(leaver, "w_001");
    // Clearing the flags by hand leaves the sword still assigned to him, the state that the load
    // must repair.
    leaver.nakama_flag = 0;
    leaver.party_flag = AllyJob::None;
    const int heroSword = world.Equip(Ally(kNobunaga), "w_001");
    Continue();
    EXPECT_EQ(world->inventory.Find(sword)->owner, 0);
    // Both sides of the link are cleared. If one stayed, the sword would be free and worn at once.
    EXPECT_EQ(Ally(kKeiji).Equip_weapon, 0);
    EXPECT_EQ(world->inventory.Find(heroSword)->owner, kNobunaga) << "a companion keeps his";
    EXPECT_EQ(Ally(kNobunaga).Equip_weapon, heroSword);
}

TEST_F(SaveSlots, OneWhoHasLeftNeitherLendsToNorBorrowsFromACompanion) {
    // As earlier builds saved a sub-commander, and a leader, who had left with their fallen house.
    for (const int leaverId : {kKeiji, kMagoichi}) {
        AllyStatus& leaver = world.Recruit(leaverId, AllyJob::Party);
        leaver.nakama_flag = 0;
        leaver.party_flag = AllyJob::None;
    }
    // Here a companion borrows from one who has left, and below one who has left borrows from a
    // companion. Either link must be cut.
    Ally(kNobunaga).subCommanderId = kKeiji;
    Ally(kNobunaga).subBonusPower = 5;
    world.Recruit(kOkuni, AllyJob::SubCommander);
    Ally(kMagoichi).subCommanderId = kOkuni;
    Ally(kMagoichi).subBonusPower = 4;
    Continue();
    EXPECT_THAT(std::tie(Ally(kNobunaga).subCommanderId, Ally(kNobunaga).subBonusPower), FieldsAre(0, 0));
    EXPECT_EQ(Ally(kNobunaga).raw_power, Ally(kNobunaga).init_power);
    EXPECT_THAT(std::tie(Ally(kMagoichi).subCommanderId, Ally(kMagoichi).subBonusPower), FieldsAre(0, 0));
    EXPECT_EQ(Ally(kOkuni).party_flag, AllyJob::None) << "free to be given other work";
}

TEST_F(SaveSlots, AHeroLastInTheRosterStaysInTheCutParty) {
    world.Recruit(kKeiji, AllyJob::Party);
    world.Recruit(kMagoichi, AllyJob::Party);
    world->gameData.mainCharaId = kMagoichi;
    Continue();
    EXPECT_TRUE(Ally(kMagoichi).IsInParty());
    // Five are in the party. The hero takes one of the four places although he comes last, so of
    // the others Keiji is cut.
    EXPECT_FALSE(Ally(kKeiji).IsInParty());
}

TEST_F(SaveSlots, ADefeatedLordTakesNeitherTheGuardNorTheFirstCompanion) {
    world->gameData.playerDaimyoId = kOrdinaryOfficerDaimyoId;
    world->gameData.ippanSelectedHeroId = kKeiji;
    world->gameData.ippanSelectedMateId = kMasakage;
    world->roster.ApplyInitialAllyFlags_FreeStart(kKeiji, kMasakage);
    // The guard serves a lord listed as defeated, whose men the load sets free. Being in the party
    // must protect him from that.
    world.Recruit(KONOE_ALLY_ID, AllyJob::Party).shikanID = kTakeda;
    world->gameData.defeatedDaimyoIds = {kTakeda};
    Continue();
    EXPECT_THAT(world->gameData.partyDisplayOrderNonHero, ElementsAre(kMasakage, KONOE_ALLY_ID));
    const AllyData& guard = *world->masterData.FindAlly(KONOE_ALLY_ID);
    // His table row is checked, since it decides whether he can be recruited.
    EXPECT_THAT(std::tie(guard.shikanID, guard.nakama_flag, guard.party_flag), FieldsAre(kTakeda, 1, AllyJob::Party))
        << "nor is he left free to be recruited again";
    EXPECT_EQ(Ally(kMasakage).shikanID, kOrdinaryOfficerDaimyoId);
    // Shingen is not in the party, so he does become a ronin with his house.
    EXPECT_EQ(world->masterData.FindAlly(kShingen)->shikanID, 0);
}

TEST_F(SaveSlots, ACreatedHeroReturnsFromHisOwnFile) {
    ASSERT_TRUE(world->saves.customAllies.UpsertCustomAlly(
        {.chara_id = 30001, .chara_name = "新太郎", .shikanID = kOwnBannerShikanId, .maxHP = 45}));
    // Puts the hero into the running game. After the restart the load has to fetch him from
    // CustomAllies.json itself.
    world->saves.customAllies.AppendCustomAlliesToMasterList(30001);
    // With no roster saved, the hero must be built from his own row, which the 45 HP below
    // confirm.
    world->roster.allyStatusList.clear();
    world->gameData = {.mainCharaId = 30001, .startTownId = 2};
    Conquer(kTakeda);
    Continue();
    EXPECT_EQ(Ally(30001).current_maxHP, 45);
    EXPECT_EQ(std::pair(world->gameData.newBushoStartTownId, world->gameData.startTownId), std::pair(2, 2));
    // This hero serves no lord, so the castle he took has the owner 0 and not Takeda.
    EXPECT_EQ(world->strategyData.FindShiro(kTakeda)->shiro_daimyo, 0);
    EXPECT_THAT(world->saves.GetSaveDataSummary(1), Optional(FieldsAre(1, "新太郎", "堺", "新太郎", 0, false)));
}

TEST_F(SaveSlots, TheStartingTownStaysWithItsHero) {
    world->gameData.startTownId = 2;
    Continue();
    EXPECT_EQ(Saved()["startTownId"], 2);
    world->gameData.mainCharaId = kKatsuie;
    // The saved town belongs to the hero who began there, so with another main character it must
    // not be written.
    EXPECT_EQ(Saved()["startTownId"], 0);
}

TEST_F(SaveSlots, AnotherHeroRowTakesNoStartingTownFromTheSlot) {
    world->gameData.startTownId = 2;
    ASSERT_TRUE(world->saves.SaveGame(1));
    world->gameData.startTownId = 0;
    world->gameData.heroRowIndexHint = 64;
    // The earlier file in the slot still names town 2. The other hero row must keep that from
    // being carried over.
    EXPECT_EQ(Saved()["startTownId"], 0);
}

TEST_F(SaveSlots, AHeroWithNeitherCastleNorTownTakesTheSlotsTown) {
    world->gameData.selectedShiroId = -1;
    world->gameData.startTownId = 2;
    ASSERT_TRUE(world->saves.SaveGame(1));
    world->gameData.startTownId = 0;
    // The running campaign has lost its town, so saving takes it from the earlier file in the same
    // slot.
    EXPECT_EQ(Saved()["startTownId"], 2);
}

TEST_F(SaveSlots, ANewCampaignOfTheSameHeroKeepsItsOwnStartingTown) {
    world->gameData.selectedShiroId = -1;
    world->gameData.startTownId = 2;
    ASSERT_TRUE(world->saves.SaveGame(1));
    world->gameData.startTownId = 1;
    Continue();
    // The campaign's own town 1 comes before the 2 of the file it overwrites.
    EXPECT_EQ(world->gameData.newBushoStartTownId, 1);
}

TEST_F(SaveSlots, ASubCommanderWhoIsGoneLendsNothing) {
    // The hero first in the roster, and Hideyoshi after Katsuie, who has none.
    for (const int charaId : {kNobunaga, kHideyoshi}) {
        // No character has this id, so the link leads nowhere while its bonus is still set.
        Ally(charaId).subCommanderId = 9999;
        Ally(charaId).subBonusPower = 7;
    }
    Continue();
    for (const int charaId : {kNobunaga, kHideyoshi}) {
        EXPECT_EQ(Ally(charaId).subCommanderId, 0) << charaId;
        // The 7 points must not stay in the raw power once the link is cut.
        EXPECT_EQ(Ally(charaId).raw_power, Ally(charaId).init_power) << charaId;
    }
}

TEST_F(SaveSlots, SummariesSpeakTheCurrentLanguage) {
    world->localization.SetLanguage(GameLanguage::English);
    const auto summary = [&] {
        // The second argument comes back as the last field of the summary, so it is true here.
        EXPECT_TRUE(world->saves.SaveGame(1, true));
        return world->saves.GetSaveDataSummary(1);
    };
    world->gameData.lap = 1;
    world->gameData.difficulty = GameDifficulty::Hard;
    world->gameData.ippanSelectedHeroId = kKeiji;  // chosen once, but this campaign was begun as a lord
    EXPECT_THAT(summary(), Optional(FieldsAre(1, "織田信長", "Kiyosu Castle (1)", "Oda Nobunaga", 1, true)));

    // An ordinary officer is named by the hero he chose. Castle 77 has no row and shows its
    // number, and Keiji has no English name, so the Japanese one is used.
    world->gameData = {
        .playerDaimyoId = kOrdinaryOfficerDaimyoId, .selectedShiroId = 77, .ippanSelectedHeroId = kKeiji};
    EXPECT_THAT(summary(), Optional(FieldsAre(_, "前田慶次", "Castle 77", "前田慶次", _, _)));
    world->gameData = {};
    // With no hero and no place known, placeholders fill the summary, so the slot can still be
    // listed.
    EXPECT_THAT(summary(), Optional(FieldsAre(_, "Unknown", "—", "", _, _)));
    world->gameData = {.selectedShiroId = 0, .startTownId = 2, .ippanSelectedHeroId = kKeiji};
    EXPECT_THAT(summary(), Optional(FieldsAre(_, "前田慶次", "Sakai", _, _, _))) << "nobody else to lead it";
    world->roster.allyStatusList.clear();
    // Without a roster either, the same campaign gives no summary.
    EXPECT_EQ(summary(), std::nullopt);
    EXPECT_EQ(world->saves.GetSaveDataSummary(2), std::nullopt);
}

TEST_F(SaveSlots, ARefusedLoadChangesNothing) {
    const std::string whole = Saved().dump();
    // The running campaign is made to differ from the saved one, so that a load that went halfway
    // would show.
    world.Recruit(kKeiji);
    Conquer(kTakeda);
    world->gameData.fixedEnemyString = "1_2";
    const auto before = Snapshot();
    const auto expectRefused = [&](int slot, const std::string& message) {
        log.Clear();
        EXPECT_FALSE(world->saves.LoadGame(slot));
        // Exactly one message, so that a refusal is not reported twice.
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr(message)));
        EXPECT_TRUE(Snapshot() == before);
        // The castles are outside the snapshot. The load must not have reset them before it
        // refused.
        EXPECT_EQ(world->strategyData.FindShiro(kTakeda)->shiro_daimyo, kOda);
    };

    expectRefused(2, "slot2 not found.");
    // Covers text that is empty, not an object, cut by one character, of the wrong kind, too large
    // a number or not UTF-8. The 100,000 open brackets must end in a refusal and not exhaust the
    // stack.
    for (const std::string& text :
         std::vector<std::string>{"", "null", "[]", whole.substr(0, whole.size() - 1), R"({"gold":"many"})",
                                  R"({"gold":1e999})", R"({"allyStatusList":[3]})", R"({"playerCastleIds":{}})",
                                  R"({"isCleared":1})", "{\"pendingEventText\":\"\xFF\"}", std::string(100'000, '[')}) {
        SCOPED_TRACE(text.substr(0, 40));
        world.user.Write("saveData2.json", text);
        expectRefused(2, "slot2 deserialization failed.");
        EXPECT_EQ(world->saves.GetSaveDataSummary(2), std::nullopt);
    }
    // The file is well formed, but a created hero who cannot be found leaves nobody to play.
    Json heroLost = Json::parse(whole);
    heroLost["mainCharaId"] = 30002;
    world.user.Write("saveData2.json", heroLost.dump());
    expectRefused(2, "its created hero (ID:30002) is not in CustomAllies.json");
    world.data.Write("drop_master.csv", "h\nlow,1,w_001\n");
    // Slot 1 is whole and no restart comes before, so the load itself reads the tables and must
    // refuse if one is bad.
    expectRefused(1, "drop_master.csv, line 2, column 1");
}

void SetEveryNumber(Json& json, const Json& number) {
    // items() gives access to the values themselves, so the assignment below changes the document
    // in place. Lists and objects are entered by recursion.
    for (const auto& [key, value] : json.items()) {
        if (value.is_structured()) SetEveryNumber(value, number);
        // Character ids are spared, since the load drops anyone whose id has no row and nobody
        // would be left to check.
        if ((value.is_number() || value.is_null()) && key != "chara_id" && key != "mainCharaId") value = number;
    }
}

TEST_F(SaveSlots, HugeNumbersLoadAsUsableOnes) {
    for (const Json& number : {Json(INT_MAX), Json(INT_MIN), Json(1e300), Json(-1e300), Json(UINT64_MAX)}) {
        SCOPED_TRACE(number.dump());
        // Each round saves what the round before loaded, so the repaired values must themselves be
        // fit to save.
        Continue([&](Json& save) { SetEveryNumber(save, number); });
        const AllyStatus& hero = Ally(kNobunaga);
        // Staying below INT_MAX leaves room for the next level and, further down, for the next
        // turn.
        EXPECT_TRUE(hero.current_level >= 1 && hero.current_level < INT_MAX);
        EXPECT_TRUE(hero.currentHP >= 0 && hero.currentHP <= hero.current_maxHP);
        EXPECT_TRUE(world->gameData.turn >= 1 && world->gameData.turn < INT_MAX);
        EXPECT_FALSE(world->gameData.encounterPosition.IsSet());
        // The saved ids were as large as an int allows, yet the next one must still be positive
        // and not wrap round.
        EXPECT_GT(world->inventory.AddItemFromParams("w_001", 0, 0), 0);
    }
}

TEST_F(SaveSlots, OnlyThatSlotsLegacySettingsArePurged) {
    for (const char* key :
         {"ClearedDungeons_S2", "DefeatedDaimyos_S2", "VisitedMeisho_S2", "Ally_103_ShikanID_S2", "VisitedMeisho_S1"})
        world->settings.SetInt(key, 1);
    world->saves.PurgeLegacySettingsKeys(2);
    // Read from the file and not from memory, which shows that the purge was also written out. The
    // key of slot 1 stays, though it has the same name before its ending.
    EXPECT_THAT(Names(Json::parse(world.user.Read("settings.json"))), ElementsAre("VisitedMeisho_S1"));
}

}  // namespace
}  // namespace gorvane::testing
