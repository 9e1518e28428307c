/*
 * Runs the world map's rules on a fixture world and checks what they leave behind: where the hero
 * arrives, what dungeon effects do to gold and officers, who defends a floor, when a campaign
 * ends, and what conquest, rewards and hiring change. All but the picture test share one fixture
 * and pass its core to the rules, then read the result back from the game data, roster or
 * inventory. Steps within a test build on each other, since hand-overs are used up, flags stay set
 * and gold is spent, so expectations cannot be reordered freely.
 */
#include <gmock/gmock.h>

#include "services/country/map_file.h"
#include "support/campaign.h"
#include "support/fixture_world.h"
#include "support/log_capture.h"
#include "worldmap/rules/arrival.h"
#include "worldmap/rules/company.h"
#include "worldmap/rules/conquest.h"
#include "worldmap/rules/dungeon_effects.h"
#include "worldmap/rules/dungeon_floors.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;

// The references are bound from world, so world must stay declared before them. They alias the
// live state: what a test writes through data or roster is what the rules read from *world. Google
// Test builds a new fixture for each test, so nothing carries over.
struct MapRules : ::testing::Test {
    FixtureWorld world;
    GameData& data = world->gameData;
    AllyStatusManager& roster = world->roster;
    LogCapture log;

    MapRules() { world.StartAs(kOda); }
};

TEST_F(MapRules, TheHeroArrivesByTheFirstHandOverThatIsSet) {
    const WorldMap map = LoadWorldMap(world->dataFiles);
    // Where the map is told the hero will arrive, before it opens, is where he does.
    const auto PlaceHero = [&](Core& core, const WorldMap& country) {
        // Asked before placing, because placing uses up the hand-over that decides the answer.
        const Vec2 foreseen = HeroArrival(core.gameData, country);
        // Qualified because the lambda of the same name hides the function here.
        const Vec2 placed = gorvane::PlaceHero(core, country);
        EXPECT_EQ(foreseen, placed);
        return placed;
    };
    data.townReturnPending = true;
    data.townReturnGrid = {9, 2};
    data.encounterPosition = MapPosition::At({4, -3});
    data.playerDaimyoId = 0;
    // Two hand-overs are set at once. The town return wins and is used up, then the encounter
    // position, and the third call falls back to the home castle at (1, 2). The daimyo id cleared
    // above is filled in again on the way.
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{9, 2}));
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{4, -3}));
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{1, 2}));
    EXPECT_EQ(data.playerDaimyoId, kOda);

    data.selectedShiroId = 2;
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{5, 2}));
    EXPECT_EQ(data.homeCastlePos, MapPosition::At({1, 2})) << "home stays the first castle";

    data.selectedShiroId = data.newBushoStartTownId = 77;
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{-1, -12})) << "and not the cell (0, 0), which cannot be walked from";

    // Unlike selectedShiroId, this id moves home as well. Afterwards the town is kept in
    // startTownId and both requests are reset, one to -1 and the other to 0.
    data.newBushoStartTownId = 2;
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{5, -2}));
    EXPECT_EQ(data.homeCastlePos, MapPosition::At({5, -2}));
    EXPECT_EQ(std::tuple(data.startTownId, data.selectedShiroId, data.newBushoStartTownId), std::tuple(2, -1, 0));
}

TEST_F(MapRules, AHeroStartingInTheFirstTownArrivesThere) {
    const WorldMap map = LoadWorldMap(world->dataFiles);
    data.townReturnPending = true;
    data.townReturnGrid = {9, 2};
    // The start town wins over the town return that is pending at the same time. Id 1 must count
    // as a real choice; unset is 0.
    data.newBushoStartTownId = 1;
    EXPECT_EQ(HeroArrival(data, map), (Vec2{1, -2}));
    EXPECT_EQ(PlaceHero(*world, map), (Vec2{1, -2}));
    EXPECT_EQ(std::tuple(data.startTownId, data.newBushoStartTownId), std::tuple(1, 0));
}

TEST_F(MapRules, TownsAndOurOwnCastlesLeadIntoATown) {
    data.playerCastleIds = {5};
    // Id 5 recurs under three kinds, so matching the id against playerCastleIds is not enough: it
    // counts for castles alone. Town 2 leads in without being in that list.
    const std::pair<Place, bool> cases[] = {{{.kind = PlaceKind::Town, .id = 2}, true},
                                            {{.kind = PlaceKind::Castle, .id = 5}, true},
                                            {{.kind = PlaceKind::Castle, .id = 6}, false},
                                            {{.kind = PlaceKind::Dungeon, .id = 5}, false},
                                            {{.kind = PlaceKind::Landmark, .id = 5}, false}};
    for (const auto& [place, leads] : cases)
        EXPECT_EQ(LeadsIntoTown(data, place), leads) << static_cast<int>(place.kind) << " " << place.id;
}

TEST_F(MapRules, DungeonGold) {
    // A factor times the level is rounded to the nearest whole number, halves to the even one: 2.5
    // * 3 = 7.5 gives 8, but 2.5 * 5 = 12.5 gives 12. In these cases only that form fills
    // {amount}; flat sums are paid while the placeholder stays. A percentage pays nothing, and
    // pieces joined by & are judged singly, so malformed ones do not stop get_gold_7.
    const struct {
        const char* effect;
        int level, gain;
        const char* text;
    } cases[] = {{"get_gold_2.5*Level", 3, 8, "8"},   {"\"get_gold_2.5*lv\"", 5, 12, "12"},
                 {"get_gold_2 * LV", 4, 8, "8"},      {"get_gold_30", 5, 30, "{amount}"},
                 {"get_gold_50%", 5, 0, "{amount}"},  {"get_gold_*lv&get_gold&&get_gold_7", 5, 7, "{amount}"},
                 {"get_gold_30.6", 5, 31, "{amount}"}};
    for (const auto& c : cases) {
        roster.gold = 0;
        roster.Hero()->current_level = c.level;
        EXPECT_EQ(DungeonEventText(*world, {1, "good", "{amount}", "", c.effect}), c.text) << c.effect;
        ApplyDungeonEffect(*world, c.effect);
        EXPECT_EQ(roster.gold, c.gain) << c.effect;
    }
    // The tally covers both calls of every case, the text as well as the effect.
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_EQ(DungeonEventText(*world, {1, "good", "a\\nb", "", ""}), "a\nb");
}

TEST_F(MapRules, DungeonEffectsReachEveryPartyMemberAndNobodyElse) {
    const AllyStatus idle = world.Recruit(kKeiji);
    AllyStatus& katsuie = *roster.Find(kKatsuie);
    katsuie.currentHP = 10;  // of 95
    katsuie.currentMP = 20;
    katsuie.sum_exp = 15;
    const AllyStatus before = katsuie;
    // Percentages differ in their base. Recovering 50% takes half of the maximum 95, 47.5 rounded
    // to 48, so 10 becomes 58; damage of 25% takes a quarter of the current 10, 2.5 rounded to 2,
    // and leaves 8. Recovery stops at the maximum, damage at 0 and a lowered maximum HP at 1.
    // Lowering a maximum pulls the current value down with it, while raising one leaves it alone.
    // Effect names are case-sensitive, so damage_HP_5 does nothing.
    const struct {
        const char* effect;
        int AllyStatus::*field;
        int value;
    } cases[] = {{"recover_hp_50%", &AllyStatus::currentHP, 58},  {"recover_hp_999", &AllyStatus::currentHP, 95},
                 {"damage_hp_25%", &AllyStatus::currentHP, 8},    {"damage_hp_11", &AllyStatus::currentHP, 0},
                 {"damage_mp_5", &AllyStatus::currentMP, 15},     {"damage_HP_5", &AllyStatus::currentHP, 10},
                 {"dec_maxHP_999", &AllyStatus::base_maxHP, 1},   {"dec_maxMP_999", &AllyStatus::currentMP, 0},
                 {"inc_maxHP_20%", &AllyStatus::base_maxHP, 114}, {"dec_exp_100", &AllyStatus::sum_exp, 0},
                 {"inc_exp_50", &AllyStatus::current_level, 3},   {"inc_maxHP_20%", &AllyStatus::currentHP, 10},
                 {"dec_maxHP_999", &AllyStatus::currentHP, 1},    {"dec_exp_10.6", &AllyStatus::sum_exp, 4},
                 {"inc_maxMP_10", &AllyStatus::currentMP, 20},    {"inc_agi_10", &AllyStatus::base_agi, 35},
                 {"dec_mag_10", &AllyStatus::base_mag, 5},        {"inc_maxHP_20%", &AllyStatus::current_maxHP, 114}};
    for (const auto& c : cases) {
        // Restoring the whole entry keeps one case's losses out of the next.
        katsuie = before;
        ApplyDungeonEffect(*world, c.effect);
        EXPECT_EQ(katsuie.*c.field, c.value) << c.effect;
    }
    const std::vector<AllyStatus*> party = roster.GetOrderedPartyAllies();
    ASSERT_EQ(party.size(), 3u);
    for (AllyStatus* member : party) member->currentHP = 10;
    ApplyDungeonEffect(*world, "damage_hp_4");
    for (const AllyStatus* member : party) EXPECT_EQ(member->currentHP, 6) << member->chara_id;
    // The copy dates from before the first effect, so this covers the whole table above too.
    EXPECT_TRUE(*roster.Find(kKeiji) == idle);
}

TEST_F(MapRules, TheLastFloorFieldsTheLordsOfficersButNeverThePlayersOwn) {
    DungeonData castle = *world->masterData.FindDungeon(kTakeda);
    // Pieces are joined by underscores. On the last floor, here the second of two, the lord's
    // officers come first and the list fills the rest up to four: 201 and 202 leave room for 5 and
    // 4, and 3 drops out.
    castle.floorEnemies = {"1_Busho402_busho401", "5_4_3"};
    EXPECT_EQ(FloorEnemies(*world, castle, 2), "busho201_busho202_5_4");

    // The flag takes Masakage out of the defenders, which frees a place for the list's 3.
    // Magoichi, as the chosen mate, is replaced by 101 on the first floor, even though his piece
    // is spelled with a capital.
    world->masterData.FindAlly(kMasakage)->nakama_flag = 1;
    data.ippanSelectedMateId = kMagoichi;
    EXPECT_EQ(FloorEnemies(*world, castle, 2), "busho201_5_4_3");
    EXPECT_EQ(FloorEnemies(*world, castle, 1), "1_101_busho401");
    castle.floorNames = {"門", "丸"};
    EXPECT_EQ(GetFloorNameByLang(castle, 3, GameLanguage::Japanese), "") << "a floor the table names not";

    // Four officers without a lord fill every place, so nothing of the list is left. 402 is passed
    // over because Magoichi is still the chosen mate.
    world->strategyData.FindShiro(kTakeda)->shiro_daimyo = 0;
    EXPECT_EQ(FloorEnemies(*world, castle, 2), "busho401_busho403_busho404_busho50001")
        << "ronin hold an ownerless castle";

    world->strategyData.FindShiro(kTakeda)->shiro_daimyo = kTakeda;
    data.ippanSelectedHeroId = kKeiji;
    EXPECT_EQ(FloorEnemies(*world, castle, 1), "1_101_101") << "the list's last piece is one of his own too";
    world->masterData.allyDataList.back().shikanID = kTakeda;
    EXPECT_EQ(FloorEnemies(*world, castle, 2), "busho201_busho50004_5_4") << "the officer table's last row defends";
}

// Only the last part of the path survives, so Castles is dropped, and か with its separate mark
// becomes the single character が. The order of the candidates matters: the event map's folder is
// tried first and the bare name last.
TEST(DungeonPicture, IsLookedForByTheBareNameOfItsFile) {
    // Quoted, padded with ideographic spaces and written with a decomposed voiced mark.
    EXPECT_THAT(PictureCandidates(CleanPicturePath(" \"\u3000Castles\\か\u3099城\u3000\" ")),
                ElementsAre("Images/EventMap/が城", "Images/Others/が城", "Images/が城", "が城"));
}

TEST_F(MapRules, TheCampaignEndsOnlyOnTheVeryTurnOfItsLimit) {
    // The end is a match on one turn, not a threshold: for kOda advancing from 90 ends the
    // campaign, but from 91 it no longer does. The marks 300 and 500 end it one turn later.
    const struct {
        int clearMark, turnBefore;
        bool ends;
    } cases[] = {{kOda, 89, false}, {kOda, 90, true}, {kOda, 91, false},
                 {300, 90, false},  {300, 91, true},  {500, 91, true}};
    for (const auto& c : cases) {
        data.clearMarkDaimyoId = c.clearMark;
        data.turn = c.turnBefore;
        EXPECT_EQ(AdvanceTurn(data), c.ends) << c.clearMark << " " << c.turnBefore;
    }
    EXPECT_EQ(std::pair(YearOf(4), SeasonOf(4)), std::pair(1560, Season::Winter));
    EXPECT_EQ(std::pair(YearOf(5), SeasonOf(5)), std::pair(1561, Season::Spring));
}

TEST_F(MapRules, OnceTheFinalOpponentIsRevealedOnlyCastlesOfNoStandingLordMayBeAttacked) {
    const auto open = [&] {
        std::vector<bool> canAttack;
        for (const int shiroId : {kOda, kTakeda, kUesugi, 77}) canAttack.push_back(CanAttack(*world, shiroId));
        return canAttack;
    };
    EXPECT_THAT(open(), ElementsAre(true, true, true, true));
    // Takeda is the one refused: he is neither the player's house nor in defeatedDaimyoIds, while
    // 77 has no lord to stand in the way.
    data.specialDungeonRevealed = true;
    data.defeatedDaimyoIds = {kUesugi};
    EXPECT_THAT(open(), ElementsAre(true, false, true, true)) << "ours, a fallen house's and a lordless one stay open";
}

TEST_F(MapRules, ShogunateRewardsComeOnceEachInTheOrderOfTheirIds) {
    auto& rewards = world->strategyData.shogunateDataList;
    rewards = {{7, {1}, "", "", "", " POW + 5&spd+2&luck&mag+x&int+-1&mag+4&power+1&agi+1"},
               {3, {1, 2}, "", "", "", ""},
               {4, {1, 3}, "", "", "", ""},
               {5, {}, "", "", "", ""}};
    // This completes {1, 2} but not {1, 3}, and a row with an empty list does not come due. Rows 7
    // and 3 are returned as 3, 7, as pointers into the table itself, so the table must not be
    // resized while they are in use.
    ConquerCastle(*world, 2);
    EXPECT_THAT(DueShogunateRewards(*world), ElementsAre(&rewards[1], &rewards[0]));

    GrantShogunateReward(*world, rewards[0]);
    const AllyStatus& hero = *roster.Hero();
    EXPECT_EQ(std::tuple(hero.raw_power, hero.raw_mag, hero.raw_agi), std::tuple(96, 83, 73));
    EXPECT_THAT(DueShogunateRewards(*world), ElementsAre(&rewards[1]));

    rewards[1].shogunate_text = "{主人公名}は管領に任じられた。\\n武勇+3";
    EXPECT_EQ(ShogunateText(*world, rewards[1]), "織田信長は管領に任じられた。\n武勇+3");
}

TEST_F(MapRules, HiringAReleasedRetainerReusesHisEntry) {
    AllyData& row = *world->masterData.FindAlly(kShingen);
    SetLevel(*world, Enlist(*world, row, AllyJob::Party), 20);
    // The conquest ends Shingen's service but leaves his entry in the roster, and the hire below
    // finds it again: he keeps level 20 instead of taking the offered 12, and the roster stays at
    // four.
    ConquerCastle(*world, kTakeda);
    ASSERT_FALSE(roster.Find(kShingen)->IsCompanion());

    roster.gold = 599;
    EXPECT_EQ(Hire(*world, row, 12), HireResult::NoMoney);
    roster.gold = 600;
    EXPECT_EQ(Hire(*world, row, 12), HireResult::AddedToParty);
    EXPECT_EQ(roster.gold, 0);
    EXPECT_EQ(roster.allyStatusList.size(), 4u);
    EXPECT_EQ(roster.Find(kShingen)->current_level, 20);

    // A negative offer is raised to level 1 and costs nothing, so it succeeds with an empty purse.
    EXPECT_EQ(Hire(*world, *world->masterData.FindAlly(kKeiji), -3), HireResult::SentToBarracks);
    EXPECT_EQ(roster.Find(kKeiji)->current_level, 1);
    EXPECT_EQ(roster.gold, 0);
}

TEST_F(MapRules, AHiredOfficerJoinsWithTheHpAndMpThatFarmingAndTheCollectionsRaised) {
    // The bonuses lift the current maxima above the base ones, so an officer filled up to his base
    // values would join wounded.
    world->gameData.agriBonus = 10;
    world->gameData.otherMaxMPBonus = 0.5f;
    roster.gold = 10'000;
    ASSERT_EQ(Hire(*world, *world->masterData.FindAlly(kKeiji), 12), HireResult::AddedToParty);
    const AllyStatus& hired = *roster.Find(kKeiji);
    EXPECT_GT(hired.current_maxHP, hired.base_maxHP);
    EXPECT_EQ(hired.currentHP, hired.current_maxHP);
    EXPECT_GT(hired.current_maxMP, hired.base_maxMP);
    EXPECT_EQ(hired.currentMP, hired.current_maxMP);
}

TEST_F(MapRules, RetainersWhoLeaveWithTheirFallenHouseKeepNoItemAndNoSubCommander) {
    // References into the roster are held across further enlistments, so the test relies on
    // entries staying where they are.
    AllyStatus& leaver = Enlist(*world, *world->masterData.FindAlly(kShingen), AllyJob::Party);
    const AllyStatus& leftBehind = Enlist(*world, *world->masterData.FindAlly(kKeiji), AllyJob::SubCommander);
    leaver.subCommanderId = kKeiji;
    const int sword = world.Equip(leaver, "w_001");
    world.Equip(leaver, "a_001");
    world.Equip(leaver, "r_001");
    AllyStatus& lastToLeave = Enlist(*world, *world->masterData.FindAlly(kMasakage), AllyJob::SubCommander);
    const int spear = world.Equip(lastToLeave, "w_002");
    AllyStatus& hero = *roster.Hero();
    hero.subCommanderId = kMasakage;
    hero.subBonusPower = 7;
    AllyStatus& stays = *roster.Find(kKatsuie);
    Enlist(*world, *world->masterData.FindAlly(kKenshin), AllyJob::SubCommander);
    stays.subCommanderId = kKenshin;
    const int keptSword = world.Equip(stays, "w_001");

    // Shingen and Masakage leave here, one as a commander and one as a sub-commander, so the
    // pairing has to be undone from both sides: Keiji loses his post, and the hero loses both the
    // id and the bonus it gave.
    ConquerCastle(*world, kTakeda);
    EXPECT_EQ(stays.subCommanderId, kKenshin) << "two of another house stay together";
    EXPECT_EQ(world->inventory.Find(keptSword)->owner, kKatsuie) << "a companion keeps what he wears";
    EXPECT_EQ(world->inventory.Find(sword)->owner, 0);
    EXPECT_EQ(world->inventory.Find(spear)->owner, 0);
    EXPECT_THAT(leaver.Equipment(), ::testing::Each(0)) << "nor wears one";
    EXPECT_EQ(leftBehind.party_flag, AllyJob::None);
    EXPECT_EQ(std::tuple(leaver.subCommanderId, hero.subCommanderId, hero.subBonusPower), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace gorvane::testing
