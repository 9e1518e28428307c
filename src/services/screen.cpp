/*
 * Ties language handlers to a presenter's life and handles the way back from a facility to a
 * scene.
 */
#include "services/screen.h"

namespace gorvane {

void Presenter::OnLanguageChanged(std::function<void()> handler) {
    Keep(game.localization.OnLanguageChanged.Subscribe(std::move(handler)));
}

void Presenter::ReturnToScene(std::string_view name) const {
    // Set before the load is asked for, so the request is already waiting for the town.
    if (name == "Town" && data.townVisitFromTown) data.showTownOverlayRequest = true;
    LoadScene(name);
}

}  // namespace gorvane
