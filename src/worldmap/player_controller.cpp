/*
 * Walks the hero over the map by running one sequence at a time in `activity`; Update reads input
 * only while that sequence, the fader and scene changes are all at rest. A direction becomes a
 * target cell, which passes through MoveToCell, Hop and ResolveCell, where a step event, a place,
 * a field event and a random battle are tried in that order. The hero's drawn position slides
 * during a hop, while `gridPosition` changes only at its end. A second sequence, `hotkeyGuard`,
 * runs beside the first and holds back submit and cancel but not directions.
 */
#include "worldmap/player_controller.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/state/ids.h"
#include "services/widgets/forced_sale.h"
#include "worldmap/rules/arrival.h"

namespace gorvane {
namespace {

/// In cells.
constexpr float kHopHeight = 0.3f;
/// Counted from the last random encounter.
constexpr int kFirstDangerousStep = 5;
/// In the order of `ui::Direction`.
constexpr std::array<Cell, 4> kStrides{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// A slanting push goes up or down.
std::optional<ui::Direction> Heading(Vec2 stick, float deadzone) {
    // The vertical axis is tested first: with a dead zone of 0.5, (0.9, 0.6) goes up although the
    // push to the right is stronger. The comparisons are strict, so a stick exactly at the dead
    // zone gives no heading.
    if (stick.y > deadzone) return ui::Direction::Up;
    if (stick.y < -deadzone) return ui::Direction::Down;
    if (stick.x < -deadzone) return ui::Direction::Left;
    if (stick.x > deadzone) return ui::Direction::Right;
    return std::nullopt;
}

}  // namespace

// `events` and `fieldEvents` take `map`, which the class declares before them, so it is already
// built when they are.
PlayerController::PlayerController(Game& owner, ui::Ref<> sceneRoot, const EventTables& tables)
    : Screen(owner, std::move(sceneRoot)), events(map, tables), fieldEvents(map, tables) {}

void PlayerController::Start() {
    // Keeps a key still held from the last screen from opening the menu or the overview as soon as
    // the map appears.
    hotkeyGuard = sequences.Start(GuardHotkeys(Tuning("hotkeyGuardSeconds", 0.2f)));

    game.roster.InitializeAllyStatus();
    if (!game.roster.EnsureMainCharaJoinedAndInParty()) {
        log::Error("[PlayerController] 主人公の仲間確定に失敗しました。マスター/JSONをご確認ください。");
    }
    // PlaceHero uses up the marks in the game data, so it runs once for an arrival. The cell is
    // read back from the position set here, so the next line must follow it.
    map.heroPosition = PlaceHero(game, game.Country());
    gridPosition = map.HeroCell();
    if (const Place* finalCastle = game.Country().Find(PlaceKind::Castle, kFinalCastleId)) {
        data.sekigaharaPos = MapPosition::At(finalCastle->cell.Centre());
    }
    view.RefreshIcons();
    Begin(Arrive());
}

std::vector<std::string> PlayerController::PicturesOfArrival(Game& game, const EventTables& tables) {
    std::vector<std::string> pictures = MapView::GroundInFirstView(game);
    std::ranges::move(EventManager::PictureOnMapLoad(game.gameData, tables), std::back_inserter(pictures));
    return pictures;
}

Sequence<> PlayerController::Arrive() {
    // The replayed event can reveal the final castle after Start has already refreshed the icons,
    // so a change of this flag calls for a second refresh.
    const bool wasRevealed = data.specialDungeonRevealed;
    co_await events.ReplayOnMapLoad();
    if (data.specialDungeonRevealed != wasRevealed) view.RefreshIcons();
    // The field menu is where a press on the road leads most often, once what the map showed on arriving is decoded.
    if (!fader.IsLoading() && !game.engine.scenes.HasPendingChanges()) game.engine.scenes.Foresee("Menu1");
    // The flag is cleared before the panel opens, so a later arrival does not show it again.
    if (std::exchange(data.showCastleClearPanel, false)) co_await castleClear.ShowCastleClearPanel();
}

bool PlayerController::IsIdle() const {
    return !activity.IsRunning() && !fader.IsLoading() && !game.engine.scenes.HasPendingChanges();
}

void PlayerController::Update() {
    if (!IsIdle()) return;
    const bool hotkeysEnabled = !hotkeyGuard.IsRunning();
    // A waiting offer goes before any key. Offer clears the pending id, so the same officer is not
    // offered again once the sequence has ended.
    if (recruit.IsPending()) {
        Begin(recruit.Offer());
    } else if (hotkeysEnabled && input.CancelPressedThisFrame()) {
        OnCancelHotkey();
    } else if (hotkeysEnabled && input.SubmitPressedThisFrame()) {
        OpenMenu();
    } else if (const auto heading = Heading(input.ReadNavigate(), map.inputDeadzone)) {
        TryToMove(*heading);
    }
}

void PlayerController::LateUpdate() {
    // A step keeps `activity` running, so IsIdle alone would put the hint out during each hop.
    view.ShowHotkeyHint(isHopping || IsIdle());
    view.Update(GroundPosition());
}

// The frames are counted after the release; counted earlier, they could be over while the key is
// still down. A zero leaves out its own wait, but the wait for the release stays.
Sequence<> PlayerController::GuardHotkeys(float seconds, int framesAfterRelease) {
    if (seconds > 0) co_await Seconds(seconds);
    co_await input.EverythingReleased(map.inputDeadzone);
    if (framesAfterRelease > 0) co_await Frames(framesAfterRelease);
}

void PlayerController::OnCancelHotkey() {
    music.PlayEnterSE();
    // The time is measured from the last accepted press, since an ignored one returns before
    // `lastEscTime` is set. At 0.2 seconds, with a press accepted at 10.0, one at 10.1 is ignored
    // and one at 10.3 opens the overview.
    if (clock.gameTime - lastEscTime < escIgnoreDuration) {
        return log::Info("ESCが短時間で連続押下されたため、今回は無視します");
    }
    lastEscTime = clock.gameTime;
    log::Info("[Update] Esc キー押下。isAllMapOpen={}", false);
    Begin(ShowAllMap());
}

Sequence<> PlayerController::ShowAllMap() {
    co_await allMap.Show();
    // A push that closed the overlay does not also walk the hero, though a stick closes it well inside the dead zone.
    co_await input.EverythingReleased(PlayerInputFacade::kAtRest);
    // After the overlay, a press in the frame right after the release is still the player leaving it.
    hotkeyGuard = sequences.Start(GuardHotkeys(0, 1));
}

void PlayerController::OpenMenu() {
    music.PlayEnterSE();
    map.sound.StoreMusic();
    map.StorePosition();
    data.isDungeonBattle = false;
    LoadScene("Menu1");
}

// The hero turns even when the way is blocked. A blocked push starts no sequence, so it counts no
// step and rolls no encounter.
void PlayerController::TryToMove(ui::Direction direction) {
    view.Face(direction);
    const Cell target = gridPosition + kStrides[static_cast<std::size_t>(direction)];
    if (!game.Country().IsWalkable(target)) return log::Info("障害物があるため移動できません");
    Begin(MoveToCell(target));
}

Sequence<> PlayerController::MoveToCell(Cell target) {
    // Awaited before the step is counted or the hero moves, so he is still on his old cell while
    // this runs.
    co_await CheckInventoryOverflow(
        game, {.inputDeadzone = map.inputDeadzone, .asksOnRelease = true, .cancelHoldsSubmit = true});
    data.stepsSinceLastEncounter = SaturatingAdd(data.stepsSinceLastEncounter, 1);
    // A town, or a castle of our own, leads into the town's menu, whose pictures can be decoded on the way.
    if (const Place* place = game.Country().PlaceAt(target); place && LeadsIntoTown(data, *place)) {
        game.engine.scenes.Foresee("Town");
    }
    co_await Hop(target);
    // Set before ResolveCell, so whatever the new cell starts already finds the new region.
    data.currentRegionID = game.Country().RegionAt(target);
    co_await ResolveCell();
}

Sequence<> PlayerController::Hop(Cell target) {
    const Vec2 start = map.heroPosition;
    isHopping = true;
    // The added height is zero at both ends of the hop and peaks at `kHopHeight` when t is 0.5; at
    // t = 0.25 it is 4 * 0.3 * 0.25 * 0.75 = 0.225 cells.
    co_await Ramp(moveDuration, TimeBase::Game, [&](float t) {
        map.heroPosition = Lerp(start, target.Centre(), t) + Vec2{0, 4 * kHopHeight * t * (1 - t)};
    });
    isHopping = false;
    // GroundPosition reads `gridPosition`, so the cell must change first; the other order would
    // put the hero back where he started.
    gridPosition = target;
    map.heroPosition = GroundPosition();
}

// The first thing that takes the step ends it: after an event or an entered place, neither a field
// event nor an encounter is tried.
Sequence<> PlayerController::ResolveCell() {
    if (co_await events.OnPlayerStep()) co_return view.RefreshIcons();
    if (const Place* place = game.Country().PlaceAt(gridPosition)) {
        const bool entered = co_await places.Enter(*place);
        if (entered && place->kind == PlaceKind::Landmark) view.RefreshIcons();
        if (entered) co_return;
    }
    if (!co_await fieldEvents.TryTriggerOnMove()) RollEncounter();
}

void PlayerController::RollEncounter() {
    // MoveToCell has already counted this step, so after a reset to 0 the first four steps are
    // free and the fifth is the first to roll.
    if (data.stepsSinceLastEncounter < kFirstDangerousStep) {
        return log::Info("[MoveToCell] まだ {} 歩なので敵ロールをスキップ", data.stepsSinceLastEncounter);
    }
    const float roll = game.random.Value();
    log::Info("[MoveToCell] Enemy encounter roll: {}", roll);
    // With a probability of 0.2, a roll of 0.15 starts a battle and one of 0.3 does not.
    if (roll >= enemyEncounterProbability) return;

    log::Info("敵とエンカウント => バトルシーンへ");
    data.stepsSinceLastEncounter = 0;
    map.sound.StoreMusic();
    map.StartFieldBattle();
}

}  // namespace gorvane
