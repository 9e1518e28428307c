#pragma once

#include <string>
#include <vector>

#include "platform/ui/camera.h"
#include "services/screen.h"

namespace gorvane {

/// The castles, towns, landmarks and dungeons under one camera, in its child "places". Each is made from the
/// template of its kind, with the camera's `iconSuffix`: "Castle", "CastleSmall". It is named like "Castle12".
class PlaceIcons : public Presenter {
public:
    PlaceIcons(Game& owner, const ui::Ref<ui::Camera>& camera);

    /// Gives the player's castles the state "own". Hides the landmarks already seen, and the final castle until it
    /// is revealed.
    void RefreshIcons();
    bool IsShownAt(Cell cell) const;

private:
    struct Icon {
        const Place& place;
        ui::Ref<> node;
    };

    void WriteNames();
    std::string NameOf(const Place& place) const;

    std::vector<Icon> icons;
};

}  // namespace gorvane
