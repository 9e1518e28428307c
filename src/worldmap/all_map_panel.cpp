/*
 * Opens an overview map centred on the hero and closes it at a press. The icons are kept between
 * openings but refreshed at each one.
 */
#include "worldmap/all_map_panel.h"

namespace gorvane {

AllMapPanelController::AllMapPanelController(MapContext& context) : MapPiece(context) {
    allMapPanel->Hide();
    allMapCamera->Put(Find("mapRawImage"), game.Country().Centre());
}

Sequence<> AllMapPanelController::Show() {
    if (!icons) icons.emplace(game, allMapCamera);
    icons->RefreshIcons();
    Find("finalLegend")->SetShown(data.specialDungeonRevealed);
    // The camera is aimed before the panel appears, so no earlier view is shown.
    allMapCamera->LookAt(map.heroPosition);
    allMapPanel->Show();

    // Or the press that opened the overlay would close it.
    co_await NextFrame();
    co_await input.AnyPress();
    music.PlayEnterSE();
    allMapPanel->Hide();
}

}  // namespace gorvane
