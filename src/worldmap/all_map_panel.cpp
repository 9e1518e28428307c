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
    allMapCamera->LookAt(map.heroPosition);
    allMapPanel->Show();

    // The large picture takes several frames to decode, so the overlay opens on a small one.
    sharpImage->Hide();
    co_await NextFrame();
    sharpImage->Show();

    co_await input.AnyPress();
    music.PlayEnterSE();
    allMapPanel->Hide();
}

}  // namespace gorvane
