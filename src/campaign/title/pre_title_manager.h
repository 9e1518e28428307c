#pragma once

#include "platform/scene/timeline.h"
#include "services/screen.h"

namespace gorvane {

/// The scene "PreTitle": a short film, which a fresh press skips.
class PreTitleManager : public Screen {
public:
    using Screen::Screen;
    void Start() override;

private:
    Sequence<> SkipOnFreshInput();
    bool AllReleased() const;
    bool FreshInput() const;
    void GoToTitle();

    Timeline director{game.engine.scheduler, root};
    bool isTransitioning = false;
};

}  // namespace gorvane
