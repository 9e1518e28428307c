/*
 * Walks the town and its buildings, from sparse screens at the start of a campaign to crowded
 * ones. Several legs begin twice: a plain BeginCampaign gives the nearly empty state, then
 * BeginWithEveryone replaces it with a full roster whose longest names and biography sort to the
 * front. Scenes are opened again after such a change, and the key presses rely on the order of
 * officers that those levels produce.
 */
#include "support/campaign.h"
#include "tour.h"

namespace gorvane::testing {
namespace {

// The longest names in English and in Japanese, and the longest biography.
constexpr int kLongEnglishName = 4503;
constexpr int kLongJapaneseName = 17702;
constexpr int kLongBiography = 17001;

/// The three lead every order by level, so the cursor finds them first.
void BeginWithEveryone(Tourist& tourist) {
    BeginCampaign(tourist, {.gold = 1234567, .heroLevel = 60, .partyLevel = 12, .everyOfficer = true});
    AllyStatusManager& roster = tourist.TheGame().roster;
    int level = 50;
    for (const int charaId : {kLongBiography, kLongEnglishName, kLongJapaneseName}) {
        AllyStatus& officer = *roster.Find(charaId);
        officer.current_level = level--;
        // The level is written first, because the base stats are rebuilt from it; the refresh then
        // works on the rebuilt officer.
        officer.RebuildBaseStatsFromLevel();
        roster.Refresh(officer);
    }
}

const TourLeg kMenu("town-menu", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.Open("Town").Down(2);
    tourist.Shoot("castle");

    BeginWithEveryone(tourist);
    GameData& data = tourist.Data();
    data.currentTownID = 13;
    // All three requests are set before the scene opens, and the leg then waits for the inn's
    // panel to appear by itself.
    data.townVisitFromTown = data.showTownOverlayRequest = data.shouldAutoRunInn = true;
    tourist.Open("Town").WaitFor("innTextPanel").Wait(1);
    tourist.Shoot("inn").Submit();
    tourist.Shoot("town");
});

const TourLeg kRoster("town-roster", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.Open("BushoList");
    tourist.Shoot("few");

    BeginWithEveryone(tourist);
    tourist.Open("BushoList").Press(Key::Q, 2).Right();
    tourist.Shoot("full").Submit().Down();
    tourist.Shoot("skills");
    // The ids are copied out of the roster, so the check gets a list of its own that covers every
    // officer.
    std::vector<int> everyone;
    for (const AllyStatus& officer : tourist.TheGame().roster.allyStatusList) everyone.push_back(officer.chara_id);
    CheckBiographies(tourist, "RetsudenPanel", everyone);
    tourist.Cancel();
    // Each order's name in the sort bar.
    for (int order = 0; order < 10; ++order) {
        tourist.Press(Key::Q);
        tourist.Check(fmt::format("order-{}", order));
    }
});

const TourLeg kTraining("town-training", [](Tourist& tourist) {
    BeginWithEveryone(tourist);
    tourist.Open("Training").Press(Key::Q, 2);
    tourist.Shoot().Submit();
    tourist.Shoot("refusal").Submit();
    // Gold is taken away while the scene is open. The question is still asked, and the shortage is
    // told only once it is answered.
    tourist.TheGame().roster.gold = 0;
    tourist.Down().Submit();
    tourist.Shoot("question").Submit();
    tourist.Shoot("short").Submit();
    // An officer who fell in the rebellion stays on the roll, and is refused.
    AllyStatusManager& roster = tourist.TheGame().roster;
    // Jobs are kept by position, so the roster must not be sorted, grown or shrunk until they are
    // put back.
    std::vector<AllyJob> jobs;
    for (AllyStatus& officer : roster.allyStatusList) {
        jobs.push_back(officer.party_flag);
        // The hero keeps his job; everybody else falls, so whichever other officer the cursor is
        // on gets refused.
        if (officer.chara_id != tourist.TheGame().gameData.mainCharaId) officer.party_flag = AllyJob::Fallen;
    }
    tourist.Submit();
    tourist.Shoot("fallen");
    // Nobody is trained past the daimyo.
    for (std::size_t i = 0; i < jobs.size(); ++i) roster.allyStatusList[i].party_flag = jobs[i];
    AllyStatus& officer = *roster.Find(kLongBiography);
    // Raises the officer from 50 to the hero's own 60, the first level at which training is
    // refused.
    officer.current_level = roster.Hero()->current_level;
    officer.RebuildBaseStatsFromLevel();
    roster.Refresh(officer);
    // Opened afresh, and the officer is then found by the name on screen, since his new level may
    // have moved him in the order.
    tourist.Open("Training").Press(Key::Q, 2);
    const AllyData& row = *tourist.TheGame().masterData.FindAlly(kLongBiography);
    // Picked in the tourist's language, because it is compared with the text the screen shows.
    const std::string name = tourist.TheGame().localization.Pick(row.chara_name, row.chara_name_en);
    tourist.PressUntil(Key::Right, [&] { return tourist.Text("statusName") == name; }).Submit();
    tourist.Shoot("at-heros-level");
});

const TourLeg kBar("town-bar", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.Open("Bar");
    tourist.Shoot("few").Submit();
    tourist.Shoot("option").Submit();
    tourist.Shoot("hero");

    // Starts over with the full roster, to fill the places that the first campaign left empty.
    BeginWithEveryone(tourist);
    tourist.Open("Bar").Submit().Press(Key::Q, 2).Down().Submit();
    tourist.Shoot("set").Submit().Right().Submit().Press(Key::Q, 2).Down();
    tourist.Shoot("roster").Submit();
    tourist.Shoot("swap").Submit();
    tourist.Shoot("full");
});

const TourLeg kNaisei("town-naisei", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.Open("Naisei");
    tourist.Shoot("empty");

    BeginWithEveryone(tourist);
    tourist.Open("Naisei").Submit().Press(Key::Q).Right(2);
    tourist.Shoot("strip").Submit();
    // One officer is already placed; each round moves to another place, opens the strip, changes
    // its order and picks again.
    for (const Key next : {Key::Right, Key::Right, Key::Down, Key::Left}) {
        tourist.Press(next).Submit().Press(Key::Q).Right().Submit();
    }
    tourist.Shoot("filled").Submit();
    // Each order's name in the strip's sort bar.
    for (int order = 0; order < 5; ++order) {
        // Pressed before the check, so order-0 is the order after the one in force.
        tourist.Press(Key::Q);
        tourist.Check(fmt::format("order-{}", order));
    }
});

const TourLeg kForge("town-forge", [](Tourist& tourist) {
    BeginWithEveryone(tourist);
    Game& game = tourist.TheGame();
    tourist.Open("Forge");
    tourist.Shoot().Submit();
    tourist.Shoot("price").Submit().Wait(1);
    tourist.Shoot("reels").WaitFor("postConfirmPanel");
    tourist.Shoot("result").Submit();

    // Stops at one more than the limit, not at the limit, so that the forge has a surplus to sell.
    // The loop ends only because each added item counts as a shield.
    while (game.inventory.CountByType(ItemType::Shield) < InventoryManager::kLimitPerType + 1) {
        game.inventory.AddItemFromParams("s_50001", 3, 17);
    }
    // The last entry of the inventory is handed to the forge as the piece to work on, so this must
    // follow the filling and precede Open.
    game.handOver.menu2.ForgePickedInvId = game.inventory.inventoryList.back().inv_id;
    game.roster.gold = 3000;
    tourist.Open("Forge");
    tourist.Shoot("reforge").Submit().WaitFor("postConfirmPanel");
    tourist.Shoot("last-try").Submit().Up();
    tourist.Shoot("sale").Submit();
    tourist.Shoot("sale-question").Submit();
    tourist.Shoot("message");

    // With no gold at all, the first Submit already brings the refusal.
    game.roster.gold = 0;
    tourist.Open("Forge").Submit();
    tourist.Shoot("no-gold");
});

}  // namespace
}  // namespace gorvane::testing
