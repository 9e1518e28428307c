/*
 * Checks the rules that change the party: lending a sub-commander's strength, swapping, removing
 * and detaching. Worked cases come first. A long random run then mixes the edits and calls
 * ExpectSoundParty after each, because an edit must keep party order, job flags, loans and item
 * owners in step.
 */
#include "town/rules/party_edits.h"

#include <gmock/gmock.h>

#include "platform/base/numbers.h"
#include "sound_party.h"
#include "support/fixture_world.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::ElementsAre;

class PartyEdits : public ::testing::Test {
protected:
    // Nobunaga starts with Katsuie and Hideyoshi in his party; the four recruits are idle and free
    // to be seated or lent.
    PartyEdits() {
        world.StartAs(kOda);
        for (const int ronin : {kKeiji, kMagoichi, kOkuni, kMusashi}) world.Recruit(ronin);
    }

    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }

    // Gives the ids in seat order, so a comparison covers the seats as well as who is there.
    std::vector<int> Party() {
        std::vector<int> ids;
        for (const AllyStatus* member : world->roster.GetOrderedPartyAllies()) ids.push_back(member->chara_id);
        return ids;
    }

    FixtureWorld world;
};

TEST(SubCommanderBonus, IsTwoThirdsOfTheLeadRoundedUp) {
    const std::pair<int, int> cases[] = {{-9, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {6, 4}, {9, 6}, {10, 7}};
    for (const auto& [lead, lent] : cases) {
        AllyStatus member;
        AllyStatus officer;
        member.init_mag = 45;
        // Counts towards the member's own strength, so the lead is measured from 50, not 45. A
        // lead of 4 gives 2.67 and lends 3; an officer who is behind lends 0 and takes nothing
        // away.
        member.sessionBonusMag = 5;
        officer.init_mag = 50 + lead;
        EXPECT_THAT(SubCommanderBonus(member, officer), ElementsAre(0, lent, 0)) << lead;
    }
}

TEST_F(PartyEdits, ANewSubCommanderReplacesTheOldOneAsForetold) {
    AllyStatus& katsuie = Ally(kKatsuie);  // 45, 30, 50
    world.Equip(katsuie, "c_102");         // +5 power
    ApplySubCommanderBonus(*world, katsuie, Ally(kKeiji));
    EXPECT_THAT(RawStrengths(katsuie), ElementsAre(84, 30, 64));

    // Okuni's magic of 75 leads Katsuie's 30 by 45, and two thirds of that make 60. Power falls
    // from 84 to his own 45 and the item's 5, since Keiji's loan must end before hers begins.
    EXPECT_THAT(RawStrengthsWith(katsuie, Ally(kOkuni)), ElementsAre(50, 60, 77));
    ApplySubCommanderBonus(*world, katsuie, Ally(kOkuni));
    EXPECT_THAT(RawStrengths(katsuie), ElementsAre(50, 60, 77));
    EXPECT_EQ(Ally(kKeiji).party_flag, AllyJob::None);
    EXPECT_EQ(Ally(kOkuni).party_flag, AllyJob::SubCommander);
}

TEST_F(PartyEdits, ASwapFreesWhatTheMemberHeldAndSeatsTheNewcomerLast) {
    const int sword = world.Equip(Ally(kKatsuie), "w_001");
    ApplySubCommanderBonus(*world, Ally(kKatsuie), Ally(kKeiji));
    // A swap must drop the remembered battle cursors, even that of Nobunaga, who takes no part in
    // it.
    world->handOver.cursorMemoryByCharaId[kNobunaga].commandIndex = 2;

    ExecuteSwap(*world, &Ally(kKatsuie), Ally(kOkuni));

    EXPECT_THAT(Party(), ElementsAre(kNobunaga, kHideyoshi, kOkuni));
    EXPECT_EQ(Ally(kKeiji).party_flag, AllyJob::None);
    // The sword stays in the inventory and merely loses its wearer.
    EXPECT_EQ(world->inventory.Find(sword)->owner, 0);
    EXPECT_TRUE(world->handOver.cursorMemoryByCharaId.empty());
}

TEST_F(PartyEdits, DetachingSurvivesASubCommanderWhoIsGone) {
    Ally(kKeiji).party_flag = AllyJob::Fallen;
    // One id belongs to nobody and the other to a fallen officer. In both cases the 7 lent must be
    // taken back.
    for (const int gone : {9999, kKeiji}) {
        Ally(kKatsuie).subCommanderId = gone;
        Ally(kKatsuie).subBonusPower = 7;
        EXPECT_TRUE(ExecuteDetachSub(*world, Ally(kKatsuie)));
        EXPECT_EQ(Ally(kKatsuie).raw_power, 45);
    }
    // Detaching frees a serving sub-commander, but it must not bring a fallen one back as idle.
    EXPECT_EQ(Ally(kKeiji).party_flag, AllyJob::Fallen);
}

TEST_F(PartyEdits, NoRunOfEditsBreaksThePartyOrLosesAnItem) {
    for (AllyStatus& ally : world->roster.allyStatusList) world.Equip(ally, "w_001");
    const std::size_t items = world->inventory.inventoryList.size();
    Random dice(7);
    // Stops at the first failure, so the report is not buried under what follows from it.
    for (int edit = 0; edit < 2000 && !HasFailure(); ++edit) {
        // Party and idle officers are read afresh in every round, because the edit before may have
        // changed both.
        const auto party = world->roster.GetOrderedPartyAllies();
        const auto idle = IdleOfficers(*world);
        AllyStatus& member = *dice.Pick(party);
        const bool isHero = member.chara_id == kNobunaga;
        // Kinds 2 to 4 need an idle officer, so the bound drops when there is none.
        const int kind = dice.Range(0, idle.empty() ? 2 : 5);
        // The hero cannot leave his own party, so for him this kind sends away his sub-commander
        // instead.
        if (kind == 0) isHero ? DismissHerosSubCommander(*world, member) : ExecuteRemove(*world, member);
        if (kind == 1) ExecuteDetachSub(*world, member);
        if (kind == 2) ApplySubCommanderBonus(*world, member, *dice.Pick(idle));
        if (kind == 3 && !isHero) ExecuteSwap(*world, &member, *dice.Pick(idle));
        // With no member to replace, the newcomer needs a free seat, hence the check for fewer
        // than four.
        if (kind == 4 && Count(party) < 4) ExecuteSwap(*world, nullptr, *dice.Pick(idle));
        ExpectSoundParty(*world);
    }
    EXPECT_EQ(world->inventory.inventoryList.size(), items);
}

}  // namespace
}  // namespace gorvane::testing
