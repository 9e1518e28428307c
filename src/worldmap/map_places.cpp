/*
 * Turns a step onto a place into what that place does: a scene change, a battle, a question or a
 * text to read. `Enter` picks the branch by kind, and castles branch again by who may enter them.
 * Before a scene is loaded, the branches leave in `GameData` what the next scene and the way back
 * need, so those writes have to come before the load. Panels wait for the controls to be released,
 * so that one push does not serve two purposes.
 */
#include "worldmap/map_places.h"

#include "core/state/ids.h"
#include "core/state/special_battle_types.h"
#include "worldmap/rules/conquest.h"

namespace gorvane {

std::string CastleName(const Core& core, int shiroId, std::string_view fallbackKey) {
    const std::string name = core.strategyData.GetShiroDisplayName(shiroId, core.localization.Current());
    return name.empty() ? core.localization.Tr(fallbackKey) : name;
}

Sequence<bool> MapPlaces::Enter(const Place& place) {
    switch (place.kind) {
        case PlaceKind::Castle: co_await EnterCastle(place); break;
        case PlaceKind::Town: EnterTown(place.id); break;
        case PlaceKind::Dungeon: EnterDungeon(place.id); break;
        case PlaceKind::Landmark:
            if (data.visitedMeishoIds.contains(place.id)) co_return false;
            co_await VisitLandmark(place);
            break;
    }
    co_return true;
}

Sequence<> MapPlaces::EnterCastle(const Place& castle) {
    // `LoadDungeon` does not set this id, so an attack relies on it being set here. The final
    // battle puts it back to 0 in `StartFieldBattle`.
    data.currentDungeonID = castle.id;
    // Tested before ownership and attack, so the final castle never reaches those branches. Until
    // it is revealed, and once the data is marked as cleared, stepping on it starts nothing.
    if (castle.id == kFinalCastleId) {
        if (data.specialDungeonRevealed && !data.isClearedData) StartFinalBattle();
    } else if (OwnsCastle(data, castle.id)) {
        VisitOwnCastle(castle);
    } else if (CanAttack(game, castle.id)) {
        co_await PromptAttack(castle.id);
    } else {
        co_await RefuseAttack();
    }
}

// The way back is noted as the castle's own cell, with a flag that a return is due, where a town
// tile stores the hero's position instead.
void MapPlaces::VisitOwnCastle(const Place& castle) {
    data.selectedShiroId = castle.id;
    data.townReturnGrid = castle.cell;
    data.townReturnPending = true;
    music.PlaySystemSE(dungeonEnterSEClip);
    LoadTown(false);
}

// `FreshPress` first waits for a release, so the push that ran into the castle does not close the
// panel. The last wait keeps the closing push from walking the hero on.
Sequence<> MapPlaces::RefuseAttack() {
    cantAttackPanel.Show();
    co_await cantAttackPanel.FreshPress();
    cantAttackPanel.Hide();
    co_await cantAttackPanel.AllReleased();
}

Sequence<> MapPlaces::PromptAttack(int shiroId) {
    attackText->SetText(AttackPrompt(shiroId));
    attackChoice.Open("");
    attackCastlePanel.Show();
    // The castle's climb is decoded while the player decides.
    game.engine.scenes.Foresee("Dungeon");
    // The push that brought the hero here must not move the cursor to No.
    co_await attackCastlePanel.AllReleased();
    if (co_await SaysYes(attackChoice)) {
        // Written only after a Yes, so a declined castle leaves the earlier target as it was.
        data.targetShiroId = shiroId;
        LoadDungeon();
    } else {
        co_await attackCastlePanel.FreshPress();
        attackCastlePanel.Hide();
        // The road leads to the field menu again, rather than into the castle that was let be.
        game.engine.scenes.Foresee("Menu1");
        // A push that closed the panel does not also walk the hero.
        co_await attackCastlePanel.AllReleased();
    }
}

// The owner's line appears only if the castle is known, its `shiro_daimyo` is not 0 and the owner
// has a name. Otherwise the prompt is the question alone, with the fallback text for a castle that
// has no name.
std::string MapPlaces::AttackPrompt(int shiroId) const {
    const ShiroData* castle = game.strategyData.FindShiro(shiroId);
    const DaimyoData* owner =
        castle && castle->shiro_daimyo != 0 ? game.strategyData.FindDaimyo(castle->shiro_daimyo) : nullptr;
    std::string ownerLine = owner ? game.localization.Pick(owner->daimyo_name, owner->daimyo_name_en) : "";
    if (!ownerLine.empty()) ownerLine = Format(WithLineBreaks(Tr("Main_AttackPrompt_Owner")), ownerLine);
    return ownerLine + Format(Tr("Main_AttackPrompt_WithName"), CastleName(game, shiroId, "Main_ThisCastle")) + "\n\n";
}

void MapPlaces::StartFinalBattle() {
    log::Info("[PlayerController] shiro_id=999: 特別バトルへ遷移");
    map.sound.StoreMusic();
    // The battle's type and the emptied enemy string must be in place before `StartFieldBattle`
    // begins the fade to the battle.
    data.fixedEnemyString.clear();
    data.specialBattleType = kFinalBattle;
    map.StartFieldBattle();
}

void MapPlaces::EnterTown(int townId) {
    log::Info("[PlayerController] 町タイルを踏みました townID={}", townId);
    data.currentTownID = townId;
    data.showTownOverlayRequest = true;
    map.StorePosition();
    LoadTown(true);
}

// Shared by both ways into a town: `fromTownTile` is true for a town's tile and false for the
// player's own castle.
void MapPlaces::LoadTown(bool fromTownTile) {
    map.sound.StoreMusic();
    data.shouldAutoRunInn = true;
    data.townVisitFromTown = fromTownTile;
    LoadScene("Town");
}

void MapPlaces::EnterDungeon(int dungeonId) {
    log::Info("[PlayerController] ダンジョンタイルを踏みました dungeonID={}", dungeonId);
    data.currentDungeonID = dungeonId;
    map.sound.StoreMusic();
    LoadDungeon();
}

void MapPlaces::LoadDungeon() {
    music.PlaySystemSE(dungeonEnterSEClip);
    map.StorePosition();
    // Copies what `StorePosition` has just written, so the two lines cannot change places.
    data.resumePos = data.encounterPosition;
    data.isDungeonBattle = true;
    LoadScene("Dungeon");
}

// The text falls back twice: without a row it is "Meisho", and with an empty name it is the id,
// such as "ID:12". A missing image becomes "standard".
Sequence<> MapPlaces::VisitLandmark(const Place& landmark) {
    const ShiroData* row = game.strategyData.FindShiro(landmark.shiroRefId);
    std::string text =
        row ? game.localization.Pick(row->shiro_name, row->shiro_name_en, Fallback::JapaneseOnly) : "Meisho";
    if (text.empty()) text = fmt::format("ID:{}", landmark.id);
    co_await ShowMeishoPanel(row && !row->shiro_image.empty() ? row->shiro_image : "standard", WithLineBreaks(text));
    // Only after the panel is closed does the landmark count as seen, and from then on `Enter`
    // answers false for it.
    data.visitedMeishoIds.insert(landmark.id);
}

Sequence<> MapPlaces::ShowMeishoPanel(std::string image, std::string text) {
    meishoPanel.Open(fmt::format("Images/EventMap/{}", FileStem(image)));
    // `Hush` leaves the music off, so the `Resume` at the end has to be reached on every way out
    // of here.
    co_await map.sound.Hush(meishoSEClip);
    co_await meishoPanel.Type(std::move(text));
    co_await meishoPanel.AllReleased();
    co_await meishoPanel.ButtonPress();
    meishoPanel.Hide();
    map.sound.Resume();
}

}  // namespace gorvane
