/*
 * Walks the game's menus in the tourist's language, stopping at the states most likely to overflow
 * or lack a translation. Each leg starts a campaign, bends the live Game to an extreme, opens a
 * scene and then drives it by key presses, so every press depends on where the earlier ones left
 * the cursor. LongestFirst feeds GatherParty and FillBaggage, which put the widest names on
 * screen. State is changed before the scene that shows it is opened, except where a leg provokes a
 * failure midway.
 */
#include "support/campaign.h"
#include "tour.h"

namespace gorvane::testing {
namespace {

// The result points into `rows`, so that vector must outlive it and must not grow meanwhile.
// Length is `size()`, which counts bytes and not characters. Rows of equal length keep their table
// order, which keeps the choice the same from run to run.
template <class Row>
std::vector<const Row*> LongestFirst(const std::vector<Row>& rows, const std::function<std::string(const Row&)>& name) {
    std::vector<const Row*> sorted;
    sorted.reserve(rows.size());
    for (const Row& row : rows) sorted.push_back(&row);
    std::ranges::stable_sort(sorted, std::greater(), [&](const Row* row) { return name(*row).size(); });
    return sorted;
}

/// Four officers with the longest names, at a high level and hurt; the second has a healer as his sub-commander.
void GatherParty(Tourist& tourist) {
    BeginCampaign(tourist, {.gold = 1234567, .everyOfficer = true});
    Game& game = tourist.TheGame();
    // Everybody leaves the party first, so that only the five picked below are in it.
    for (AllyStatus& ally : game.roster.allyStatusList) ally.party_flag = AllyJob::None;
    // An officer missing from the roster gets an empty name and sinks to the end. The first three
    // can therefore be looked up and dereferenced below, provided the roster holds at least three
    // with a name.
    const auto officers = LongestFirst<AllyData>(game.masterData.allyDataList, [&](const AllyData& row) {
        return game.roster.Find(row.chara_id) ? game.localization.Pick(row.chara_name, row.chara_name_en) : "";
    });
    // The result is used unchecked, so the table must hold an officer whose `skill_10` is "802".
    const auto healer = std::ranges::find(game.masterData.allyDataList, "802", &AllyData::skill_10);

    std::vector party{game.roster.Hero()};
    for (int i = 0; i < 3; ++i) party.push_back(game.roster.Find(officers[i]->chara_id));
    party.push_back(game.roster.Find(healer->chara_id));
    for (AllyStatus* ally : party) {
        ally->party_flag = AllyJob::Party;
        SetLevel(game, *ally, 98);
        // The loss comes off after the level is set, so it is taken from the HP held at level 98.
        ally->currentHP -= ally->init_power * 5;
    }
    // Index 0 is the hero and index 4 the healer; only the three officers between them are added
    // to the bar's order.
    for (int i = 1; i <= 3; ++i) game.gameData.AddPartyDisplayOrderFromBar(party[i]->chara_id);
    // Replaces the Party flag from the loop above, which the healer went through to get the same
    // level and wounds.
    party.back()->party_flag = AllyJob::SubCommander;
    party[3]->subCommanderId = healer->chara_id;
    party[3]->subBonusMag = 12;
}

/// As many of each kind as can be carried, under the longest names.
void FillBaggage(Game& game) {
    const auto items = LongestFirst<ItemData>(game.masterData.itemDataList, [&](const ItemData& row) {
        return game.localization.Pick(row.name, row.name_en);
    });
    const auto prefixes = LongestFirst<PrefixData>(game.masterData.prefixDataList, [&](const PrefixData& row) {
        return game.localization.Pick(row.prefix_name, row.prefix_name_en);
    });
    // Counts start from zero, as the equality test against the limit below expects.
    game.inventory.inventoryList.clear();
    // The second round offers the same items again with the same values, to fill the types that
    // one pass leaves short.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Skips only this item, since later ones may be of a type that still has room.
            if (game.inventory.CountByType(GetItemType(items[i]->item_id)) == InventoryManager::kLimitPerType) continue;
            // The number runs 5, 4, 3, 2, 1 and the prefix cycles through the eight longest, so
            // the pairs repeat only after 40 items. For i = 8 that gives 5 - 3 = 2 with prefix 0.
            // At least eight prefixes must exist.
            game.inventory.AddItemFromParams(items[i]->item_id, 5 - static_cast<int>(i % 5),
                                             prefixes[i % 8]->prefix_id);
        }
    }
}

const TourLeg kFieldMenu("menus-field", [](Tourist& tourist) {
    GatherParty(tourist);
    tourist.Open("Menu1");
    tourist.Shoot().Choose("skillButton").Left();
    tourist.Shoot("ally").Submit();
    // On each row the label is looked for where the cursor stands, then one step right, then one
    // step left. The search ends with the cursor where the label was seen, ready for the Submit
    // that follows.
    tourist.Shoot("skills").PressUntil(Key::Down, [&] {
        if (!tourist.Sees(tourist.TheGame().localization.Tr("Label_Usable"))) tourist.Right();
        if (!tourist.Sees(tourist.TheGame().localization.Tr("Label_Usable"))) tourist.Left();
        return tourist.Sees(tourist.TheGame().localization.Tr("Label_Usable"));
    });
    tourist.Shoot("usable").Submit();
    tourist.Shoot("target").Hold(Key::Enter).Step(3).Release(Key::Enter);
    tourist.Shoot("healing").Wait(1.5f);
    tourist.Shoot("healed").Submit().Cancel(2).Choose("saveButton").Submit();
    tourist.Shoot("save-question").Submit();
    tourist.Shoot("saved").Cancel().Choose("loadButton");
    tourist.Shoot("load").Submit();
    tourist.Shoot("load-question").Cancel(2);
    // The full disk makes the next save fail, and the error line it logs is announced beforehand
    // as expected. Both are undone after the picture, so that a later failure is not excused.
    tourist.Device().disk.full = true;
    tourist.expectedErrors = {"[SaveLoadManager] Save failed"};
    tourist.Choose("saveButton").Down().Submit(2);
    tourist.Shoot("save-failed").Cancel();
    tourist.Device().disk.full = false;
    tourist.expectedErrors.clear();
    tourist.Choose("musicButton");
    tourist.Shoot("settings").Cancel().Choose("quitButton");
    tourist.Shoot("quit").Cancel().Choose("languageButton", Key::Up).Wait(1);
    tourist.Shoot("language");
});

const TourLeg kRefusals("menus-refusals", [](Tourist& tourist) {
    BeginCampaign(tourist, {.heroLevel = 30});
    Game& game = tourist.TheGame();
    AllyStatus& hero = *game.roster.Hero();
    hero.skill_a = game.masterData.GetSkillById(802)->skill_name;  // a heal on all
    hero.currentMP = 0;
    tourist.Open("Menu1");
    // Each command's help, as the cursor passes it.
    int command = 0;
    // The check comes before the exit test, so the exit button's own help is noted too. Numbering
    // starts at help-1.
    tourist.PressUntil(Key::Down, [&] {
        tourist.Check(fmt::format("help-{}", ++command));
        return tourist.Node("exitButton")->IsLit();
    });
    // The walk above ended on the exit button, so the skill button is sought upwards.
    tourist.Choose("skillButton", Key::Up).Submit().Submit();
    tourist.Shoot("no-mp").Down().Submit();
    tourist.Shoot("battle-only").Cancel(2).Choose("equipButton", Key::Up);
    tourist.Check("whose-equipment");
});

const TourLeg kFirstDay("menus-first-day", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.Open("Menu1");
    // Both pictures share a state name but not a file, because the scene's name comes first:
    // Menu1-first-day and Menu2-first-day. The wait keeps the later presses from reaching the old
    // scene.
    tourist.Shoot("first-day").Submit(2).WaitForScene("Menu2").Submit().Right();
    tourist.Shoot("first-day");
});

const TourLeg kEquipment("menus-equipment", [](Tourist& tourist) {
    GatherParty(tourist);
    FillBaggage(tourist.TheGame());
    tourist.Open("Menu2").Submit().Down().Submit(2).Press(Key::E);
    // Five rounds of the same presses, each ending with a move to the next place.
    for (const Key next : {Key::Right, Key::Down, Key::Left, Key::Down, Key::Up}) {
        tourist.Submit().Right().Submit(2).Press(next);
    }
    tourist.Up();
    tourist.Shoot().Submit().Press(Key::E, 3).Down(2);
    tourist.Shoot("list").Up(3).Right();
    tourist.Shoot("list-end").Submit();
    tourist.Shoot("choice").Right().Submit();
    tourist.Shoot("price").Cancel(3).Down(2).Submit().Submit().Right();
    tourist.Shoot("unsellable").Cancel();
    // Each order's name over the list.
    for (int order = 0; order < 7; ++order) {
        // The press comes before the check, so order-0 is one press on from the order the list
        // already had.
        tourist.Press(Key::E);
        tourist.Check(fmt::format("order-{}", order));
    }
});

const TourLeg kLongestEffects("menus-effects", [](Tourist& tourist) {
    BeginCampaign(tourist);
    Game& game = tourist.TheGame();
    // Sorted by the bonus text and not the name; the member pointer serves as the function.
    const auto prefixes = LongestFirst<PrefixData>(game.masterData.prefixDataList, &PrefixData::prefix_bonus);
    game.inventory.inventoryList.clear();
    for (const char* item : {"w_001", "w_102"}) game.inventory.AddItemFromParams(item, 5, prefixes[0]->prefix_id);
    tourist.Open("Menu2").Submit().Down();
    tourist.Shoot("effects").Left();
    tourist.Shoot("effects-right");
});

const TourLeg kPicker("menus-picker", [](Tourist& tourist) {
    BeginCampaign(tourist);
    tourist.TheGame().handOver.menu2.ForgeRerollPickMode = true;
    tourist.Open("Menu2");
    tourist.Shoot("picker");
});

const TourLeg kCarryOver("menus-carry-over", [](Tourist& tourist) {
    BeginCampaign(tourist);
    FillBaggage(tourist.TheGame());
    // The pool is taken from the inventory as it stands, so the baggage must be filled first.
    tourist.TheGame().saves.carryover.SaveCarryoverPoolFromCurrentInventory();
    tourist.Open("ItemTransfer").Down(2).Submit().Down(3);
    tourist.Shoot().Submit().Cancel();
    tourist.Shoot("question");
});

}  // namespace
}  // namespace gorvane::testing
