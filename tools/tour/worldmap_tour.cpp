#include "support/campaign.h"
#include "tour.h"
#include "worldmap/rules/dungeon_effects.h"
#include "worldmap/rules/event_tables.h"
#include "worldmap/rules/field_events.h"

namespace gorvane::testing {
namespace {

constexpr int kOwari = 41;

/// The id of the row whose text is the longest in the tourist's language.
template <class Row>
int Longest(Tourist& tourist, const std::vector<Row>& rows, int Row::*id, std::string Row::*ja, std::string Row::*en,
            int lowestId, int highestId) {
    const auto text = tourist.TheGame().localization.IsEnglish() ? en : ja;
    const auto length = [&](const Row& row) {
        return row.*id >= lowestId && row.*id <= highestId ? (row.*text).size() : 0;
    };
    return (*std::ranges::max_element(rows, {}, length)).*id;
}

int LongestShiro(Tourist& tourist, int lowestId, int highestId) {
    return Longest(tourist, tourist.TheGame().strategyData.shiroDataList, &ShiroData::shiro_id, &ShiroData::shiro_name,
                   &ShiroData::shiro_name_en, lowestId, highestId);
}

Tourist& Begin(Tourist& tourist) {
    BeginCampaign(tourist, {.daimyo = kOwari, .gold = 2480, .heroLevel = 12});
    tourist.Data().typewriterEnabled = false;
    return tourist;
}

/// Opens the map beside a place, and steps onto it.
void StepOnto(Tourist& tourist, PlaceKind kind, int id) {
    const WorldMap& country = tourist.TheGame().Country();
    const Cell cell = country.Find(kind, id)->cell;
    for (const auto& [side, key] :
         {std::pair{Cell{0, -1}, Key::Up}, {{0, 1}, Key::Down}, {{-1, 0}, Key::Right}, {{1, 0}, Key::Left}}) {
        if (!country.IsWalkable(cell + side)) continue;
        tourist.Data().encounterPosition = MapPosition::At((cell + side).Centre());
        tourist.Open("MainMap").Press(key).Wait(1);
        return;
    }
}

/// The next step is the third after a conquest.
void MeetEvent(Tourist& tourist, int eventId) {
    tourist.Data().eventCountdownActive = true;
    tourist.Data().eventStepsAfterReturn = 2;
    tourist.Data().pendingEventId = eventId;
    StepOnto(tourist, PlaceKind::Castle, kOwari);
}

const TourLeg kWalk("worldmap-walk", [](Tourist& tourist) {
    Begin(tourist).Open("MainMap");
    tourist.Shoot().Cancel();
    tourist.Shoot("overlay").Cancel();

    StepOnto(tourist, PlaceKind::Castle, LongestShiro(tourist, 1, 91));
    tourist.Shoot("attack");
    StepOnto(tourist, PlaceKind::Landmark, LongestShiro(tourist, 1000, 9999));
    tourist.Shoot("landmark");

    tourist.Data().specialDungeonRevealed = true;
    tourist.Data().turn = 35;
    StepOnto(tourist, PlaceKind::Castle, kOwari + 1);
    tourist.Shoot("refused").Submit().Cancel();
    tourist.Shoot("overlay-revealed");
});

const TourLeg kConquest("worldmap-conquest", [](Tourist& tourist) {
    GameData& data = Begin(tourist).Data();
    data.playerCastleIds = tourist.TheGame().strategyData.shogunateDataList[1].castleIdList;
    data.currentDungeonID = data.selectedShiroId = data.playerCastleIds.back();
    data.showCastleClearPanel = true;
    tourist.Open("MainMap").WaitFor("castleClearPanel/nextMark");
    tourist.Shoot("cleared").Submit();
    tourist.Shoot("shogunate");
});

/// The officer with the longest name offers his service, to a lord who has that much gold.
void MeetRecruit(Tourist& tourist, int gold) {
    BeginCampaign(tourist, {.daimyo = kOwari, .gold = gold});
    tourist.Data().pendingBushoLevel = 12;
    tourist.Data().pendingBushoCharaId =
        Longest(tourist, tourist.TheGame().masterData.allyDataList, &AllyData::chara_id, &AllyData::chara_name,
                &AllyData::chara_name_en, 1, 30000);
    tourist.Open("MainMap").Wait(3);
}

const TourLeg kRecruit("worldmap-recruit", [](Tourist& tourist) {
    MeetRecruit(tourist, 2480);
    tourist.Shoot("recruit").Submit().WaitFor("joinAllyPanel/nextMark");
    tourist.Shoot("recruited");

    // Too little gold sends him on his way, in the longest answer of all.
    MeetRecruit(tourist, 0);
    tourist.Submit().WaitFor("joinAllyPanel/nextMark");
    tourist.Shoot("no-gold");
});

const TourLeg kEvents("worldmap-events", [](Tourist& tourist) {
    Begin(tourist);
    for (const int eventId : {10, 15, 302, 1401}) {
        MeetEvent(tourist, eventId);
        tourist.Shoot(fmt::format("event-{}", eventId));
    }
    tourist.Submit().Wait(1);
    tourist.Shoot("event-1402");

    // Every event's window, once the final castle's is closed, since the map shows that one again until it is.
    tourist.Submit().WaitUntil([&] { return !tourist.IsVisible("EventPanel"); });
    // The rebellion needs a retainer left at home: the one with the longest name.
    Game& game = tourist.TheGame();
    AllyData& rebel = *game.masterData.FindAlly(Longest(tourist, game.masterData.allyDataList, &AllyData::chara_id,
                                                        &AllyData::chara_name, &AllyData::chara_name_en, 1, 30000));
    PutInParty(rebel);
    game.roster.Add(rebel).party_flag = AllyJob::None;
    for (const EventData& event : LoadEventTables(game.dataFiles).eventList) {
        MeetEvent(tourist, event.id);
        if (!tourist.IsVisible("EventPanel")) tourist.Fail(fmt::format("event {} shows no window", event.id));
        tourist.Check(fmt::format("event-{}", event.id));
    }
});

const TourLeg kFieldEvent("worldmap-field", [](Tourist& tourist) {
    Begin(tourist);
    while (!tourist.IsVisible("fieldEventPanel")) {
        tourist.Data().stepsSinceLastEncounter = 0;
        tourist.Data().encounterPosition = MapPosition::At({-1, -12});
        tourist.Open("MainMap").Up().Wait(1);
    }
    tourist.Shoot("field-event");

    // Every page of every field event, in the window that showed one.
    Game& game = tourist.TheGame();
    const ui::Ref<ui::Label> text = tourist.Node<ui::Label>("fieldEventText");
    for (const FieldEventRow& row : LoadEventTables(game.dataFiles).fieldEvents) {
        const std::optional<FieldTokens> tokens = IsBushoEncounter(row) ? std::nullopt : RunFieldAction(game, row);
        if (!tokens) continue;
        const std::vector<std::string> pages =
            FieldEventPages(game.localization.Pick(row.text_ja, row.text_en, Fallback::JapaneseOnly), *tokens);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            text->SetText(pages[page]);
            tourist.Check(fmt::format("field-{}-{}", row.id, page + 1));
        }
    }
});

/// An item too many, met at the start of a step: the grid, and the question that sells one.
const TourLeg kSale("worldmap-sale", [](Tourist& tourist) {
    Game& game = Begin(tourist).TheGame();
    for (const char* weapon : {"w_001", "w_002", "w_003"}) game.inventory.CreateRolledItem(weapon);
    while (game.inventory.CountByType(ItemType::Weapon) <= InventoryManager::kLimitPerType) {
        game.inventory.AddItemFromParams("w_001", 0, 0);
    }
    StepOnto(tourist, PlaceKind::Castle, kOwari);
    tourist.Wait(0.2f).Right();
    tourist.Shoot("sale").Submit().Wait(0.2f);
    tourist.Shoot("sale-question");
});

const TourLeg kDungeon("worldmap-dungeon", [](Tourist& tourist) {
    Game& game = Begin(tourist).TheGame();
    tourist.Data().currentDungeonID =
        std::ranges::max(game.masterData.dungeonDataList, {}, &DungeonData::max_floor).dungeon_id;
    tourist.Open("Dungeon");
    tourist.Shoot();
    // Each message met on the way up.
    int message = 0;
    while (game.handOver.dungeon->CurrentFloor() < game.handOver.dungeon->MaxFloor()) {
        tourist.PressUntil(Key::Enter, [&] {
            if (tourist.Scene() == "Dungeon") tourist.Check(fmt::format("message-{}", ++message));
            return tourist.Scene() == "Battle";
        });
        game.handOver.dungeon->BattleEnd_AdvanceFloor();
        game.engine.scenes.Unload("Battle");
        tourist.WaitForScene("Dungeon");
    }
    tourist.Submit().WaitFor("nextMark");
    tourist.Shoot("top");

    // And what every fortune of the roll would say.
    const ui::Ref<ui::Label> text = tourist.Node<ui::Label>("eventText");
    for (const DungeonEventData& event : game.masterData.dungeonEventDataList) {
        text->SetText(DungeonEventText(game, event));
        tourist.Check(fmt::format("fortune-{}", event.event_id));
    }

    // The last floor's message, up to its battle.
    tourist.PressUntil(Key::Enter, [&] {
        if (tourist.Scene() == "Dungeon") tourist.Check(fmt::format("message-{}", ++message));
        return tourist.Scene() == "Battle";
    });
});

const TourLeg kWarp("worldmap-warp", [](Tourist& tourist) {
    Begin(tourist);
    for (int castle = 16; castle < 60; ++castle) tourist.Data().playerCastleIds.push_back(castle);
    tourist.Open("Warp").Down(2).Right();
    tourist.Shoot().Submit();
    tourist.Shoot("confirm");

    // An officer's start holds no castle to go to.
    tourist.Data().playerCastleIds.clear();
    tourist.Open("Warp");
    tourist.Shoot("none");
});

}  // namespace
}  // namespace gorvane::testing
