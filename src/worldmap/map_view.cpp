/*
 * Draws the walking view from the state of the game: ground layers are built once, place icons
 * change on request, and hero, camera, calendar and gold are renewed in each `Update`. The view
 * keeps only the camera's progress; positions and dates are read from the shared context and
 * `GameData`.
 */
#include "worldmap/map_view.h"

#include <array>

#include "core/state/ids.h"
#include "worldmap/rules/arrival.h"
#include "worldmap/rules/conquest.h"

namespace gorvane {
namespace {

// The layout's states, in the order of `ui::Direction` and of `Season`.
constexpr std::array kFacings{"up", "down", "left", "right"};
constexpr std::array kSeasons{"winter", "spring", "summer", "autumn"};

}  // namespace

MapView::MapView(MapContext& context) : MapPiece(context) {
    const ui::Ref<> ground = Find("ground");
    for (const auto& layer : game.Country().layers) ground->Add<ui::Tilemap>("GroundLayer")->SetLayer(layer);
}

// Works without a `MapView`, from the stage's camera unit alone: a unit of 32 makes 640 reference
// pixels 20 world units wide, 10 to each side of the hero. A missing unit, or one that is not
// positive, gives an empty list, which also avoids a division by zero.
std::vector<std::string> MapView::GroundInFirstView(Game& game) {
    const WorldMap& country = game.Country();
    const std::optional<float> unit = game.engine.stage.NumberIn("MainMap", "camera", "unit");
    if (!unit || *unit <= 0) return {};
    // The camera looks at the hero, and shows the whole screen.
    const Vec2 view = ui::kReferenceSize * (1 / *unit);
    const Vec2 hero = HeroArrival(game.gameData, country);
    std::vector<std::string> pictures;
    for (const auto& layer : country.layers) {
        for (std::string& picture : layer->PicturesWithin(Rect::At(hero - view * 0.5f, view))) {
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

void MapView::Face(ui::Direction direction) {
    hero->SetState(kFacings[static_cast<std::size_t>(direction)]);
}

void MapView::RefreshIcons() {
    // An id of 0 is only warned about; the icons are refreshed all the same, so the final castle
    // is still hidden or shown.
    if (data.playerDaimyoId == 0) log::Warning("[CastleIconUpdater] playerDaimyoId 未設定（999 非表示は実行）");
    icons.RefreshIcons();
    LogCastles();
}

void MapView::LogCastles() const {
    const WorldMap& country = game.Country();
    const Place* hidden = data.specialDungeonRevealed ? nullptr : country.Find(PlaceKind::Castle, kFinalCastleId);
    if (hidden) log::Info("[CastleIconUpdater] hide shiro_id=999 at cell ({}, {})", hidden->cell.x, hidden->cell.y);
    log::Info(
        "[CastleIconUpdater] scan cells={0}, castleCells={1}, found999={2}, hidden999={2}, revealed={3}, playerId={4}, "
        "tilemap='castle'",
        country.places.size(), std::ranges::count(country.places, PlaceKind::Castle, &Place::kind), hidden ? 1 : 0,
        data.specialDungeonRevealed, data.playerDaimyoId);
}

void MapView::Update(Vec2 groundPosition) {
    ShowHero();
    Follow(groundPosition);
    ShowCalendarAndGold();
}

// The halo lights when a visible icon stands on the cell nearest to the hero, so during a hop it
// can change before the hero lands.
void MapView::ShowHero() {
    camera->Put(hero, map.heroPosition);
    camera->Put(halo, map.heroPosition);
    halo->SetLit(icons.IsShownAt(map.HeroCell()));
}

// `std::exchange` gives false on the first call only, which makes the camera jump; later calls
// glide. At a speed of 0.125, a target 8 units away is approached by 1 unit, then by 0.875 of the
// remaining 7. The step is per frame, not per second.
void MapView::Follow(Vec2 groundPosition) {
    const Vec2 desired = groundPosition + offset;
    camera->LookAt(std::exchange(initialized, true) ? Lerp(camera->Target(), desired, smoothSpeed) : desired);
}

void MapView::ShowCalendarAndGold() {
    yearText->SetText(std::to_string(YearOf(data.turn)));
    season->SetState(kSeasons[static_cast<std::size_t>(SeasonOf(data.turn))]);
    goldText->SetText(std::to_string(game.roster.gold));
}

}  // namespace gorvane
