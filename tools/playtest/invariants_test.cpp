/*
 * Tests the invariant checks from both sides: a sound campaign must give no report, and each
 * deliberate breakage must give its own. SoundCampaign builds a small state in which party,
 * sub-commander and equipment all agree. Each breakage then edits the fields directly, past the
 * rules that would keep them in step.
 */
#include "invariants.h"

#include <functional>

#include <gmock/gmock.h>

#include "support/fixture_world.h"
#include "town/rules/party_edits.h"

namespace gorvane::testing {
namespace {

using namespace fixture;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Oda's three in the party, Keiji serving Katsuie, Hideyoshi armed.
struct SoundCampaign {
    SoundCampaign() {
        world.StartAs(kOda);
        world.Recruit(kKeiji);
        ApplySubCommanderBonus(*world, Ally(kKatsuie), Ally(kKeiji));
        // The item's id is kept so that a breakage can find its record again and change the owner.
        sword = world.Equip(Ally(kHideyoshi), "w_001");
    }

    AllyStatus& Ally(int charaId) { return *world->roster.Find(charaId); }

    FixtureWorld world;
    int sword = 0;
};

TEST(Invariants, HoldInASoundCampaign) {
    SoundCampaign at;
    EXPECT_THAT(BrokenInvariants(*at.world), IsEmpty());

    // The hero alone against the rebel.
    for (const int aside : {kKatsuie, kHideyoshi}) {
        // Katsuie still has Keiji as his sub-commander here, which passes only because his id goes
        // onto the saved list in the next line.
        at.Ally(aside).party_flag = AllyJob::None;
        at.world->gameData.honnoujiSavedParty.push_back(aside);
    }
    EXPECT_THAT(BrokenInvariants(*at.world), IsEmpty());
}

TEST(Invariants, EachBreakageIsReported) {
    const std::pair<std::string_view, std::function<void(SoundCampaign&)>> breakages[] = {
        {" HP", [](auto& at) { at.Ally(kHideyoshi).currentHP = at.Ally(kHideyoshi).current_maxHP + 1; }},
        {"gold is -1", [](auto& at) { at.world->roster.gold = -1; }},
        {"the party has 5 members",
         [](auto& at) {
             // Three are in the party already, so these two make the five that the report must
             // name.
             at.world.Recruit(kMagoichi, AllyJob::Party);
             at.world.Recruit(kOkuni, AllyJob::Party);
         }},
        {"belongs to officer 999", [](auto& at) { at.world->inventory.Find(at.sword)->owner = 999; }},
        {"serves two officers", [](auto& at) { at.Ally(kHideyoshi).subCommanderId = kKeiji; }},
        {"kept his sub-commander", [](auto& at) { at.Ally(kKatsuie).party_flag = AllyJob::None; }},
        {"is still lent",
         [](auto& at) {
             // Only the link is cut, so the bonuses stay on Katsuie. Keiji loses his post as well,
             // or he would also be reported as serving nobody.
             at.Ally(kKatsuie).subCommanderId = 0;
             at.Ally(kKeiji).party_flag = AllyJob::None;
         }},
    };
    for (const auto& [reported, apply] : breakages) {
        // A fresh campaign for each, so that no breakage adds to the one before.
        SoundCampaign at;
        apply(at);
        EXPECT_THAT(BrokenInvariants(*at.world), Contains(HasSubstr(reported))) << reported;
    }
}

}  // namespace
}  // namespace gorvane::testing
