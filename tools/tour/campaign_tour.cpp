/*
 * Walks through the screens around a campaign: the opening, the title and its save slots, the
 * three ways to choose a hero, and the endings. Each leg registers itself and is walked in each
 * language with a Tourist of its own, so what it saves or changes is set up within the leg. Shoot
 * takes a picture and notes the faults, while Check only notes them, which suits long series. Many
 * steps depend on where the cursor stands, so a changed layout changes the keys needed.
 */
#include "campaign/rules/campaign_starts.h"
#include "support/campaign.h"
#include "tour.h"

namespace gorvane::testing {
namespace {

constexpr int kLongNamedHouse = 71;

const TourLeg kOpening("campaign-opening", [](Tourist& tourist) {
    tourist.WaitFor("Logo2").Wait(1);
    tourist.Shoot("logo").WaitFor("manualPanel/pressPrompt");
    tourist.Shoot("controls").Submit().WaitForScene("PreTitle").Wait(3);
    // The scene runs on by itself, so the pictures are placed by time alone: one every 6.4
    // seconds, after the first 3.
    for (const char* shot : {"capital", "armies", "pass", "dawn"}) tourist.Shoot(shot).Wait(6.4f);
    tourist.Shoot("logo");
});

const TourLeg kFirstRun("campaign-first-run", [](Tourist& tourist) {
    // The panel is awaited only after the stored choice is gone, as it asks for a language that
    // has not been chosen yet.
    tourist.TheGame().settings.DeleteKey(Localization::kLanguageSetting);
    tourist.WaitFor("languagePanel").Wait(0.5f);
    tourist.Shoot("language");
});

const TourLeg kPhoneOpening("campaign-opening-phone",
                            [](Tourist& tourist) {
                                tourist.WaitFor("manualIOSPanel/pressPrompt");
                                tourist.Shoot("phone");
                            },
                            {.phone = true});

const TourLeg kTitle("campaign-title", [](Tourist& tourist) {
    BeginCampaign(tourist, {.daimyo = kLongNamedHouse, .heroLevel = 34, .difficulty = GameDifficulty::Hard});
    // Without the save the later pictures would show an empty slot. Throwing ends the leg, and the
    // message is reported as its fault.
    if (!tourist.TheGame().saves.SaveGame(1, true)) throw std::runtime_error("could not save");
    tourist.Open("Title");
    tourist.Shoot("asleep").Submit();
    // With no state, the picture is named after the scene and the language alone.
    tourist.Shoot().Submit();
    tourist.Shoot("slots").Submit();
    tourist.Shoot("load").Cancel(2).Right().Submit();
    tourist.Shoot("settings").Cancel().Right().Submit();
    tourist.Shoot("difficulty").Cancel();
    // Picks the button of the language already in use, so the pictures that follow stay in the
    // language they are named for.
    tourist.Click(tourist.TheGame().localization.Pick("japaneseLangButton", "englishLangButton"));
    tourist.Shoot("language");

    // The longest slot: that house, cleared on Hard, last at the castle with the longest name.
    Game& game = tourist.TheGame();
    const auto name = [&](const ShiroData& castle) {
        const bool held = castle.shiro_id >= 1 && castle.shiro_id <= 91;  // not a landmark, nor the last battle's
        return held ? game.strategyData.GetShiroDisplayName(castle.shiro_id, game.localization.Current()).size() : 0;
    };
    // Has to be set before saving, since the slot shows what was saved. Castles outside the range
    // count as 0 and are not chosen while any other has a name.
    tourist.Data().selectedShiroId = std::ranges::max(game.strategyData.shiroDataList, {}, name).shiro_id;
    if (!game.saves.SaveGame(2, true)) throw std::runtime_error("could not save");
    tourist.Open("Title").Submit(2);
    tourist.Check("longest-slot");
});

const TourLeg kDaimyo("campaign-daimyo", [](Tourist& tourist) {
    // Recorded before the screen opens, so that the mark and the long name are seen together.
    tourist.TheGame().saves.progress.TryAddMasterClearedDaimyo(kLongNamedHouse);
    // The houses stand three to a row: number 71 is 70 / 3 = 23 rows down and 70 % 3 = 1 to the
    // right.
    tourist.Open("DaimyoSelect2").Down((kLongNamedHouse - 1) / 3).Right((kLongNamedHouse - 1) % 3);
    tourist.Shoot().Submit();
    tourist.Shoot("house").Open("DaimyoSelect2").Up().Right().Submit();
    tourist.Shoot("officer").Cancel().Right().Submit();
    tourist.Shoot("hero");

    // Opens the screen afresh to bring the cursor back to its start. Submitting opens the panel
    // that CheckBiographies then fills with one lord after another.
    tourist.Open("DaimyoSelect2").Submit();
    std::vector<int> lords;
    for (const DaimyoData& house : tourist.TheGame().strategyData.daimyoDataList) lords.push_back(house.chara_id);
    CheckBiographies(tourist, "retsudenPanel", lords);
});

const TourLeg kOfficer("campaign-officer", [](Tourist& tourist) {
    tourist.Open("IppanBusho").Right();
    tourist.Shoot().Submit();
    tourist.Shoot("hero").Submit().Press(Key::E, 2).Down(4);
    tourist.Shoot("mates").Submit();
    tourist.Shoot("pair").Submit().WaitForScene("TownSelect");
    // The picture comes before the move, so picture 1 shows the town where the cursor begins.
    for (int town = 1; town <= 8; ++town) tourist.Shoot(std::to_string(town)).Down();
    tourist.Submit();
    tourist.Shoot("question");

    tourist.Open("IppanBusho").Submit();
    std::vector<int> offered;
    // Uses the game's own rule for who is offered, so the check follows when that rule changes.
    for (const AllyData* row : BuildIppanBushoPool(tourist.TheGame().masterData)) offered.push_back(row->chara_id);
    CheckBiographies(tourist, "RetsudenPanel", offered);
});

const TourLeg kCreator("campaign-creator", [](Tourist& tourist) {
    tourist.Open("NewBusho").Right();
    tourist.Shoot("1-type").Submit(2);
    tourist.Shoot("2-reels").Submit(2);
    tourist.Shoot("3-stats").Submit().Down();
    tourist.Shoot("4-weapon").Submit();
    tourist.Shoot("5-reel").Submit();
    tourist.Shoot("6-skill").Submit().Right(2);
    tourist.Shoot("7-picture").Submit().Type(tourist.TheGame().localization.Pick("勅使河原武蔵", "Teshigawara"));
    tourist.Shoot("name").Edit({TextEdit::Kind::Submit});
    // Filled only now, so that the steps before it run as usual and just the last one fails to
    // save.
    tourist.Device().disk.full = true;
    tourist.Shoot("8-final").Submit();
    tourist.Shoot("unsaved").log.Clear();
});

/// A created hero may be named as widely as the creator allows: six full-width characters, or twelve others.
const TourLeg kWidestName("campaign-widest-name", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 30, .partyLevel = 30});
    Game& game = tourist.TheGame();
    AllyData& row = *game.masterData.FindAlly(tourist.Data().mainCharaId);
    // Both names are set, so the wide one appears whichever language is picked.
    row.chara_name = row.chara_name_en = game.localization.Pick("勅使河原武蔵", "WWWWWWWWWWWW");
    row.chara_name_kana.clear();
    // The roster entry has a name field of its own, so changing the row is not enough.
    game.roster.Hero()->chara_name = row.chara_name;
    for (const char* scene : {"Menu1", "Menu2", "BushoList", "Bar", "Training"}) {
        tourist.Open(scene);
        tourist.Check("widest");
    }
    tourist.Data().isDungeonBattle = true;
    tourist.Data().fixedEnemyString = "102_4_8";
    tourist.Open("Tutorial").Open("Battle");
    tourist.Check("widest");
});

/// Shoots every slide of one ending.
void WalkSlides(Tourist& tourist, const std::string& ending) {
    tourist.TheGame().handOver.endingContext.EndingId = ending;
    tourist.Open("Ending");
    // Ends when the slide show is hidden, so endings may differ in their number of slides.
    // Pictures are numbered from 1 within each ending.
    for (int slide = 1; tourist.IsVisible("slideShow"); ++slide)
        tourist.Shoot(fmt::format("{}-{}", ending, slide)).Submit();
}

const TourLeg kEnding("campaign-ending", [](Tourist& tourist) {
    // With the typewriter off, the text stands complete when the picture is taken.
    BeginCampaign(tourist, {.daimyo = kLongNamedHouse}).Data().typewriterEnabled = false;
    for (const char* ending : {"End_1", "End_2", "End_3", "End_4", "HonnoujiBad", "End_99"})
        WalkSlides(tourist, ending);
    // The credits follow the last ending walked above, so they are photographed after the loop, at
    // four-second intervals.
    for (int credit = 1; credit <= 4; ++credit) tourist.Shoot(fmt::format("credits-{}", credit)).Wait(4);
    tourist.Submit().WaitFor("endingSavePanelRoot");
    tourist.Shoot("slots").Submit();
    tourist.Shoot("question");

    tourist.Device().disk.full = true;
    // Must be set before the key is pressed, because each line is judged as it is logged. It is
    // compared with the beginning of the line.
    tourist.expectedErrors = {"[SaveLoadManager] Save failed"};
    tourist.Submit();
    tourist.Shoot("save-failed");
});

}  // namespace
}  // namespace gorvane::testing
