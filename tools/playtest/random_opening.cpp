/*
 * Chooses where a round of random input starts and brings the game there. Most openings first
 * build a random campaign, then change the few fields that lead to the wanted situation, and last
 * open a scene or step into a place on the map. That order matters, since the campaign must exist
 * before it is changed, and the changes must be in place before the scene opens. An opening that
 * cannot be set up throws, which the round reports as a fault.
 */
#include "random_opening.h"

#include <algorithm>
#include <array>

#include "campaign/rules/campaign_starts.h"
#include "random_campaign.h"
#include "services/country/world_map.h"
#include "worldmap/rules/conquest.h"
#include "worldmap/rules/event_decision.h"
#include "worldmap/rules/event_tables.h"
#include "worldmap/rules/special_battles.h"

namespace gorvane::testing {
namespace {

// The side is where the hero stands, as an offset from the place, and the key walks him from there
// into it. For a place at 10, 5 the side 0, -1 puts him at 10, 4, and Up leads in, so y grows
// upwards on the map.
struct Approach {
    Cell side;
    Key key;
};

constexpr std::array<Approach, 4> kApproaches{
    {{{0, -1}, Key::Up}, {{0, 1}, Key::Down}, {{1, 0}, Key::Left}, {{-1, 0}, Key::Right}}};

/// Takes the step into one of the places that are wanted, or into any when there is none such.
void WalkInto(Player& player, Random& random, const std::function<bool(const Place&)>& isWanted) {
    const WorldMap& country = player.TheGame().Country();
    std::vector<Place> places;
    std::ranges::copy_if(country.places, std::back_inserter(places), isWanted);
    // The fallback keeps a round going when a campaign has no such place, for example no hostile
    // castle left.
    const Cell cell = (places.empty() ? random.Pick(country.places) : random.Pick(places)).cell;

    std::vector<Approach> ways;
    std::ranges::copy_if(kApproaches, std::back_inserter(ways),
                         [&](const Approach& way) { return country.IsWalkable(cell + way.side); });
    // Castles and other places may be hemmed in, so only walkable neighbours count, and having
    // none is an error rather than a start inside a wall.
    if (ways.empty()) throw std::runtime_error(fmt::format("no way leads to the place at {}, {}", cell.x, cell.y));
    const Approach way = random.Pick(ways);
    // Set before the map opens, so that he begins beside the place and a single key press enters
    // it.
    player.Data().encounterPosition = MapPosition::At((cell + way.side).Centre());
    player.Open("MainMap").Press(way.key);
}

// Nothing to do: the player is left as it was made, and the round's first frame is the launch.
void AtFirstLaunch(Player& /*player*/, Random& /*random*/) {}

/// With saves to continue, and items to carry over.
void AfterFinishedCampaign(Player& player, Random& random) {
    BeginRandomCampaign(player, random);
    SaveLoadManager& saves = player.TheGame().saves;
    // The saves and the pool are written from the running campaign, so this has to come before the
    // restart. The first that fails stops the rest.
    if (!saves.SaveGame(1) || !saves.SaveGame(2, true) || !saves.carryover.SaveCarryoverPoolFromCurrentInventory()) {
        throw std::runtime_error("the campaign could not be saved");
    }
    saves.progress.TryUpdateMasterLap(1);
    player.Restart();
}

void AtStartWithoutHouse(Player& player, Random& random) {
    // Half of these starts follow a finished campaign, so that both an empty and a filled
    // carry-over pool are met.
    if (random.Range(0, 2) == 0) AfterFinishedCampaign(player, random);
    PrepareNewGame(player.TheGame(), GameDifficulty::Normal);
    // The second condition is asked only when the draw allows it, and its refusal leads to the
    // other start, so IppanBusho opens in at most half of the cases.
    if (random.Range(0, 2) == 0 && PrepareIppanBushoStart(player.TheGame())) {
        player.Open("IppanBusho");
    } else {
        PrepareNewBushoStart(player.TheGame());
        player.Open("NewBusho");
    }
}

void AtAnyPlace(Player& player, Random& random) {
    BeginRandomCampaign(player, random);
    // The 1 is added because Range leaves out its upper bound, and Dungeon should be drawn too.
    const auto kind = static_cast<PlaceKind>(random.Range(0, static_cast<int>(PlaceKind::Dungeon) + 1));
    WalkInto(player, random, [&](const Place& place) { return place.kind == kind; });
}

void AtHostileCastle(Player& player, Random& random) {
    BeginRandomCampaign(player, random);
    WalkInto(player, random, [&](const Place& place) {
        // Ownership is read when the places are filtered, after the random campaign has made its
        // conquests.
        return place.kind == PlaceKind::Castle && place.id != kFinalCastleId && !OwnsCastle(player.Data(), place.id);
    });
    player.Submit();
}

void AtFinalBattle(Player& player, Random& random) {
    BeginRandomCampaign(player, random);
    // The final castle is opened up by hand, so the last battle can be met even with an early
    // campaign's party.
    player.Data().specialDungeonRevealed = ChooseFinalOpponent(player.TheGame());
    WalkInto(player, random, [](const Place& place) { return place.id == kFinalCastleId; });
}

void AtCampaignEvent(Player& player, Random& random) {
    BeginRandomCampaign(player, random);
    const EventTables tables = LoadEventTables(player.TheGame().dataFiles);
    StartEventCountdown(player.Data(), random.Pick(tables.eventList).id);
    // Set after the countdown has started, so that this short count stands whatever the call put
    // there.
    player.Data().eventStepsAfterReturn = 2;
    WalkInto(player, random, [](const Place&) { return true; });
}

void InFacility(Player& player, Random& random) {
    // Bar is drawn two times in five, the others once in five.
    constexpr std::array kFacilities{"Bar", "Bar", "Forge", "Training", "Naisei"};
    BeginRandomCampaign(player, random);
    player.Open(random.Pick(kFacilities));
}

void AtEnding(Player& player, Random& random) {
    constexpr std::array kEndings{"End_1", "End_2", "End_3", "End_4", "End_99", "HonnoujiBad"};
    BeginRandomCampaign(player, random);
    player.TheGame().handOver.endingContext.EndingId = random.Pick(kEndings);
    player.Open("Ending");
}

/// One that is listed twice is twice as likely.
constexpr std::array kOpenings{
    AtFirstLaunch,   AfterFinishedCampaign, AtStartWithoutHouse, AtStartWithoutHouse, AtAnyPlace,
    AtAnyPlace,      AtHostileCastle,       AtHostileCastle,     AtHostileCastle,     AtFinalBattle,
    AtCampaignEvent, AtCampaignEvent,       AtCampaignEvent,     InFacility,          InFacility,
    AtEnding};

}  // namespace

// Every opening has the same signature, so one draw from the table is also the call. A hostile
// castle, for example, comes up three times in sixteen.
void OpenAtRandom(Player& player, Random& random) {
    random.Pick(kOpenings)(player, random);
}

}  // namespace gorvane::testing
