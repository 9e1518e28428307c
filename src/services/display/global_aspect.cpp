/*
 * Works out where the game's picture goes and hands the areas to the stage, only when the screen
 * or safe area has changed.
 */
#include "services/display/global_aspect.h"

namespace gorvane {

Rect FitAspect(const Rect& area, float aspect) {
    if (area.Empty()) return area;
    // A screen of 2400 by 1080 is wider than 16:9, so the height decides: 1920 by 1080, with 240
    // free on either side.
    const bool tall = area.width / area.height < aspect;
    const Vec2 size = tall ? Vec2{area.width, area.width / aspect} : Vec2{area.height * aspect, area.height};
    return Rect::At(area.Centre() - size / 2, size);
}

void GlobalAspect16x9::Update() {
    const Display& display = engine.host.display;
    const Rect screen = Rect::At({}, display.Size());
    const Rect safe = engine.host.isPhone ? display.SafeArea() : screen;
    if (screen == lastScreen && safe == lastSafe) return;
    lastScreen = screen;
    lastSafe = safe;

    const Rect game = ui::Snapped(FitAspect(safe, ui::kReferenceSize.x / ui::kReferenceSize.y));
    engine.stage.SetAreas({.game = game, .safe = safe, .screen = screen});
}

}  // namespace gorvane
