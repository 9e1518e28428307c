/*
 * Builds a campaign directly in the game's data, without playing up to it. One of three extents is
 * drawn and sets the bounds for everything after it. The campaign is begun and the hero placed,
 * then castles are conquered, officers recruited and items collected, all on the same game and
 * from the same random stream, so one seed gives one campaign.
 */
#include "random_campaign.h"

#include <algorithm>
#include <array>

#include "services/country/world_map.h"
#include "support/campaign.h"
#include "worldmap/rules/arrival.h"
#include "worldmap/rules/conquest.h"

namespace gorvane::testing {
namespace {

struct Extent {
    int fewestConquests;
    int mostConquests;
    // The hero gets exactly this level; the party and the recruits get anything from 1 up to it.
    int level;
    // Draws, not results: an officer drawn twice joins once, so the roster usually grows by less.
    // The same goes for items of a kind that is already full.
    int recruits;
    int items;
    // The most he can start with. Up to 499 is taken off, never added, so INT_MAX cannot overflow,
    // and 500 leaves at least 1.
    int gold;
};

/// The late campaign is a few conquests from its end, with every kind of item full.
constexpr std::array<Extent, 3> kExtents{
    {{0, 2, 8, 3, 5, 500}, {7, 36, 40, 30, 80, 20'000}, {88, 89, 95, 300, 400, INT_MAX}}};

int AnyHouse(const Core& core, Random& random) {
    for (;;) {
        const int id = random.Pick(core.strategyData.daimyoDataList).daimyo_id;
        if (id != kCustomHeroDaimyoId && id != kOrdinaryOfficerDaimyoId && id != kFinalCastleId) return id;
    }
}

void Conquer(Game& game, int count, Random& random) {
    GameData& data = game.gameData;
    std::vector<int> castles;
    for (const Place& place : game.Country().places) {
        if (place.kind == PlaceKind::Castle && place.id != kFinalCastleId) castles.push_back(place.id);
    }
    // Each conquest moves the turn on by one, so from turn 1 a count of 2 takes two castles and
    // ends at turn 3. An owned castle is drawn again without a turn passing, so enough others must
    // be left.
    while (data.turn <= count) {
        const int castle = random.Pick(castles);
        if (OwnsCastle(data, castle)) continue;
        ConquerCastle(game, castle);
        ++data.turn;
    }
}

void Recruit(Core& core, const Extent& extent, Random& random) {
    for (int i = 0; i < extent.recruits; ++i) {
        AllyData& row = random.Pick(core.masterData.allyDataList);
        if (row.nakama_flag == 1) continue;
        // Marks the row as taken, so that a later draw of it is skipped rather than added twice.
        row.nakama_flag = 1;
        SetLevel(core, core.roster.Add(row), random.Range(1, extent.level + 1));
    }
    // Once, over the whole roster, rather than after each recruit.
    core.roster.RecalculateWeaponTypeCollectionBonuses();
    core.roster.RefreshAllFinalStats();
}

void Collect(Core& core, int count, Random& random) {
    for (int i = 0; i < count; ++i) {
        const std::string id = random.Pick(core.masterData.itemDataList).item_id;
        // A kind may reach the limit but not pass it, as a kind over the limit is what forces a
        // sale.
        if (core.inventory.CountByType(GetItemType(id)) < InventoryManager::kLimitPerType) {
            core.inventory.CreateRolledItem(id);
        }
    }
}

}  // namespace

void BeginRandomCampaign(Player& player, Random& random) {
    Game& game = player.TheGame();
    const Extent& extent = random.Pick(kExtents);
    BeginCampaign(player, {.daimyo = AnyHouse(game, random),
                           .gold = extent.gold - random.Range(0, 500),
                           .heroLevel = extent.level,
                           .partyLevel = random.Range(1, extent.level + 1),
                           .difficulty = static_cast<GameDifficulty>(random.Range(0, 2))});
    // The first arrival on the map is what makes the starting castle home.
    PlaceHero(game, game.Country());
    Conquer(game, random.Range(extent.fewestConquests, extent.mostConquests + 1), random);
    Recruit(game, extent, random);
    Collect(game, extent.items, random);
    game.gameData.battleSpeedMode = random.Range(0, 2);
    game.gameData.typewriterEnabled = random.Range(0, 2) == 0;
}

}  // namespace gorvane::testing
