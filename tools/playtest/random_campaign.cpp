#include "random_campaign.h"

#include <algorithm>
#include <array>

#include "platform/base/numbers.h"
#include "services/country/world_map.h"
#include "support/campaign.h"

namespace gorvane::testing {
namespace {

struct Extent {
    int conquests;
    int level;
    int recruits;
    int items;
    int gold;
};

/// The late campaign is a few conquests from its end, with every kind of item full.
constexpr std::array<Extent, 3> kExtents{{{0, 3, 1, 5, 500}, {40, 30, 30, 80, 20'000}, {90, 90, 300, 400, INT_MAX}}};

int AnyHouse(const Core& core, Random& random) {
    for (;;) {
        const int id = random.Pick(core.strategyData.daimyoDataList).daimyo_id;
        if (id != kCustomHeroDaimyoId && id != kOrdinaryOfficerDaimyoId && id != kFinalCastleId) return id;
    }
}

void Conquer(Core& core, int count, Random& random) {
    GameData& data = core.gameData;
    std::vector<DaimyoData> rivals = core.strategyData.daimyoDataList;
    while (!rivals.empty() && data.turn <= count) {
        const auto rival = rivals.begin() + random.Range(0, Count(rivals));
        ShiroData* castle = core.strategyData.FindShiro(rival->daimyo_shiro_id);
        if (castle && castle->shiro_id != kFinalCastleId && castle->shiro_daimyo == rival->daimyo_id &&
            rival->daimyo_id != data.playerDaimyoId) {
            castle->shiro_daimyo = data.playerDaimyoId;
            data.playerCastleIds.push_back(castle->shiro_id);
            data.dungeonClearDict[castle->shiro_id] = true;
            data.defeatedDaimyoIds.insert(rival->daimyo_id);
            core.roster.ReleaseBushoFromDaimyo(rival->daimyo_id);
            ++data.turn;
        }
        rivals.erase(rival);
    }
}

void Recruit(Core& core, const Extent& extent, Random& random) {
    for (int i = 0; i < extent.recruits; ++i) {
        AllyData& row = random.Pick(core.masterData.allyDataList);
        if (row.nakama_flag == 1) continue;
        row.nakama_flag = 1;
        row.shikanID = core.gameData.playerDaimyoId;
        SetLevel(core, core.roster.Add(row), random.Range(1, extent.level + 1));
    }
    core.roster.RecalculateWeaponTypeCollectionBonuses();
    core.roster.RefreshAllFinalStats();
}

void Collect(Core& core, int count, Random& random) {
    for (int i = 0; i < count; ++i) {
        const std::string id = random.Pick(core.masterData.itemDataList).item_id;
        if (core.inventory.CountByType(GetItemType(id)) < InventoryManager::kLimitPerType) {
            core.inventory.CreateRolledItem(id);
        }
    }
}

}  // namespace

void BeginRandomCampaign(Player& player, Progress progress, Random& random) {
    Game& game = player.TheGame();
    const Extent& extent = kExtents[static_cast<std::size_t>(progress)];
    BeginCampaign(player, {.daimyo = AnyHouse(game, random),
                           .gold = extent.gold - random.Range(0, 500),
                           .heroLevel = extent.level,
                           .partyLevel = random.Range(1, extent.level + 1),
                           .difficulty = static_cast<GameDifficulty>(random.Range(0, 2))});
    Conquer(game, extent.conquests - random.Range(0, progress == Progress::Late ? 3 : 30), random);
    Recruit(game, extent, random);
    Collect(game, extent.items, random);
    game.gameData.battleSpeedMode = random.Range(0, 2);
    game.gameData.typewriterEnabled = random.Range(0, 2) == 0;
}

Key StandBesideRandomPlace(Game& game, Random& random) {
    constexpr std::array<std::pair<Cell, Key>, 4> kApproaches{
        {{{0, -1}, Key::Up}, {{0, 1}, Key::Down}, {{1, 0}, Key::Left}, {{-1, 0}, Key::Right}}};
    constexpr std::array kKinds{PlaceKind::Castle, PlaceKind::Castle, PlaceKind::Town, PlaceKind::Landmark};
    const WorldMap& country = game.Country();
    const PlaceKind kind = random.Pick(kKinds);
    const bool hostile = kind == PlaceKind::Castle && random.Range(0, 4) > 0;
    // The wish is given up in the end, as a late campaign may have no hostile castle left.
    for (int tries = 0;; ++tries) {
        const Place& place = random.Pick(country.places);
        const auto& [side, key] = random.Pick(kApproaches);
        const bool wanted =
            place.kind == kind && !(hostile && std::ranges::count(game.gameData.playerCastleIds, place.id));
        if (!country.IsWalkable(place.cell + side) || (!wanted && tries < 2000)) continue;
        game.gameData.encounterPosition = MapPosition::At((place.cell + side).Centre());
        return key;
    }
}

}  // namespace gorvane::testing
