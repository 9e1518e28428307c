/*
 * Decides where the hero stands when the map opens. HeroArrival only reads, and takes the first
 * that applies of a start town, a return from a town, a stored encounter position and the selected
 * castle, else the default cell. PlaceHero asks it first and then uses up the marks in the same
 * order, so a change to one order must be made in both.
 */
#include "worldmap/rules/arrival.h"

#include "platform/base/log.h"
#include "worldmap/rules/conquest.h"

namespace gorvane {
namespace {

void SettleHome(GameData& data, const Place& home) {
    data.homeCastlePos = MapPosition::At(home.cell.Centre());
    data.homeCastleInitialized = true;
}

const Place* StartInTown(GameData& data, const WorldMap& map) {
    // The id is used up even when the map has no such town; PlaceHero then goes on to the next
    // source.
    const Place* town = map.Find(PlaceKind::Town, std::exchange(data.newBushoStartTownId, 0));
    if (!town) {
        log::Warning("[PlayerController] 指定の TownTile が見つかりませんでした。従来フローへフォールバックします。");
        return nullptr;
    }
    SettleHome(data, *town);
    // A negative id fails the `>= 0` tests below, so no castle counts as selected.
    data.selectedShiroId = -1;
    data.currentTownID = town->id;
    if (data.startTownId < 1) data.startTownId = town->id;
    // PlaceHero returns right after this without clearing the position, so it stays set after the
    // arrival.
    data.encounterPosition = data.homeCastlePos;
    log::Info("[PlayerController] NewBusho: TownId={} にスポーンしました ({}, {}).", town->id, town->cell.x,
              town->cell.y);
    return town;
}

void AdoptOwnerAsDaimyo(Core& core, int shiroId) {
    const ShiroData* row = core.strategyData.FindShiro(shiroId);
    // An owner of 0 means that there is no daimyo to take over, so the player's id is left as it
    // was.
    if (!row || row->shiro_daimyo == 0) {
        return log::Warning("[PlayerController] shiro_id={} の大名IDが取得できませんでした", shiroId);
    }
    core.gameData.playerDaimyoId = row->shiro_daimyo;
    log::Info("[PlayerController] playerDaimyoId を {} に設定しました", row->shiro_daimyo);
}

const Place* StandAtSelectedCastle(Core& core, const WorldMap& map) {
    GameData& data = core.gameData;
    const Place* castle = map.Find(PlaceKind::Castle, data.selectedShiroId);
    if (!castle) {
        log::Warning("[PlayerController] CastleTile (shiro_id={}) not found.", data.selectedShiroId);
        return nullptr;
    }
    // Home is settled once; selecting another castle later does not move it.
    if (!data.homeCastleInitialized) SettleHome(data, *castle);
    if (data.playerDaimyoId == 0) AdoptOwnerAsDaimyo(core, castle->id);
    return castle;
}

}  // namespace

Vec2 HeroArrival(const GameData& data, const WorldMap& map) {
    const Place* town = data.newBushoStartTownId > 0 ? map.Find(PlaceKind::Town, data.newBushoStartTownId) : nullptr;
    if (town) return town->cell.Centre();
    if (data.townReturnPending) return data.townReturnGrid.Centre();
    if (data.encounterPosition.IsSet()) return data.encounterPosition.Point();
    const Place* castle = data.selectedShiroId >= 0 ? map.Find(PlaceKind::Castle, data.selectedShiroId) : nullptr;
    return castle ? castle->cell.Centre() : kDefaultStart.Centre();
}

Vec2 PlaceHero(Core& core, const WorldMap& map) {
    GameData& data = core.gameData;
    // Must come before the marks are cleared below, or HeroArrival would fall through to a later
    // source.
    const Vec2 arrival = HeroArrival(data, map);
    // The visit to a castle or dungeon that it marked the way back from is over. Kept, it would send a hero who saves
    // from here on back to that castle when he continues, rather than to the one his slot names.
    data.resumePos = MapPosition::None();
    if (data.newBushoStartTownId > 0 && StartInTown(data, map)) return arrival;
    // A stored encounter position is not touched when the return from a town wins, so it is still
    // there for a later arrival.
    if (std::exchange(data.townReturnPending, false)) return arrival;
    if (data.encounterPosition.IsSet()) {
        data.encounterPosition = MapPosition::None();
        return arrival;
    }
    if (data.selectedShiroId >= 0) StandAtSelectedCastle(core, map);
    return arrival;
}

bool LeadsIntoTown(const GameData& data, const Place& place) {
    return place.kind == PlaceKind::Town || (place.kind == PlaceKind::Castle && OwnsCastle(data, place.id));
}

}  // namespace gorvane
